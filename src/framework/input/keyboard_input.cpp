/*
 * Samples the four keys once a frame into a stored vector, from which GetDirection then answers
 * until the next frame.
 */
#include "framework/input/keyboard_input.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(KeyboardInput);

void KeyboardInput::Describe(Type<KeyboardInput>& type) {
  type.Base<InputSource>()
      .Field("_left", &KeyboardInput::_left)
      .Field("_right", &KeyboardInput::_right)
      .Field("_up", &KeyboardInput::_up)
      .Field("_down", &KeyboardInput::_down);
}

void KeyboardInput::Frame() {
  // Opposite keys held together cancel out: 1 - 1 = 0.
  _inputs = Vec2(Input::IsKeyHeld(_right) - Input::IsKeyHeld(_left),
                 Input::IsKeyHeld(_up) - Input::IsKeyHeld(_down));
}

}  // namespace Pelorix
