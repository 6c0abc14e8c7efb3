/*
 * Moves an object frame by frame towards a stored point, straight or along its own facing, until
 * it is within kArrivalDistance.
 */
#include "modules/movement/follow_3d.h"

#include "engine/engine.h"

namespace Pelorix::Tessels::Movement {

REGISTER_TYPE(Follow3D);

void Follow3D::Describe(Type<Follow3D>& type) {
  type.Field("_moveSpeed", &Follow3D::_moveSpeed)
      .Field("_turnSpeed", &Follow3D::_turnSpeed)
      .Field("_turnTowardsTarget", &Follow3D::_turnTowardsTarget);
}

void Follow3D::Frame() {
  // Runs before the arrival check, so the object goes on turning to the point after it has stopped
  // walking.
  if (_turnTowardsTarget) TurnTowards(Owner(), _direction, GameTime::Delta() * _turnSpeed);
  const Vec3 position = Owner().Position();
  if (glm::distance(position, _direction) <= kArrivalDistance) return;
  // With turning on it walks where it faces, even before it faces the point, so the path can
  // curve.
  const Vec3 heading = _turnTowardsTarget ? Owner().Forward() : Normalized(_direction - position);
  Owner().SetPosition(position + heading * _moveSpeed * GameTime::Delta());
}

}  // namespace Pelorix::Tessels::Movement
