#pragma once

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

namespace Pelorix {

NAMED_ENUM(RotationSpace, World, Self);

// Turns the object where it stands, about an axis of the world or of its own.
inline void Turn(SceneObject& object, const Vec3& axis, float degrees, RotationSpace space) {
  const Quat turn = AngleAxis(degrees, axis);
  if (space == RotationSpace::Self) {
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * turn));
  } else {
    object.SetRotation(glm::normalize(turn * object.Rotation()));
  }
}

}  // namespace Pelorix
