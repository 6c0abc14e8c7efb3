/*
 * Registers the bullet kinds and moves them: one by stepping its position in each frame, the other
 * by a single push that leaves the flight to physics.
 */
#include "modules/shooting/bullets.h"

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"

namespace Pelorix::Tessels::Shooting {

REGISTER_TYPE(BulletBase);
REGISTER_TYPE(BulletNonPhysics);
REGISTER_TYPE(BulletPhysics);

void BulletNonPhysics::Describe(Type<BulletNonPhysics>& type) {
  type.Field("_speed", &BulletNonPhysics::_speed);
}

void BulletNonPhysics::Launch(const Vec3& dir) {
  _distanceTraveled = 0;
  _direction = Normalized(dir);
  _launched = true;
}

void BulletNonPhysics::Frame() {
  // Until Launch sets the flag, the bullet stays where it is.
  if (!_launched) return;
  const float step = _speed * GameTime::Delta();
  Owner().SetPosition(Owner().Position() + _direction * step);
  _distanceTraveled += step;
  // Checked after the move, so a bullet may overshoot by part of a step: with a range of 10.5 and
  // steps of 1, it is spent at 11.
  if (_distanceTraveled > Range) Destroy();
}

void BulletPhysics::Describe(Type<BulletPhysics>& type) {
  type.Field("_launchForce", &BulletPhysics::_launchForce);
}

// Needs a RigidBody on the same object. The length of dir scales the push.
void BulletPhysics::Launch(const Vec3& dir) { Owner().Get<RigidBody>()->AddForce(dir * _launchForce); }

}  // namespace Pelorix::Tessels::Shooting
