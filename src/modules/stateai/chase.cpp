/*
 * Each update ends the state if the target can't be chased, reports a caught target to the actor,
 * or else passes ChaseWhenDue the cooldown that UpdateTimers runs down.
 */
#include "modules/stateai/chase.h"

#include "modules/stateai/steering.h"

namespace Pelorix::Tessels::StateAI {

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

}  // namespace Pelorix::Tessels::StateAI
