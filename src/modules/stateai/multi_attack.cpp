/*
 * Does its attacking in Enter; Update only times the exit.
 */
#include "modules/stateai/multi_attack.h"

namespace Pelorix::Tessels::StateAI {

void MultiAttack::Enter() {
  AIState::Enter();
  _ai->SetAnimation(kAttackingAnimation);
  for (const Vec3& direction : _ai->AttackDirections())
    _ai->Attack(_ai->AIObject().Position() + Normalized(direction));
}

void MultiAttack::Update(float) {
  // The exchange yields false on the first update and true on the second, which leaves.
  if (std::exchange(_attacked, true)) StateStage = STATUS::Exit;
}

void MultiAttack::Exit() {
  _ai->StopAnimation(kAttackingAnimation);
  AIState::Exit();
}

}  // namespace Pelorix::Tessels::StateAI
