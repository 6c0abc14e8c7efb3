/*
 * Takes one shot in steps, with one branch of Update per call: turn until the target is within the
 * angle of attack, follow it until the snipe timer has run out, hold the aim for the lock time,
 * then fire and leave. A target out of range ends the state at whichever step it is. UpdateTimers
 * counts down what Update tests, and Exit gives back the speed and steering that Enter took from
 * the agent.
 */
#include "modules/stateai/snipe_and_attack.h"

#include "modules/stateai/steering.h"

namespace Pelorix::Tessels::StateAI {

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
    // From here Update no longer reaches Aim, so the actor stops turning while the lock time runs.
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
  // An exit without an Enter has no saved speed, and would otherwise set the actor's speed to the
  // initial 0.
  if (_ai->HasAgent && HasEntered()) _ai->SetActorSpeed(_oldSpeed);
  AIState::Exit();
}

}  // namespace Pelorix::Tessels::StateAI
