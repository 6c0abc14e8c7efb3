#pragma once

#include "engine/scene/component.h"

namespace Pelorix {
class Camera;
}

namespace Pelorix::FishingGame {

// Pans the editor's orthographic camera by W A S D or the right button, moves it in depth by Z and X, and
// zooms by the wheel. Its speeds are steps a frame.
class LevelEditorCamera : public Component {
 public:
  static void Describe(Type<LevelEditorCamera>& type);

 private:
  void FirstFrame() override;
  void Frame() override;

  Vec3 StepByKeys() const;
  Vec3 StepByMouse() const;

  Ref<Camera> _camera;
  float _movementSpeed = 5;
  float _mouseScrollSpeed = 5;
  Vec2 _mouseDownOriginalPosition{0};
};

}  // namespace Pelorix::FishingGame
