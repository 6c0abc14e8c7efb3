#pragma once

#include "engine/scene/component.h"
#include "framework/motion/rotation_space.h"

namespace Pelorix {

// Spins its object, and now and then slows down and shakes it for a while.
class RotateAroundSelfWithPauses : public Component {
 public:
  static void Describe(Type<RotateAroundSelfWithPauses>& type);

 private:
  void Enabling() override { DrawTimes(); }
  void Frame() override;
  void Disabling() override { _shake.Stop(); }

  void DrawTimes();
  Routine Shake(float seconds);

  Vec3 _axis{0};
  // Degrees a frame.
  float _speed = 0;
  float _slowSpeed = 0;
  RotationSpace _space = RotationSpace::World;
  float _minDelay = 0;
  float _maxDelay = 0;
  float _stopTimeMin = 0;
  float _stopTimeMax = 0;
  bool _shakeWhileSlow = true;
  float _shakeSpeed = 0;
  Vec3 _shakeAmountPerAxis{0};

  float _delay = 0;
  float _stopTime = 0;
  float _stopTimer = 0;
  RoutineHandle _shake;
};

}  // namespace Pelorix
