#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/key_index.h"
#include "engine/core/log.h"

namespace Pelorix {

// A map that keeps its entries in insertion order; overwriting keeps an entry's place. Look-up takes
// constant time. A key must not be changed through an iterator.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
  }

  // Null when absent; valid until the map next changes.
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const K& key) const {
    const auto position = _index.Find(key, _entries.size(), KeyAt());
    return position ? &_entries[*position].second : nullptr;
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
    _entries.emplace_back(key, V{});
    _index.Appended(_entries.size(), KeyAt());
    return _entries.back().second;
  }

  bool Remove(K key) {
    if (std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) == 0) return false;
    _index.Rebuild(_entries.size(), KeyAt());
    return true;
  }

  void clear() {
    _entries.clear();
    _index.Clear();
  }
  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  auto KeyAt() const {
    return [this](size_t position) -> const K& { return _entries[position].first; };
  }

  std::vector<Entry> _entries;
  KeyIndex<K> _index;
};

// A container's size as an int, which is how game code counts.
template <class Container>
int Count(const Container& container) {
  return static_cast<int>(container.size());
}

}  // namespace Pelorix
