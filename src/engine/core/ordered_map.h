#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Pelorix {

// A small map that keeps its entries in insertion order; overwriting keeps an entry's place. Look-up is
// linear.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  // Null when absent; valid until the map next changes.
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const K& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  V ValueOr(const K& key, V fallback) const { return Contains(key) ? *Find(key) : fallback; }

  V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }
  const V& At(const K& key) const {
    if (const V* value = Find(key)) return *value;
    throw EngineError("the map has no such key");
  }

  // Appends a default value when the key is absent.
  V& operator[](const K& key) {
    if (V* value = Find(key)) return *value;
    return _entries.emplace_back(key, V{}).second;
  }

  bool Remove(K key) {
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

// A container's size as an int, which is how game code counts.
template <class Container>
int Count(const Container& container) {
  return static_cast<int>(container.size());
}

}  // namespace Pelorix
