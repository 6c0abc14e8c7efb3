/*
 * Turns a body towards a stored point and pushes it along its own facing in the physics step,
 * unless it is near the point or fast enough.
 */
#include "modules/movement/follow_with_physics_3d.h"

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"

namespace Pelorix::Tessels::Movement {

REGISTER_TYPE(FollowWithPhysics3D);

void FollowWithPhysics3D::Describe(Type<FollowWithPhysics3D>& type) {
  type.Field("_moveSpeed", &FollowWithPhysics3D::_moveSpeed)
      .Field("_turnSpeed", &FollowWithPhysics3D::_turnSpeed);
}

void FollowWithPhysics3D::Wake() { _rigidbody = Owner().Get<RigidBody>(); }

void FollowWithPhysics3D::FixedStep() {
  TurnTowards(Owner(), _targetPos, GameTime::kFixedStep * _turnSpeed);
  if (glm::distance(Owner().Position(), _targetPos) < kArrivalDistance) return;
  // The length counts sideways and falling motion too. Nothing brakes here: a body at full speed
  // merely gets no push.
  if (glm::length(_rigidbody->velocity) >= _moveSpeed) return;
  // The mass is multiplied in so that heavy and light bodies gain speed alike.
  const float moveForce = _rigidbody->mass * _moveSpeed;
  _rigidbody->AddLocalForce(kForward * moveForce * GameTime::kFixedStep);
}

}  // namespace Pelorix::Tessels::Movement
