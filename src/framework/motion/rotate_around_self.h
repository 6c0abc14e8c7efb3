#pragma once

#include "engine/scene/component.h"
#include "framework/motion/rotation_space.h"

namespace Pelorix {

// Spins its object by a fixed angle in every frame.
class RotateAroundSelf : public Component {
 public:
  static void Describe(Type<RotateAroundSelf>& type);
  void Check(ContentCheck& check) const override;

  void Reset() { Owner().SetLocalRotation(_initRotation); }

 private:
  void Wake() override { _initRotation = Owner().LocalRotation(); }
  void Enabling() override;
  void Frame() override;
  void Disabling() override;

  Vec3 _axis{0};
  // Degrees a frame.
  float _speed = 0;
  RotationSpace _space = RotationSpace::World;
  bool _randomizeDirection = false;
  bool _useTimeScale = false;
  bool _resetToInitRotationOnDisable = false;

  Quat _initRotation = kNoRotation;
};

}  // namespace Pelorix
