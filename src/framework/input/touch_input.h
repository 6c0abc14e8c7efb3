/*
 * Declares the input source that, unlike the keyboard, also reports when it is in use.
 */
#pragma once

#include "framework/input/input_source.h"

namespace Pelorix {

class Joystick;

// Reads an on-screen joystick.
class TouchInput final : public InputSource {
 public:
  TouchInput() : InputSource(InputType::Touch) {}
  static void Describe(Type<TouchInput>& type);

  Vec2 GetDirection() const override;
  bool IsInputActive() const override;

 private:
  Ref<Joystick> _joystick;
  // When false, the joystick's direction is passed on with its own length.
  bool _normalizeDirection = true;
};

}  // namespace Pelorix
