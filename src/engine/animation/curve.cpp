/*
 * Makes curves from points or content, with each number spread over a Vec4 so that Keyframes can
 * hold it.
 */
#include "engine/animation/curve.h"

#include "engine/reflect/value.h"

namespace Pelorix {

Curve Curve::Through(std::initializer_list<Vec2> points) {
  std::vector<Keyframes::Key> keys;
  for (const Vec2& point : points) keys.push_back({point.x, Vec4(point.y)});
  Curve curve;
  curve._keys = Keyframes(std::move(keys), Keyframes::Ends::Straight);
  return curve;
}

Curve Curve::FromValue(const Value& value) {
  if (value.IsText()) {
    const auto ease = ParseEnum<Ease>(value.AsText(), true);
    if (!ease) value.Fail("there is no ease called '" + value.AsText() + "'");
    // Converts to a Curve without keys, which is what makes Evaluate use the ease.
    return *ease;
  }
  Curve curve;
  curve._keys =
      Keyframes::Read(value, [](const Value& key) { return Vec4(key.AsFloat()); }, Keyframes::Ends::Straight);
  return curve;
}

}  // namespace Pelorix
