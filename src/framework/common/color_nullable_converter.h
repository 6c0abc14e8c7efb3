#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Pelorix {

class Value;

// A colour field that JSON holds as "RRGGBB". No colour is written as black, and alpha is not kept.
struct ColorNullableConverter {
  static ColorNullableConverter FromValue(const Value& value);
  Value ToValue() const;

  std::optional<Color> color;
};

}  // namespace Pelorix
