/*
 * Applies one turn in each frame, optionally scaled by the game's time scale. The local rotation
 * is remembered on waking, so Reset can bring it back on request or on disabling.
 */
#include "framework/motion/rotate_around_self.h"

#include "engine/engine.h"
#include "engine/reflect/content_check.h"

namespace Pelorix {

REGISTER_TYPE(RotateAroundSelf);

void RotateAroundSelf::Describe(Type<RotateAroundSelf>& type) {
  type.Field("_axis", &RotateAroundSelf::_axis)
      .Field("_speed", &RotateAroundSelf::_speed)
      .Field("_space", &RotateAroundSelf::_space)
      .Field("_randomizeDirection", &RotateAroundSelf::_randomizeDirection)
      .Field("_useTimeScale", &RotateAroundSelf::_useTimeScale)
      .Field("_resetToInitRotationOnDisable", &RotateAroundSelf::_resetToInitRotationOnDisable)
      .Action("Reset", &RotateAroundSelf::Reset);
}

void RotateAroundSelf::Check(ContentCheck& check) const {
  // The angle is a frame's, and a whole turn in every frame looks like none.
  if (_speed != 0 && std::fmod(_speed, 360.0f) == 0) check.Problem("it turns a whole circle in every frame");
}

void RotateAroundSelf::Enabling() {
  // The sign is changed in the field itself, so each enabling starts from the direction of the
  // last one and may flip it again.
  if (_randomizeDirection && Random::Value() > 0.5f) _speed = -_speed;
}

void RotateAroundSelf::Frame() {
  // With a speed of 4, a time scale of 0.5 turns it by 2 degrees, and a scale of 0 holds it still.
  Turn(Owner(), _axis, _speed * (_useTimeScale ? GameTime::Scale() : 1), _space);
}

void RotateAroundSelf::Disabling() {
  if (_resetToInitRotationOnDisable) Reset();
}

}  // namespace Pelorix
