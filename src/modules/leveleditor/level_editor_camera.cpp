/*
 * Each frame adds a step from the keys and one from the mouse to the camera's position, then
 * applies the wheel to its orthographic size. Neither step is scaled by the frame time.
 */
#include "modules/leveleditor/level_editor_camera.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace Pelorix::FishingGame {
namespace {

// At the default scroll speed of 5, a depth key moves the camera 1 unit a frame.
constexpr float kDepthStepPerScrollSpeed = 0.2f;
constexpr float kPixelsPerUnitOfStep = 100;
constexpr float kSmallestOrthographicSize = 0.5f;

// The first key wins when both are held.
float Direction(Key positive, Key negative) {
  if (Input::IsKeyHeld(positive)) return 1;
  return Input::IsKeyHeld(negative) ? -1 : 0;
}

}  // namespace

REGISTER_TYPE(LevelEditorCamera);

void LevelEditorCamera::Describe(Type<LevelEditorCamera>& type) {
  type.Field("_movementSpeed", &LevelEditorCamera::_movementSpeed)
      .Field("_mouseScrollSpeed", &LevelEditorCamera::_mouseScrollSpeed);
}

void LevelEditorCamera::FirstFrame() { _camera = Owner().Get<Camera>(); }

void LevelEditorCamera::Frame() {
  // The start of the pull is stored before StepByMouse reads it, so the frame of the press moves
  // nothing.
  if (Input::WasMousePressed(MouseButton::Right)) _mouseDownOriginalPosition = Input::MousePosition();
  Owner().SetPosition(Owner().Position() + StepByKeys() + StepByMouse());
  // A positive wheel delta shrinks the view; the lower limit keeps the size above zero.
  _camera->OrthographicSize = std::max(_camera->OrthographicSize - Input::WheelDelta() * _mouseScrollSpeed,
                                       kSmallestOrthographicSize);
}

Vec3 LevelEditorCamera::StepByKeys() const {
  // Typing a level code moves nothing: no key is held while a text field has the keys.
  return {Direction(Key::D, Key::A) * _movementSpeed, Direction(Key::W, Key::S) * _movementSpeed,
          Direction(Key::Z, Key::X) * _mouseScrollSpeed * kDepthStepPerScrollSpeed};
}

Vec3 LevelEditorCamera::StepByMouse() const {
  if (!Input::IsMouseHeld(MouseButton::Right)) return Vec3(0);
  const Vec2 pull = Input::MousePosition() - _mouseDownOriginalPosition;
  // Both axes get the same step, with the sign of their own pull. A pull of (30, -40) is 50 pixels
  // long and gives (0.5, -0.5); a long pull stops at _movementSpeed.
  return {glm::sign(pull) * std::min(_movementSpeed, glm::length(pull) / kPixelsPerUnitOfStep), 0};
}

}  // namespace Pelorix::FishingGame
