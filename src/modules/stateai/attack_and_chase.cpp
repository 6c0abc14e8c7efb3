/*
 * Attacks whenever its cooldown has run out while the target is in range, and leaves once the
 * target is lost. It sets no successor itself, so an OnExit handler or the owner has to supply
 * NextState.
 */
#include "modules/stateai/attack_and_chase.h"

#include "modules/stateai/steering.h"

namespace Pelorix::Tessels::StateAI {

namespace {

constexpr float kStayAfterAttackSeconds = 0.1f;

}  // namespace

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
  // The order matters: the range test reads ChaseTarget, which needs CanChaseTarget to be true.
  if (!_ai->CanChaseTarget() ||
      !_ai->IsInAttackRange(_ai->ChaseTarget->Position(), _ai->GetDistanceToTarget())) {
    // After an attack this holds the state for 0.1 seconds, even if the target is gone.
    if (DecisionCooldown <= 0) StateStage = STATUS::Exit;
    return;
  }
  ChaseWhenDue(*_ai, _chaseCooldown);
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

}  // namespace Pelorix::Tessels::StateAI
