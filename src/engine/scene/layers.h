#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Pelorix {

class Value;

// A set of the 32 layers, which content/layers.yaml names. Content writes a list of names, or "all".
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  // An unknown name sets no bit.
  static LayerMask Of(std::initializer_list<std::string_view> names);
  // -1 for an unknown name.
  static int LayerNamed(std::string_view name);
  // A name or a number.
  static int ReadLayer(const Value& value);
  static LayerMask FromValue(const Value& value);

  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1) != 0; }

  uint32_t bits = 0;
};

}  // namespace Pelorix
