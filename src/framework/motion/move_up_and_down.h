#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Bobs its object between two local heights, stretching it on the way and resting at each end.
class MoveUpAndDown : public Component {
 public:
  static void Describe(Type<MoveUpAndDown>& type);

 private:
  void Enabling() override { _bobbing = Start(Bob()); }
  void Disabling() override { _bobbing.Stop(); }

  Routine Bob();
  void Approach(float height, const Vec3& scale);

  float _posYMin = 0;
  float _posYMax = 0;
  float _movingSpeed = 0;
  Vec3 _targetScaleWhileMovingUp{1};
  Vec3 _targetScaleWhileMovingDown{1};
  float _waitTimeInBottom = 0;
  float _waitTimeInTop = 0;
  // How near to an end counts as there.
  float _offset = 0.5f;
  bool _movingUp = true;

  RoutineHandle _bobbing;
};

}  // namespace Pelorix
