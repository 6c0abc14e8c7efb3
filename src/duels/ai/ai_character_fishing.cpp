// A fisher at the shore.
#include "duels/ai/ai_character.h"
#include "duels/ai/ai_lure.h"
#include "duels/ai/ai_rod.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/config/fish_config_scriptable.h"
#include "fishing/spots/fishing_spot.h"

namespace Pelorix {
namespace {

// Reach of the downward ray that MayFishHere uses to read the tag of the ground underfoot.
constexpr float kGroundRayLength = 10;
// With this many others around, a fisher looks for a quieter place.
constexpr int kCrowd = 3;
constexpr float kHpPerSecond = 10;
constexpr float kLeaveAfterCatchPercent = 25;

}  // namespace

// Each way out sets the next state, as the loop has no other end. A duelling fisher skips the
// crowd limit but not the ban on forbidden ground.
Routine AICharacter::GoFishing() {
  if (!MayFishHere()) co_return SetAIState(AIState::ChangeIsland);
  StandStill();
  co_await TurnToWater();
  if (!_aiRod->PlayerIsNearWater()) co_return SetAIState(AIState::Search);

  while (true) {
    _animator->SetBool("Aiming", true);
    co_await RealSeconds(Random::Range(1.0f, 4.0f));
    co_await CastUntilLanded();
    // Asked for again because the cast may have missed and left no lure; the fisher then looks for
    // another place.
    if (const Ref<AILure> lure = _aiRod->GetCurrentLure()) {
      co_await WaitAndLandFish(lure);
    } else {
      co_return SetAIState(AIState::Search);
    }
    // In a duel the fisher goes straight back to aiming, without filling its bag or rolling to
    // leave.
    if (_isDueling) continue;
    ++_fishInventory;
    if (IsBagFull()) co_return SetAIState(AIState::SellFish);
    if (RollDice(kLeaveAfterCatchPercent)) co_return SetAIState(AIState::ChangeIsland);
  }
}

bool AICharacter::MayFishHere() const {
  const auto ground = Physics::Raycast({Owner().Position(), -Owner().Up()}, kGroundRayLength, _raycastMask);
  if (ground && ground->object->Tag() == "FishingForbidden") return false;
  // Two others nearby are accepted, a third is too many.
  return _isDueling || Count(_nearByAIs) < kCrowd;
}

Routine AICharacter::TurnToWater() {
  // The time limit ends the turn even if one side keeps showing more water. It ends sooner once
  // ahead has at least as much as either side.
  for (float timer = Random::Range(3.0f, 5.0f); timer > 0; timer -= GameTime::Delta()) {
    const std::optional<Vec3> target = _aiRod->GetRotateDirection();
    if (!target) co_return;
    RotateTowards(*target);
    co_await NextFrame();
  }
}

void AICharacter::RotateTowards(const Vec3& target) {
  // The aim points lie lower than the fisher, so the height is dropped to keep it from tilting
  // towards them.
  const Vec3 direction = (target - Owner().Position()) * Vec3(1, 0, 1);
  // A frame of 0.02 seconds covers 2 percent of the angle still left, so the turn slows as it
  // nears the target.
  Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(direction), GameTime::Delta()));
}

// Afterwards the lure is in the water, or it has missed and is gone.
Routine AICharacter::CastUntilLanded() {
  _aiRod->CastLure();
  _animator->SetBool("Aiming", false);
  _animator->SetBool("ThrowState", true);
  // A lure that is destroyed turns this reference null, which ends the wait after a miss.
  const Ref<AILure> lure = _aiRod->GetCurrentLure();
  while (lure && !lure->GetLureInWater()) co_await NextFrame();
  _animator->SetBool("ThrowState", false);
}

Routine AICharacter::WaitAndLandFish(Ref<AILure> lure) {
  const Ref<FishingSpot> spot = GetCurrentFishingSpot();
  co_await RealSeconds(Random::Range(spot->GetMinWaitTime(), spot->GetMaxWaitTime()));

  const auto species = FishingManager::Instance()->GetFishForAI(ItemIds::LureItem1, spot, 0, _isDueling);
  if (!species) co_return _aiRod->DestroyLure();
  lure->StartCatchingAnimation();
  _animator->SetBool("Reeling", true);
  // A fish with 50 HP takes 50 / 10 = 5 seconds to reel in.
  co_await RealSeconds(species->HP / kHpPerSecond);

  // On a catch the rod gives up its lure here, which lets the next CastLure make a new one.
  co_await _aiRod->FishCatched(species->FishId, lure->GetActiveSpotBonus(), _isDueling);
  _animator->SetBool("Reeling", false);
  _animator->SetTrigger("Cheer");
}

// The spot may sit on a parent of the ground that is hit. With no ground or no spot the default
// stands in, which is why WaitAndLandFish uses the result unchecked.
Ref<FishingSpot> AICharacter::GetCurrentFishingSpot() const {
  const auto ground = Physics::Raycast({Owner().Position(), -kUp}, kInfinity, LayerMask::Of({"Ground"}));
  const Ref<FishingSpot> spot = ground ? ground->object->GetInParents<FishingSpot>() : nullptr;
  return spot ? spot : FishingManager::Instance()->GetDefaultFishingSpot();
}

// The fishing routines clear these poses only as they run on, so one that is stopped midway would
// leave its pose set.
void AICharacter::PutRodUp() {
  _aiRod->DestroyLure();
  for (const char* pose : {"Aiming", "ThrowState", "Reeling"}) _animator->SetBool(pose, false);
  _animator->SetTrigger("Rest");
}

}  // namespace Pelorix
