/*
 * Plays the idle animation between Enter and Exit and makes no decisions.
 */
#include "modules/stateai/idle.h"

namespace Pelorix::Tessels::StateAI {

void Idle::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kIdleAnimation);
}

void Idle::Exit() {
  _ai->StopAnimation(kIdleAnimation);
  AIState::Exit();
}

}  // namespace Pelorix::Tessels::StateAI
