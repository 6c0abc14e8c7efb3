#pragma once

#include "modules/stateai/core_ai.h"

namespace Pelorix::Tessels::StateAI {

// An AI that idles, moves and chases on the navigation mesh. It only notes the animations that it is asked
// for.
class BasicAI : public CoreAI,
                public I3DPhysicalObject,
                public virtual IChasingAI,
                public virtual IMovingAI,
                public virtual IIdlingAI {
 public:
  static void Describe(Type<BasicAI>& type);

  NavAgent& Agent() const override;
  RigidBody& Rigidbody() const override;

  bool CanChaseTarget() const override { return static_cast<bool>(ChaseTarget); }
  float GetDistanceToTarget() const override;
  bool IsTargetCaught() const override;
  // Interrupts with Idle.
  void CaughtTarget() override;
  // Keeps its path until the point that it aims at has moved half a unit.
  void MoveTowardsTarget() override;
  void TurnTowardsTarget(float deltaTime, float turnSpeed) override;
  void SetActorSpeed(float speed) override;
  float GetActorSpeed() const override;

  // These two are not supported.
  void GiveDirectionalInputs(const Vec3& dir, const Vec3& constraintPoint,
                             const Vec3& constraintDistances) override;
  void PushActor(const Vec3& force, float stunDuration) override;
  void SetMovementSpeed(float movementSpeed) override { SetActorSpeed(movementSpeed); }
  float GetMovementSpeed() const override { return GetActorSpeed(); }
  void Halt() override;
  void Resume() override;
  void CheckIfOffArea() override;

  void SetAnimation(const std::string& animationName) override { CurrentAnimation = animationName; }
  void StopAnimation(const std::string&) override { CurrentAnimation.clear(); }
  float GetAnimatonOffset() const override { return AnimationOffset; }
  void SetAnimationOffset(float offset) override { AnimationOffset = offset; }
  float GetAnimationSpeed() const override { return AnimationSpeed; }
  void SetAnimationSpeed(float speed) override { AnimationSpeed = speed; }

  std::string CurrentAnimation;

 private:
  float AnimationOffset = 0;
  float AnimationSpeed = 1;
  Ref<RigidBody> _rigidbody;
  Ref<NavAgent> _agent;
  Vec3 _oldPrediction{0};
};

}  // namespace Pelorix::Tessels::StateAI
