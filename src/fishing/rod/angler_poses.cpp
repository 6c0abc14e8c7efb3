/*
 * Turns fishing events into parameters of the figure's animator. The start of a catch sets
 * Reeling, the reveal of the fish trades it for a cheer, and the ways a cast or a bout of fishing
 * ends lead to PutRodUp. Aiming alone is polled, in Frame, because it also depends on the walking
 * speed.
 */
#include "fishing/rod/angler_poses.h"

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/fish/fish.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"

namespace Pelorix {
namespace {

// One who aims while walking along the shore must still move their legs.
constexpr float kStandingSpeed = 0.2f;

}  // namespace

REGISTER_TYPE(AnglerPoses);

void AnglerPoses::Describe(Type<AnglerPoses>& type) {
  type.Field("_animator", &AnglerPoses::_animator).Field("_rod", &AnglerPoses::_rod);
}

void AnglerPoses::Enabling() {
  ListenWhileEnabled(FishingManager::OnCatchingStart, [this] { _animator->SetBool("Reeling", true); });
  ListenWhileEnabled(Fish::OnFishInfoRevealed, [this] {
    _animator->SetBool("Reeling", false);
    _animator->SetTrigger("Cheer");
  });
  for (Event<>* lineIsIn :
       {&Rod::OnFishingEnded, &Lure::OnLureGroundCollision, &DuelManager::OnDuelLoadResults}) {
    ListenWhileEnabled(*lineIsIn, &AnglerPoses::PutRodUp);
  }
  ListenWhileEnabled(AICharacter::OnDuelAccepted, &AnglerPoses::PutRodUp);
}

void AnglerPoses::Frame() {
  _animator->SetBool("Aiming", _rod->IsAiming() && _animator->GetFloat("MoveSpeed") < kStandingSpeed);
}

// Called after a missed cast as well as after a fish, so it clears both flags whichever of them
// was set.
void AnglerPoses::PutRodUp() {
  _animator->SetBool("ThrowState", false);
  _animator->SetBool("Reeling", false);
  _animator->SetTrigger("Rest");
}

}  // namespace Pelorix
