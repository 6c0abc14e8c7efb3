#pragma once

#include "modules/movement/movement.h"

namespace Pelorix {
class RigidBody;
}

namespace Pelorix::Tessels::Movement {

// Pushes the rigid body on its object towards a point, up to its speed. The push is weak: it accelerates by
// the speed times the length of a physics step, so the body needs little drag.
class FollowWithPhysics3D : public MoverBase {
 public:
  static void Describe(Type<FollowWithPhysics3D>& type);
  void GiveDirectionalInputs(const Vec3& dir, const Vec3&, const Vec3&) override { _targetPos = dir; }

 private:
  void Wake() override;
  void FixedStep() override;

  float _turnSpeed = 0;
  Ref<RigidBody> _rigidbody;
  Vec3 _targetPos{0};
};

}  // namespace Pelorix::Tessels::Movement
