/*
 * Links the player's lure to the rod, the catch and the camera. LureBase decides where it landed
 * and calls one of the two landing methods, which tell the others only while the rod still holds
 * this lure. Later events make it struggle, shrink away or hand the camera back to the player.
 */
#include "fishing/rod/lure.h"

#include "engine/engine.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/target_group_cam.h"
#include "fishing/rod/rod.h"

namespace Pelorix {
namespace {

constexpr float kWalkingDamping = 0.5f;
constexpr float kMissedCastDamping = 5;

}  // namespace

REGISTER_TYPE(Lure);

void Lure::Enabling() {
  ListenWhileEnabled(FishingManager::OnCatchingStart, &Lure::StartCatchingAnimation);
  ListenWhileEnabled(FishingManager::OnFishCatched, &Lure::OnFishCatched);
  ListenWhileEnabled(Rod::OnCastingLure, &Lure::OnCastingLure);
  ListenWhileEnabled(Rod::OnFishingEnded, &Lure::OnFishingEnded);
  ListenWhileEnabled(CatchingUI::OnTutorialSweetSpotEnter, &Lure::OnTutorialSweetSpotEnter);
  ListenWhileEnabled(CatchingUI::OnTutorialSweetSpotExit, &Lure::OnTutorialSweetSpotExit);
}

bool Lure::IsOnTheLine() const { return Rod::GetCurrentLure().Get() == &Owner(); }

void Lure::LandedInWater() {
  // The splash is heard even from a lure that the rod has let go; the catch is not started for it.
  FishingGameAudioManager::Instance()->PlaySFX(SFX::LureHitWater, Owner(), kInfinity);
  if (!IsOnTheLine()) return;
  FishingManager::Instance()->StartCatching();
  OnLureWaterCollision.Raise();
}

void Lure::LandedOnGround() {
  if (!IsOnTheLine()) return;
  TargetGroupCam::SetDamping(kMissedCastDamping);
  OnLureGroundCollision.Raise();
  // Must follow the event: the rod's handler sets the damping again, which would stop a ramp
  // already begun.
  ReleaseCamera(2);
}

void Lure::OnFishCatched() {
  // Vanish stops this component's routines, so it has to come before the camera ramp, which is
  // started as one of them.
  Vanish();
  ReleaseCamera(1);
}

void Lure::OnFishingEnded() {
  // A lure lying on the ground is left to its own timed removal.
  if (GetLureInWater()) Vanish();
}

void Lure::ReleaseCamera(float seconds) {
  TargetGroupCam::RemoveTarget(Owner());
  TargetGroupCam::SetSmoothDamping(kWalkingDamping, seconds, this);
}

}  // namespace Pelorix
