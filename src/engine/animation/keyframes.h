#pragma once

#include <optional>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/math.h"

namespace Pelorix {

class Value;

// Up to four numbers over time. It runs smoothly through its keys without overshooting any, unless a key
// names the ease by which it is reached, and holds its first and last values outside them.
class Keyframes {
 public:
  struct Key {
    float time = 0;
    Vec4 value{0};
    std::optional<Ease> ease;
    Vec4 slope{0};
  };

  // The pace at the first and the last key: that of a straight line, at rest, or the same at both.
  enum class Ends { Straight, Resting, Looping };

  Keyframes() = default;
  // The keys are in order of time.
  Keyframes(std::vector<Key> keys, Ends ends);
  // Reads one value, a list of values spread over 0..1, or a map such as {0: 1, 0.4 OutBack: 2}.
  static Keyframes Read(const Value& source, Vec4 (*readValue)(const Value&), Ends ends);

  bool IsEmpty() const { return _keys.empty(); }
  Vec4 At(float time) const;
  // The value of the last key reached, for what cannot be blended.
  Vec4 HeldAt(float time) const;

 private:
  Vec4 SlopeBefore(size_t index) const;

  std::vector<Key> _keys;
};

}  // namespace Pelorix
