#pragma once

#include "engine/scene/layers.h"
#include "modules/movement/movement.h"

namespace Pelorix::Tessels::Movement {

// Walks by directional input. It slows towards the edge of its area and stops at obstacles.
class Translate3D : public MoverBase {
 public:
  static void Describe(Type<Translate3D>& type);
  void GiveDirectionalInputs(const Vec3& dir, const Vec3& constraintPoint,
                             const Vec3& constraintDistances) override;

 private:
  void Frame() override;
  // Changes the stored input, so without a fresh one the damping adds up.
  void DampNearEdge(int axis, float stepLength);

  bool _detectObstacles = true;
  LayerMask _obstacleLayers;
  float _obstacleDetectionHeight = 0;
  Vec3 _directionalInput{0};
  Vec3 _constraint{0};
  Vec3 _constraintDistances{0};
};

}  // namespace Pelorix::Tessels::Movement
