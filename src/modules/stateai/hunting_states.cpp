/*
 * Holds the behaviour of four states that act on a target: chasing, attacking while following,
 * charging and sniping. Each lowers its timers in UpdateTimers, and its Update picks a step from
 * them and from the actor's answers. States that turn the actor themselves take rotation from the
 * agent in Enter and hand it back in Exit. Charging is ended by the actor through EndCharge, while
 * the others set the exit stage themselves.
 */
#include "modules/stateai/hunting_states.h"

#include "engine/navigation/nav_agent.h"

namespace Pelorix::Tessels::StateAI {
namespace {

constexpr float kRepathSeconds = 0.1f;
constexpr float kStayAfterAttackSeconds = 0.1f;
constexpr float kStillBeforeChargeSeconds = 0.25f;
constexpr float kChargeEndDistance = 0.1f;

// Limits how often a new path is requested. The cooldown belongs to the calling state, which
// lowers it in UpdateTimers; with frames of 0.02 seconds, a path is requested about every fifth
// frame.
void ChaseWhenDue(IChasingAI& ai, float& cooldown) {
  if (cooldown > 0) return;
  ai.MoveTowardsTarget();
  cooldown = kRepathSeconds;
}

// Stops the agent from rotating the actor while FaceTarget does so. HasAgent is tested first
// because Agent() returns a reference and can't express that there is none.
void LetAgentSteer(const INavMeshAgent& ai, bool steers) {
  if (ai.HasAgent) ai.Agent().steersRotation = steers;
}

void FaceTarget(INavMeshAgent& ai, float deltaTime) {
  ai.TurnTowardsTarget(deltaTime, ai.Agent().angularSpeed);
}

}  // namespace

void Chase::UpdateTimers(float deltaTime) {
  AIState::UpdateTimers(deltaTime);
  _chaseCooldown -= deltaTime;
}

void Chase::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kMovingAnimation);
}

void Chase::Update(float) {
  if (!_ai->CanChaseTarget()) {
    StateStage = STATUS::Exit;
  } else if (_ai->IsTargetCaught()) {
    _ai->CaughtTarget();
  } else {
    ChaseWhenDue(*_ai, _chaseCooldown);
  }
}

void Chase::Exit() {
  _ai->StopAnimation(kMovingAnimation);
  AIState::Exit();
}

void AttackAndChase::UpdateTimers(float deltaTime) {
  AIState::UpdateTimers(deltaTime);
  _attackCooldown -= deltaTime;
  _chaseCooldown -= deltaTime;
}

void AttackAndChase::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kIdleAnimation);
  LetAgentSteer(*_ai, false);
}

void AttackAndChase::Update(float deltaTime) {
  // CanChaseTarget comes first so that ChaseTarget is read only after it has answered true.
  if (!_ai->CanChaseTarget() ||
      !_ai->IsInAttackRange(_ai->ChaseTarget->Position(), _ai->GetDistanceToTarget())) {
    // After an attack the state holds for DecisionCooldown before leaving, without moving or
    // attacking in the meantime.
    if (DecisionCooldown <= 0) StateStage = STATUS::Exit;
    return;
  }
  ChaseWhenDue(*_ai, _chaseCooldown);
  // The cooldown starts at 0, so the first update with the target in range attacks at once.
  if (_attackCooldown <= 0) {
    _ai->SetAnimation(kAttackingAnimation);
    _ai->Attack();
    _attackCooldown = _ai->AttackCooldown();
    DecisionCooldown = kStayAfterAttackSeconds;
  } else {
    _ai->SetAnimation(kIdleAnimation);
  }
  FaceTarget(*_ai, deltaTime);
}

void AttackAndChase::Exit() {
  _ai->StopAnimation(kIdleAnimation);
  _ai->StopAnimation(kAttackingAnimation);
  LetAgentSteer(*_ai, true);
  AIState::Exit();
}

// The stopping distance is zeroed at construction, before Enter runs, and the old value is kept
// for Exit to restore.
ChargeAndAttack::ChargeAndAttack(Ref<IChargingAndAttackingAI> aiBase, Handler onExit)
    : RoleState("ChargeAndAttack", std::move(aiBase), std::move(onExit)),
      _chargeLoadTimer(_ai->ChargeLoadTime()),
      _oldStoppingDistance(std::exchange(_ai->Agent().stoppingDistance, 0.0f)) {}

void ChargeAndAttack::UpdateTimers(float deltaTime) {
  AIState::UpdateTimers(deltaTime);
  _chargeLoadTimer -= deltaTime;
}

