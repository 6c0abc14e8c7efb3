#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Pelorix {

// Finds the entry of an ordered container by its key, in constant time once there are more than a few, so
// that filling a container from a long file takes time in proportion to its length. It holds positions
// alone: the owner tells it of each entry that it appends, and rebuilds it after any other change.
// `keyAt(i)` gives the key of entry i.
template <class Key, class Hash = std::hash<Key>>
class KeyIndex {
 public:
  // Up to this many entries are searched one by one, which is quicker, and costs no memory.
  static constexpr size_t kSearchedUpTo = 8;

  template <class KeyAt>
  std::optional<size_t> Find(const Key& key, size_t count, const KeyAt& keyAt) const {
    if (_slots.empty()) {
      for (size_t position = 0; position < count; ++position) {
        if (keyAt(position) == key) return position;
      }
      return std::nullopt;
    }
    for (size_t slot = SlotOf(key);; slot = (slot + 1) & (_slots.size() - 1)) {
      if (_slots[slot] == 0) return std::nullopt;
      if (keyAt(_slots[slot] - 1) == key) return _slots[slot] - 1;
    }
  }

  // After the entry at `count - 1` was appended.
  template <class KeyAt>
  void Appended(size_t count, const KeyAt& keyAt) {
    if (count <= kSearchedUpTo) return;
    if (2 * count > _slots.size()) return Rebuild(count, keyAt);
    Place(count - 1, keyAt);
  }

  template <class KeyAt>
  void Rebuild(size_t count, const KeyAt& keyAt) {
    _slots.clear();
    if (count <= kSearchedUpTo) return;
    _slots.assign(std::bit_ceil(4 * count), 0);
    for (size_t position = 0; position < count; ++position) Place(position, keyAt);
  }

  void Clear() { _slots.clear(); }

 private:
  // Fibonacci hashing spreads keys that differ only in their high bits, such as multiples of a power of two.
  size_t SlotOf(const Key& key) const {
    const uint64_t mixed = static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> (64 - std::countr_zero(_slots.size())));
  }

  template <class KeyAt>
  void Place(size_t position, const KeyAt& keyAt) {
    size_t slot = SlotOf(keyAt(position));
    while (_slots[slot] != 0) slot = (slot + 1) & (_slots.size() - 1);
    _slots[slot] = static_cast<uint32_t>(position + 1);
  }

  // Each holds a position + 1, or 0 when it is free. The size is a power of two, at least twice the entries.
  std::vector<uint32_t> _slots;
};

}  // namespace Pelorix
