/*
 * Carries the object round its target and turns it by the same angle about the same axis, so that
 * it keeps the same side towards a resting target. Without a target it stays put.
 */
#include "framework/motion/rotate_around_target.h"

#include "engine/engine.h"
#include "framework/motion/rotation_space.h"

namespace Pelorix {

REGISTER_TYPE(RotateAroundTarget);

void RotateAroundTarget::Describe(Type<RotateAroundTarget>& type) {
  type.Field("_axis", &RotateAroundTarget::_axis)
      .Field("_speed", &RotateAroundTarget::_speed)
      .Field("_targetToRotateAround", &RotateAroundTarget::_targetToRotateAround);
}

void RotateAroundTarget::Frame() {
  if (!_targetToRotateAround) return;
  const Vec3 center = _targetToRotateAround->Position();
  // Only the vector from the center is turned, so the distance stays the same and a moving
  // target's present position is used.
  Owner().SetPosition(center + AngleAxis(_speed, _axis) * (Owner().Position() - center));
  Turn(Owner(), _axis, _speed, RotationSpace::World);
}

}  // namespace Pelorix
