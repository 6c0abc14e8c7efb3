/*
 * Walks an object over the ground plane by the last input given. In a frame it first damps the
 * input near the edge, then looks for obstacles along the step, then moves. The area is a box
 * around _constraint that reaches _constraintDistances to either side on x and z.
 */
#include "modules/movement/translate_3d.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace Pelorix::Tessels::Movement {
namespace {

// Of the allowed distance.
constexpr float kUndampedShare = 0.85f;

}  // namespace

REGISTER_TYPE(Translate3D);

void Translate3D::Describe(Type<Translate3D>& type) {
  // The speed is the inherited _moveSpeed, but data knows it as _walkSpeed, and the layers as
  // _obstacleLayersNames.
  type.Field("_walkSpeed", &Translate3D::_moveSpeed)
      .Field("_detectObstacles", &Translate3D::_detectObstacles)
      .Field("_obstacleLayersNames", &Translate3D::_obstacleLayers)
      .Field("_obstacleDetectionHeight", &Translate3D::_obstacleDetectionHeight);
}

void Translate3D::GiveDirectionalInputs(const Vec3& dir, const Vec3& constraintPoint,
                                        const Vec3& constraintDistances) {
  _directionalInput = dir;
  _constraint = constraintPoint;
  _constraintDistances = constraintDistances;
}

void Translate3D::Frame() {
  const float stepLength = GameTime::Delta() * _moveSpeed;
  for (const int axis : {0, 2}) DampNearEdge(axis, stepLength);
  const Vec3 step = _directionalInput * Vec3(stepLength, 0, stepLength);
  const Vec3 position = Owner().Position();
  // The ray starts at a fixed world height, not one relative to the object, and reaches as far as
  // the step. A hit drops the whole step, so there is no sliding along a wall.
  const Ray ahead{{position.x, _obstacleDetectionHeight, position.z}, Normalized(step)};
  if (_detectObstacles && Physics::Raycast(ahead, glm::length(step), _obstacleLayers)) return;
  Owner().SetPosition(position + step);
}

void Translate3D::DampNearEdge(int axis, float stepLength) {
  float& input = _directionalInput[axis];
  const float position = Owner().Position()[axis];
  const float allowed = _constraintDistances[axis];
  const float distance = std::abs(_constraint[axis] - (position + input * stepLength));
  // A step that leads no farther from the centre is left alone, so an actor at or past the edge
  // can walk back.
  if (distance <= std::abs(_constraint[axis] - position)) return;
  if (distance > allowed) {
    input = 0;
  } else if (distance > kUndampedShare * allowed) {
    // Falls evenly from 1 at 85% of the allowed distance to 0 at the edge. With 10 allowed and
    // 9.25 reached, 0.75 / 1.5 halves the input.
    input *= (allowed - distance) / ((1 - kUndampedShare) * allowed);
  }
}

}  // namespace Pelorix::Tessels::Movement
