#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Orbits another object by a fixed angle in every frame, turning as it goes.
class RotateAroundTarget : public Component {
 public:
  static void Describe(Type<RotateAroundTarget>& type);

 private:
  void Frame() override;

  Vec3 _axis{0};
  // Degrees a frame.
  float _speed = 0;
  Ref<SceneObject> _targetToRotateAround;
};

}  // namespace Pelorix
