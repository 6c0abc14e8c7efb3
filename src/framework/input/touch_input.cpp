/*
 * Answers direction and activity from a joystick at the moment of the call, so no input is stored
 * between frames.
 */
#include "framework/input/touch_input.h"

#include "engine/reflect/type.h"
#include "engine/ui/joystick.h"

namespace Pelorix {

REGISTER_TYPE(TouchInput);

void TouchInput::Describe(Type<TouchInput>& type) {
  type.Base<InputSource>()
      .Optional("_joystick", &TouchInput::_joystick)
      .Field("_normalizeDirection", &TouchInput::_normalizeDirection);
}

Vec2 TouchInput::GetDirection() const {
  // The joystick is optional. Without one the direction is zero and the input never active.
  if (!_joystick) return Vec2(0);
  return _normalizeDirection ? Normalized(_joystick->Direction()) : _joystick->Direction();
}

bool TouchInput::IsInputActive() const { return _joystick && _joystick->IsTouched(); }

}  // namespace Pelorix
