#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix::Tessels::Movement {

// Moves an actor for whatever controls it.
class IMovement {
 public:
  virtual ~IMovement() = default;

  // A follower reads `dir` as the point to go to, a walker as a direction within the given area.
  virtual void GiveDirectionalInputs(const Vec3& dir, const Vec3& constraintPoint,
                                     const Vec3& constraintDistances) = 0;
  virtual void PushActor(const Vec3& force, float stunDuration) = 0;
  virtual void SetMovementSpeed(float movementSpeed) = 0;
  virtual float GetMovementSpeed() const = 0;
  virtual void Halt() = 0;
  virtual void Resume() = 0;

  Event<Ref<IMovement>> ActorIsOffTheArea;
};

// What the plain movers share. They cannot be halted (disable them), and a push only reports them off their
// area.
class MoverBase : public Component, public IMovement {
 public:
  void PushActor(const Vec3&, float) override { ActorIsOffTheArea.Raise(this); }
  void SetMovementSpeed(float movementSpeed) override { _moveSpeed = movementSpeed; }
  float GetMovementSpeed() const override { return _moveSpeed; }
  void Halt() override;
  void Resume() override;

 protected:
  // A follower stops this far from its point.
  static constexpr float kArrivalDistance = 1;

  float _moveSpeed = 0;  // Units a second.
};

// Turns the object about its upright axis, this share of the way to facing the point.
void TurnTowards(SceneObject& object, const Vec3& point, float share);

}  // namespace Pelorix::Tessels::Movement
