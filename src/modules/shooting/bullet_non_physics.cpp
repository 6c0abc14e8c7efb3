/*
 * Flies a bullet along a fixed direction after Launch and counts the distance until Range is used
 * up.
 */
#include "modules/shooting/bullet_non_physics.h"

#include "engine/engine.h"

namespace Pelorix::Tessels::Shooting {

REGISTER_TYPE(BulletNonPhysics);

void BulletNonPhysics::Describe(Type<BulletNonPhysics>& type) {
  type.Field("_speed", &BulletNonPhysics::_speed);
}

void BulletNonPhysics::Launch(const Vec3& dir) {
  // Starting the count again lets a bullet be launched more than once.
  _distanceTraveled = 0;
  _direction = Normalized(dir);
  _launched = true;
}

void BulletNonPhysics::Frame() {
  if (!_launched) return;
  const float step = _speed * GameTime::Delta();
  Owner().SetPosition(Owner().Position() + _direction * step);
  _distanceTraveled += step;
  // The base Destroy is empty, so a subclass has to override it to end the flight.
  if (_distanceTraveled > Range) Destroy();
}

}  // namespace Pelorix::Tessels::Shooting
