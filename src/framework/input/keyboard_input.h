#pragma once

#include "engine/platform/input.h"
#include "framework/input/input_source.h"

namespace Pelorix {

// Reads four keys. It never counts as active input.
class KeyboardInput final : public InputSource {
 public:
  KeyboardInput() : InputSource(InputType::Keyboard) {}
  static void Describe(Type<KeyboardInput>& type);

  Vec2 GetDirection() const override { return Normalized(_inputs); }

 private:
  void Frame() override;

  Key _left = Key::Left;
  Key _right = Key::Right;
  Key _up = Key::Up;
  Key _down = Key::Down;
  Vec2 _inputs{0};
};

}  // namespace Pelorix
