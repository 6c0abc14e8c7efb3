#include "duels/ai/ai_rod.h"

#include "duels/ai/ai_lure.h"
#include "engine/engine.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/fish/fish.h"
#include "fishing/rod/arc_flight.h"
#include "fishing/rod/fishing_line_renderer.h"
#include "fishing/rod/rod_target_point.h"
#include "fishing/state/fishing_game_manager.h"

namespace Pelorix {
namespace {

constexpr float kAimRowDrop = 0.5f;
// A point with no walkable ground this near counts as water when the fisher looks which way to turn.
constexpr float kTurningClearance = 1;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(AIRod);

void AIRod::Wake() {
  const Vec3 origin = Owner().Position() - kUp * kAimRowDrop;
  _rodTargetsForward = CreateAimRow(origin, Owner().Forward());
  _rodTargetsLeft = CreateAimRow(origin, Normalized(Owner().Forward() - Owner().Right()));
  _rodTargetsRight = CreateAimRow(origin, Normalized(Owner().Forward() + Owner().Right()));
  _targetPointsHolder->SetActive(false);
}

std::optional<Vec3> AIRod::GetRotateDirection() const {
  const int forward = WaterHitCount(_rodTargetsForward, kTurningClearance);
  const int left = WaterHitCount(_rodTargetsLeft, kTurningClearance);
  const int right = WaterHitCount(_rodTargetsRight, kTurningClearance);
  if (forward >= left && forward >= right) return std::nullopt;
  return (left > right ? _rodTargetsLeft : _rodTargetsRight).at(0)->Owner().Position();
}

// The farther a point, the likelier it is to pass its draw; the last one that does is the aim.
void AIRod::SetAimPosition() {
  int aim = 0;
  for (int i = 0; i < Count(_rodTargetsForward); ++i) {
    if (Random::Range(1, 101) >= 100 - 10 * i) aim = i;
  }
  _aimPosition = _rodTargetsForward.at(aim)->Owner().Position();
}

void AIRod::CastLure() {
  if (_currentLure) return;
  FishingGameAudioManager::Instance()->PlaySFX(SFX::RodCasting, Owner());
  _currentLure = CreateLure()->Get<AILure>();
  StopAllRoutines();
  SetAimPosition();
  Start(LureThrowAnimation(_currentLure->Owner(), _aimPosition));
}

Routine AIRod::FishCatched(FishIds fishId, float activeSpotBonus, bool isDueling) {
  if (!_currentLure || fishId == FishIds::None) co_return;
  const Template species = FishingGameManager::Instance()->GetFishPrefab(fishId);
  // The fisher goes on with the lure that it has out.
  if (!species || !species.Root().Get<Fish>()) co_return;
  _caughtFish = Instantiate(species, _currentLure->Owner().Position(), kNoRotation);
  const Ref<Fish> fish = _caughtFish->Get<Fish>();
  _caughtFish->SetLocalScale(fish->InitScale());
  const int stars = Random::Range(1, 4);
  fish->CalculateStats(stars, Random::Range(1.0f, 1.05f), activeSpotBonus, true);
  // Otherwise it would go when the player's own attempt ends.
  fish->SetEnabled(false);
  if (isDueling) OnFishCatched.Raise(fish->FishId(), fish->GetPointsWithSkillBonus());
  std::exchange(_currentLure, nullptr)->Owner().Destroy();

  FishingGameAudioManager::Instance()->PlaySFX(SFX::FishBeingPulled, Owner());
  co_await FlyInArc(_caughtFish, Owner().Position());
  if (_caughtFish) std::exchange(_caughtFish, nullptr)->Destroy();
}

void AIRod::DestroyLure() {
  StopAllRoutines();
  if (const Ref<AILure> lure = std::exchange(_currentLure, nullptr)) {
    lure->Vanish();
    lure->Owner().DestroyAfter(kLingerSeconds);
    _fishingLineRenderer->BreakLine();
  }
  if (_caughtFish) std::exchange(_caughtFish, nullptr)->DestroyAfter(kLingerSeconds);
}

}  // namespace Pelorix
