/*
 * Runs a fish shoal from its rise to its removal. FirstFrame picks the size and starts two
 * routines, one for the splashes and one for the life cycle. The trigger passes the spot's bonuses
 * to lures and, for the player's lure on the line, to FishingManager; it also marks the spot as in
 * use, which holds back the clock in SpotLifeCycle. The events for a finished attempt and for a
 * lure on the ground let that clock run again.
 */
#include "fishing/spots/active_spot.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/water_surface.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {
namespace {

constexpr float kMovementSeconds = 2;

// The tutorial asks for a cast on the ripples and then plays the catch: they stay for as long.
bool IsRippleLesson() {
  const TutorialStepIds stage = CurrentTutorialStage();
  return stage >= TutorialStepIds::Step6 && stage <= TutorialStepIds::Step8;
}

}  // namespace

REGISTER_TYPE(ActiveSpot);

void ActiveSpot::Describe(Type<ActiveSpot>& type) {
  type.Field("_minActiveTime", &ActiveSpot::_minActiveTime)
      .Field("_maxActiveTime", &ActiveSpot::_maxActiveTime)
      .Field("_smallSpotEffect", &ActiveSpot::_smallSpotEffect)
      .Field("_mediumSpotEffect", &ActiveSpot::_mediumSpotEffect)
      .Field("_bigSpotEffect", &ActiveSpot::_bigSpotEffect)
      .Field("_bossSpotEffect", &ActiveSpot::_bossSpotEffect);
}

void ActiveSpot::Enabling() {
  ListenWhileEnabled(Rod::OnFishingEnded, &ActiveSpot::OnFishingEnded);
  ListenWhileEnabled(Lure::OnLureGroundCollision, &ActiveSpot::OnLureGroundCollision);
}

void ActiveSpot::FirstFrame() {
  const bool isFirstLesson = CurrentTutorialStage() < TutorialStepIds::Step7;
  // Before Step7 the size is fixed; afterwards each of the four sizes is equally likely.
  Become(isFirstLesson ? ActiveSpotSize::Big : static_cast<ActiveSpotSize>(Random::Range(0, 4)));
  Start(SplashNowAndThen());
  Start(SpotLifeCycle());
}

// The smaller the spot, the more it gives.
void ActiveSpot::Become(ActiveSpotSize size) {
  // Every size goes through here, because LateFrame needs an effect to move.
  const auto take = [this](const Template& effect, float weightBonus, float bossBoost) {
    _effect = Instantiate(effect, Owner());
    _fishWeightBonus = weightBonus;
    _bossFishProbabilityBoost = bossBoost;
  };
  _activeSpotSize = size;
  switch (size) {
    case ActiveSpotSize::Small:
      return take(_smallSpotEffect, 0.3f, 0);
    case ActiveSpotSize::Medium:
      return take(_mediumSpotEffect, 0.2f, 0);
    case ActiveSpotSize::Big:
      return take(_bigSpotEffect, 0.1f, 0);
    case ActiveSpotSize::Boss:
      // The boost of 1 is the value at which FishingSpot::GetFish returns the boss.
      return take(_bossSpotEffect, 0, 1);
  }
}

// The sea hides what is under it, so the effect stays on the surface and grows as the spot rises.
void ActiveSpot::LateFrame() {
  const Vec3 position = Owner().Position();
  _effect->SetPosition(OnWaterSurface(position));
  // At a height of -3 the scale is 0, at -1.5 it is one half, and at 0 it is full.
  _effect->SetLocalScale(Vec3(SmoothStep(0, 1, InverseLerp(kSunkenY, 0, position.y))));
}

void ActiveSpot::TriggerEntered(Collider& other) {
  const Ref<LureBase> lure = other.Owner().Get<LureBase>();
  if (!lure) return;
  // This holds for any fisher's lure; what follows after the next check is for the player's alone.
  lure->SetInsideActiveSpot(true);
  lure->SetActiveSpotBonus(_fishWeightBonus);

  const Ref<Lure> playersLure = lure.As<Lure>();
  if (!playersLure || !playersLure->IsOnTheLine()) return;
  OnPlayerLureEntered.Raise(Owner().Position());
  FishingManager::Instance()->SetActiveSpotBonus(_fishWeightBonus, _bossFishProbabilityBoost);
  _spotInUse = true;
}

// The spot sinks to -3, so the limit is -1.5.
bool ActiveSpot::HasRisen() const { return Owner().Position().y > kSunkenY / 2; }

bool ActiveSpot::Covers(const Vec3& point) const {
  // Height is left out of the test, so a point on the surface counts even while the trigger is
  // below it.
  const Bounds trigger = Owner().Get<Collider>()->WorldBounds();
  return trigger.min.x <= point.x && point.x <= trigger.max.x && trigger.min.z <= point.z &&
         point.z <= trigger.max.z;
}

void ActiveSpot::OnFishingEnded() {
  // Once set, this stays set: a second cast into the same spot no longer stops its clock.
  if (_spotInUse) _spotUsed = true;
}

Routine ActiveSpot::SpotLifeCycle() {
  co_await MovementAnimation(0);
  for (float life = Random::Range(_minActiveTime, _maxActiveTime); life >= 0;) {
    // Time is only taken off while nothing holds the spot, so the drawn life can last much longer
    // than its seconds.
    if ((!_spotInUse || _spotUsed) && !IsRippleLesson()) life -= GameTime::Delta();
    co_await NextFrame();
  }
  co_await MovementAnimation(kSunkenY);
  // The manager is told before the object is destroyed, so that its list does not keep a spot that
  // is gone.
  FishingManager::Instance()->RemoveFromActiveSpots(Owner());
  Owner().Destroy();
}

Routine ActiveSpot::MovementAnimation(float targetYPos) {
  // Only the height changes; x and z are taken from where the spot is when the movement starts.
  const Vec3 start = Owner().Position();
  co_await Tween::Move(Owner(), {start.x, targetYPos, start.z}, kMovementSeconds);
}

Routine ActiveSpot::SplashNowAndThen() {
  while (true) {
    FishingGameAudioManager::Instance()->PlaySFX(SFX::FishSplash, Owner());
    co_await Seconds(Random::Range(3.0f, 6.0f));
  }
}

}  // namespace Pelorix
