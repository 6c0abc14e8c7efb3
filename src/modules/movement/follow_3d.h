#pragma once

#include "modules/movement/movement.h"

namespace Pelorix::Tessels::Movement {

// Goes to a point: straight, or by turning to it and walking forwards.
class Follow3D : public MoverBase {
 public:
  static void Describe(Type<Follow3D>& type);
  void GiveDirectionalInputs(const Vec3& dir, const Vec3&, const Vec3&) override { _direction = dir; }

 private:
  void Frame() override;

  float _turnSpeed = 0;
  bool _turnTowardsTarget = false;
  // The point to follow.
  Vec3 _direction{0};
};

}  // namespace Pelorix::Tessels::Movement
