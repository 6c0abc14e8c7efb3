#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/math.h"

namespace Pelorix {

// Sums of saved numbers go through these, since a save file may hold anything. They saturate at the ends of
// the range; a fraction is cut toward zero, and NaN gives 0.
template <class Number>
int HeldToInt(Number value) {
  if constexpr (std::is_floating_point_v<Number>) {
    return TruncateToInt(value);
  } else {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<Number>(value, Limits::min(), Limits::max()));
  }
}
inline int HeldSum(int a, int b) { return HeldToInt(int64_t{a} + b); }
inline int HeldDifference(int a, int b) { return HeldToInt(int64_t{a} - b); }

// Rounds down. The product is single precision, in which 10 x 0.7 is 7; in double precision it would give 6.
inline int ScaledAmount(int amount, float multiplier) {
  return HeldToInt<double>(std::floor(static_cast<float>(amount) * multiplier));
}

}  // namespace Pelorix
