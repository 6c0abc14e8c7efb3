#pragma once

#include <initializer_list>

#include "engine/animation/keyframes.h"

namespace Pelorix {

// One number as a function of another: an ease over 0..1, or keys. Content writes `OutBack`, `[0, 1.2, 1]`
// (spread over 0..1) or `{0: 0, 2 OutQuad: 1}`. Two plain keys make a straight line, and so does the default.
class Curve {
 public:
  Curve(Ease ease = Ease::Linear) : _ease(ease) {}
  // Points of (time, value) in order of time.
  static Curve Through(std::initializer_list<Vec2> points);
  static Curve FromValue(const Value& value);

  // Outside its range it keeps the value of the nearer end.
  float Evaluate(float time) const { return _keys.IsEmpty() ? Eased(_ease, time) : _keys.At(time).x; }

 private:
  Ease _ease;
  Keyframes _keys;
};

}  // namespace Pelorix