void ChargeAndAttack::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kIdleAnimation);
  _ai->SetActorSpeed(0);
  _ai->Charging = false;
  _ai->StartedCharging = true;
  LetAgentSteer(*_ai, false);
}

void ChargeAndAttack::Update(float deltaTime) {
  // Charging turns true here once and stays so until the state exits, which also ends the turning
  // below. A load time of 1 second gives about 0.75 seconds of turning and 0.25 of standing still.
  if (!_ai->Charging && _chargeLoadTimer <= kStillBeforeChargeSeconds) {
    _ai->Charging = true;
    _ai->StopAnimation(kIdleAnimation);
    _ai->StartCharge();
  } else if (_chargeAndMove) {
    Rush();
  } else if (!_ai->Charging) {
    FaceTarget(*_ai, deltaTime);
  } else if (_chargeLoadTimer <= 0) {
    _chargeAndMove = true;
    _ai->SetActorSpeed(_ai->ChargeSpeed());
    _ai->SetAnimation(kAttackingAnimation);
    _ai->DoCharge();
  }
}

void ChargeAndAttack::Rush() {
  const float remaining = _ai->Agent().RemainingDistance();
  if (_oldRemainingDistance < 0) _oldRemainingDistance = remaining;
  // The rush ends when the distance left grows or falls below 0.1. Readings of 3.0, 2.4 and 2.6
  // end it at 2.6, as the actor is then moving away from its destination.
  if (_oldRemainingDistance < remaining || remaining < kChargeEndDistance) {
    _ai->EndCharge();
  } else {
    _oldRemainingDistance = remaining;
  }
  if (_ai->Attack()) _ai->EndCharge();
}

void ChargeAndAttack::Exit() {
  _ai->Agent().stoppingDistance = _oldStoppingDistance;
  _ai->SetActorSpeed(_ai->NormalSpeed());
  _ai->Charging = false;
  _ai->StopAnimation(kIdleAnimation);
  _ai->StopAnimation(kAttackingAnimation);
  LetAgentSteer(*_ai, true);
  _ai->StartedCharging = false;
  AIState::Exit();
}

SnipeAndAttack::SnipeAndAttack(Ref<ISnipingAndAttackingAI> aiBase, Handler onExit)
    : RoleState("SnipeAndAttack", std::move(aiBase), std::move(onExit)), _snipeTimer(_ai->SnipeTimer()) {}

void SnipeAndAttack::UpdateTimers(float deltaTime) {
  AIState::UpdateTimers(deltaTime);
  _snipeTimer -= deltaTime;
  _lockTimer -= deltaTime;
}

void SnipeAndAttack::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kMovingAnimation);
  if (!_ai->HasAgent) return;
  _oldSpeed = _ai->GetActorSpeed();
  _ai->SetActorSpeed(0);
  LetAgentSteer(*_ai, false);
}

void SnipeAndAttack::Update(float deltaTime) {
  if (!_ai->IsInAttackRange(_ai->AttackTarget()->Position(), _ai->GetDistanceToTarget())) {
    StateStage = STATUS::Exit;
  } else if (DecisionCooldown > 0) {
    _ai->SetAnimation(kIdleAnimation);
  } else if (_lockAndFire) {
    if (_lockTimer <= 0) Fire();
  } else if (_sniping && _snipeTimer <= 0) {
    _lockAndFire = true;
    _lockTimer = _ai->LockAndFireTimer();
  } else {
    Aim(deltaTime);
  }
}

void SnipeAndAttack::Aim(float deltaTime) {
  FaceTarget(*_ai, deltaTime);
  const bool findsTarget = !_sniping && _ai->IsInAngleOfAttack(_ai->AttackTarget()->Position());
  _ai->SetAnimation(findsTarget ? kIdleAnimation : kMovingAnimation);
  // Once set, the angle isn't tested again before the shot; leaving attack range still ends the
  // state.
  if (findsTarget) _sniping = true;
}

void SnipeAndAttack::Fire() {
  _snipeTimer = _ai->SnipeTimer();
  _sniping = _lockAndFire = false;
  _ai->SetAnimation(kAttackingAnimation);
  _ai->Attack();
  DecisionCooldown = _ai->AttackCooldown();
  _ai->Sniped();
  StateStage = STATUS::Exit;
}

void SnipeAndAttack::Exit() {
  LetAgentSteer(*_ai, true);
  // Without an entry _oldSpeed is still 0, and restoring it would leave the actor standing.
  if (_ai->HasAgent && HasEntered()) _ai->SetActorSpeed(_oldSpeed);
  AIState::Exit();
}

}  // namespace Pelorix::Tessels::StateAI
