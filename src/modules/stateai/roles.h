/*
 * Defines the interfaces through which states drive their actors. A base carries the current
 * state, timers and events; small interfaces add animation and navigation; and the roles combine
 * these with the questions and actions a state needs. Inheritance is virtual so that an actor
 * playing several roles still has one base, and with it one current state. States call their actor
 * through its role, and the actor can answer by interrupting with a new state.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "modules/movement/movement.h"
#include "modules/stateai/ai_state.h"

namespace Pelorix {
class Curve;
class NavAgent;
class RigidBody;
}  // namespace Pelorix

// What states ask of their actors. One actor class can play many of these roles.
namespace Pelorix::Tessels::StateAI {

NAMED_ENUM(EnemyEffectType, None, Frozen);

inline constexpr const char* kIdleAnimation = "isIdle";
inline constexpr const char* kMovingAnimation = "isMoving";
inline constexpr const char* kAttackingAnimation = "isAttacking";
inline constexpr const char* kDeadAnimation = "isDead";

class IAIBase {
 public:
  virtual ~IAIBase() = default;

  virtual SceneObject& AIObject() const = 0;
  virtual void UpdateTimers(float deltaTime) = 0;
  virtual void Process(float deltaTime) = 0;
  // CoreAI passes this on to the current state's DoInterrupt, unless IgnoreInterrups is set.
  virtual void InterruptWithState(Shared<IAIState> newState) = 0;
  virtual void SetEffect(EnemyEffectType type, bool onOff) = 0;

  Event<Ref<IAIBase>> OnDisabled;
  Event<Ref<IAIBase>> OnEnabled;
  // Itself, once it is initialised.
  Ref<IAIBase> AI;
  // CoreAI uses this without a null test, so it has to be set before timers or processing run.
  Shared<IAIState> CurrentState;
  // CoreAI sets this before the state runs, so code called from the state already sees true.
  bool Processed = false;
  // These two are the concrete actor's to use; nothing advances them.
  float DecisionCooldown = 0;
  // CoreAI's GetTimer answers 0 for a name that was never set.
  OrderedMap<std::string, float> Timers;
};

class IAnimating {
 public:
  virtual ~IAnimating() = default;

  virtual void SetAnimation(const std::string& animationName) = 0;
  virtual void StopAnimation(const std::string& animationName) = 0;
  virtual float GetAnimatonOffset() const = 0;
  virtual void SetAnimationOffset(float offset) = 0;
  virtual float GetAnimationSpeed() const = 0;
  virtual void SetAnimationSpeed(float speed) = 0;
};

class INavMeshAgent {
 public:
  virtual ~INavMeshAgent() = default;

  virtual NavAgent& Agent() const = 0;
  virtual void TurnTowardsTarget(float deltaTime, float turnSpeed) = 0;

  // Tested before steering is changed, since Agent() has no way to report a missing agent.
  bool HasAgent = true;
};

class I3DPhysicalObject {
 public:
  virtual ~I3DPhysicalObject() = default;
  virtual RigidBody& Rigidbody() const = 0;
};

class IIdlingAI : public virtual IAIBase, public virtual IAnimating {};

class IMovingAI : public virtual IAIBase, public virtual Movement::IMovement, public virtual IAnimating {
 public:
  virtual void CheckIfOffArea() = 0;

  Vec3 MoveTarget{0};
};

class IChasingAI : public virtual IAIBase, public virtual IAnimating, public virtual INavMeshAgent {
 public:
  // AttackAndChase reads ChaseTarget right after a true answer, so true must imply that it is set.
  virtual bool CanChaseTarget() const = 0;
  virtual float GetDistanceToTarget() const = 0;
  virtual bool IsTargetCaught() const = 0;
  // Chase calls this on every update in which the target counts as caught, and doesn't leave by
  // itself, so it must bear repeated calls.
  virtual void CaughtTarget() = 0;
  virtual void MoveTowardsTarget() = 0;
  virtual void SetActorSpeed(float speed) = 0;
  virtual float GetActorSpeed() const = 0;

  Ref<SceneObject> ChaseTarget;
  // How far ahead of the target to aim.
  Vec3 Prediction{0};
  // Where the target was when the destination was last set.
  Vec3 TargetOldPosition{0};
};

class IAttackingAI : public virtual IAIBase, public virtual IAnimating {
 public:
  virtual Ref<SceneObject> AttackTarget() const = 0;
  virtual float AttackCooldown() const = 0;
  virtual bool IsInAttackRange(const Vec3& position, float distance) const = 0;
  virtual bool IsInAngleOfAttack(const Vec3& position) const = 0;
  // True when it struck.
  virtual bool Attack() = 0;
};

class IAttackingAndChasingAI : public virtual IChasingAI, public virtual IAttackingAI {};

class IAttackingWihtoutTargetAI : public virtual IAIBase, public virtual IAnimating {
 public:
  virtual float AttackCooldown() const = 0;
  virtual bool Attack(const Vec3& attackPoint) = 0;
};

class IMultiAttackingAI : public virtual IAttackingWihtoutTargetAI {
 public:
  virtual std::vector<Vec3> AttackDirections() const = 0;
};

class IChargingAndAttackingAI : public virtual IChasingAI, public virtual IAttackingAI {
 public:
  virtual float ChargeDistance() const = 0;
  virtual float ChargeSpeed() const = 0;
  // Read once, when ChargeAndAttack is constructed; a later change doesn't affect that charge.
  virtual float ChargeLoadTime() const = 0;
  virtual float NormalSpeed() const = 0;
  virtual void StartCharge() = 0;
  virtual void DoCharge() = 0;
  // Must end the state.
  virtual void EndCharge() = 0;

  // StartedCharging is true from Enter to Exit of ChargeAndAttack, while Charging turns true only
  // when the actor stops turning, just before the run.
  bool Charging = false;
  bool StartedCharging = false;
};

class ISnipingAndAttackingAI : public virtual IAttackingAI, public virtual IChasingAI {
 public:
  virtual float LockAndFireTimer() const = 0;
  virtual float SnipeTimer() const = 0;
  // Called right after the shot, in the same update that sets the exit stage.
  virtual void Sniped() = 0;
};

class IKillableAI : public virtual IAIBase, public virtual IAnimating {
 public:
  // Dead calls this once, after putting the corpse back under the actor.
  virtual void Die() = 0;
  virtual void ClearAssets() = 0;
  virtual Ref<SceneObject> Corpse() const = 0;
  // May be empty.
  virtual Ref<SceneObject> PersistentDeathEffect() const = 0;
  virtual Ref<SceneObject> Renderers() const = 0;

  // The actor's to raise.
  Event<Ref<IKillableAI>> OnDeath;
  Event<Ref<IKillableAI>> OnClearAssets;
};

class IPoweruppingAI : public virtual IAIBase, public virtual IAnimating {
 public:
  // Above 0.
  virtual float PowerUpTime() const = 0;
  // Evaluated at the elapsed share of the power-up time, from 0 to below 1. The value is added to
  // the scale, not multiplied, so 0 means normal size.
  virtual const Curve& ScalingCurve() const = 0;
  virtual void ResetScaling(const Vec3& scale) = 0;
};

}  // namespace Pelorix::Tessels::StateAI
