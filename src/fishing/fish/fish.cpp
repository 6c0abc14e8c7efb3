/*
 * Holds a hooked fish's stats and moves it to the player. Waking fetches the species' config,
 * CalculateStats then fixes weight, stars, points and coins, and one of two animations brings the
 * fish in and raises OnFishInfoRevealed when it arrives. The stats must be calculated before the
 * data object is taken, since that copies them as they stand. The end of fishing stops the
 * animation and destroys the fish.
 */
#include "fishing/fish/fish.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/player/player_character.h"
#include "fishing/rod/arc_flight.h"
#include "fishing/rod/rod.h"
#include "fishing/state/fishing_game_manager.h"

namespace Pelorix {

namespace {

constexpr float kJerkHeight = 7;
constexpr float kJerkDrop = 2;
constexpr float kJerkSeconds = 0.25f;
constexpr float kHaulSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(Fish);

void Fish::Describe(Type<Fish>& type) { type.Field("_fishId", &Fish::_fishId); }

void Fish::Wake() {
  _initScale = Owner().LocalScale();
  _fishConfigScriptable = FishingGameManager::Instance()->GetFishConfig(_fishId);
}

void Fish::Enabling() { ListenWhileEnabled(Rod::OnFishingEnded, &Fish::OnFishingEnded); }

void Fish::OnFishingEnded() {
  // It lasts until the end of the frame, and must not arrive in that time.
  StopAllRoutines();
  Owner().Destroy();
}

void Fish::CalculateStats(int stars, float skillBonus, float activeSpotBonus, bool aiFish) {
  _skillBonus = skillBonus;
  // CalculateWeight reads this, so it must be set before the call below.
  _aiFish = aiFish;
  _starCount = stars;
  if (!_fishConfigScriptable) return;
  const FishConfigScriptable& config = *_fishConfigScriptable;
  const auto coinPerk = FishingGameManager::Instance()->GetActivePerkValue(IslandPerk::CoinBooster);
  _weight = CalculateWeight(stars, activeSpotBonus);
  // Bonuses can lift a fish into a higher band: in a range of 2 to 12 kg, a three-star fish of 4.8
  // kg with a spot bonus of 0.3 weighs 6.24 kg and gets five stars. A perk below 100 percent makes
  // it lighter but never costs it a star.
  _starCount = std::max(stars, config.CalculateStarCount(_weight));
  _points = config.CalculatePoints(_weight);
  _pointsWithSkillBonus = config.CalculatePoints(_weight, skillBonus);
  // Without the perk this passes 0, which CalculateCoinAmount takes as no multiplier.
  _coinValue = config.CalculateCoinAmount(_pointsWithSkillBonus, coinPerk.value_or(0));
}

// The player's gear and island count for the other fishers' fish too.
float Fish::CalculateWeight(int stars, float activeSpotBonus) const {
  const auto state = FishingGameManager::Instance();
  const bool scripted = !_aiFish && state->IsTutorialFish();
  // A scripted fish starts from the bottom of its band, so its weight doesn't depend on chance.
  // The bonuses below still apply to it.
  float weight =
      scripted ? _fishConfigScriptable->GetMinWeight(stars) : _fishConfigScriptable->CalculateWeight(stars);
  weight = CalculateMultipliedValue(state->GetPlayerCurrentStat(StatIds::HeavierFishMultiplier), weight);
  weight *= 1 + activeSpotBonus;
  // The perk is a percentage of the whole, so 120 multiplies by 1.2, while the spot bonus above is
  // a fraction to add. The result isn't clamped again and may exceed the species' MaxWeight.
  if (const auto percent = state->GetActivePerkValue(IslandPerk::WeightBooster)) weight *= *percent / 100;
  return weight;
}

void Fish::CalculateWeightFromPoints(int points) {
  // Replaces only the weight; stars, points and coins stay as they were. Skill isn't taken out of
  // the points first.
  if (_fishConfigScriptable) _weight = _fishConfigScriptable->CalculateWeightFromPoints(points);
}

void Fish::ShowCatchAnimation() { Start(CatchAnimation(PlayerCharacter::GetPlayerTransform()->Position())); }

// The target is taken by value because the routine outlives the call that started it. It is the
// player's position at the start, so the fish doesn't follow a player who moves.
Routine Fish::CatchAnimation(Vec3 target) {
  FishingGameAudioManager::Instance()->PlaySFX(SFX::FishBeingPulled, Owner(), kInfinity);
  co_await FlyInArc(Owner(), target);
  OnFishInfoRevealed.Raise();
}

Routine Fish::CatchAnimation() {
  // Without a config the routine ends here and OnFishInfoRevealed is never raised.
  if (!_fishConfigScriptable) co_return;
  // Up 7 and back 2 leaves the fish 5 above its start. With the haul, the whole animation takes a
  // second.
  for (const float rise : {kJerkHeight, -kJerkDrop}) {
    CatchTween(kJerkSeconds, Owner().Position() + kUp * rise, Ease::OutSine);
    // Waits as long as the tween runs, so that the next one starts from where this one ends.
    co_await Seconds(kJerkSeconds);
  }
  CatchTween(kHaulSeconds, PlayerCharacter::GetPlayerTransform()->Position(), Ease::OutSine);
  co_await Seconds(kHaulSeconds);
  OnFishInfoRevealed.Raise();
}

void Fish::CatchTween(float time, const Vec3& target, Curve tweenType) const {
  Tween::Move(Owner(), target, time).SetEase(std::move(tweenType));
}

Shared<FishDataObject> Fish::GetFishDataObject() const {
  // CoinMultiplier isn't passed and keeps its default of 0.
  return MakeShared<FishDataObject>(_fishId, _weight, _skillBonus);
}

std::string Fish::GetName() const { return _fishConfigScriptable ? _fishConfigScriptable->GetName() : ""; }

FishRarity Fish::GetRarity() const {
  // A fish without a config counts as Common, and the getters below give 0 for it.
  return _fishConfigScriptable ? _fishConfigScriptable->Rarity : FishRarity::Common;
}

std::string Fish::GetRarityText() const { return RarityText(GetRarity()); }
float Fish::GetMovementTimer() const {
  return _fishConfigScriptable ? _fishConfigScriptable->MovementTimer : 0;
}
float Fish::GetHp() const { return _fishConfigScriptable ? _fishConfigScriptable->HP : 0; }
float Fish::GetEscapeTime() const { return _fishConfigScriptable ? _fishConfigScriptable->EscapeTime : 0; }
float Fish::GetPullForce() const { return _fishConfigScriptable ? _fishConfigScriptable->PullForce : 0; }

}  // namespace Pelorix
