#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace Pelorix {

class SceneObject;

// Something of one object that an animation can drive, as up to four numbers. Position and rotation are
// offsets from the pose that the object had when this was found, and scale is a factor of it. Once the object
// or the component is destroyed, writing does nothing.
struct AnimatedProperty {
  // Without a `component`: position, rotation, scale, active, alpha, color or fillAmount. With one, any of
  // its described number, vector or colour fields.
  static std::optional<AnimatedProperty> Find(SceneObject& object, const std::string& component,
                                              const std::string& name);

  // For the transform's three this is always the neutral value.
  std::function<Vec4()> read;
  std::function<void(const Vec4&)> write;
};

inline Vec4 ColorNumbers(const Color& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace Pelorix
