/*
 * Runs the player's fishing from aim to the end of the catch, driven by Frame and by events. Near
 * water, Frame begins an aim that sweeps a marker out and back, and CastLure throws at the
 * marker's position. The lure reports water, which starts the fishing, or ground, which frees the
 * rod to aim again. _playerIsNearWater in effect says that an aim has begun: clearing it lets
 * Frame start the sweep afresh. Camera ramps started here are routines of this rod, so
 * StopAllRoutines must come before them.
 */
#include "fishing/rod/rod.h"

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_manager.h"
#include "duels/tutorial/fishing_game_tutorial_listener.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/fish/fish.h"
#include "fishing/hud/input_event_manager.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/player_character.h"
#include "fishing/player/target_group_cam.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod_target_point.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {
namespace {

constexpr float kWalkingDamping = 0.5f;
constexpr float kAimingDamping = 8;
// Framed from the throw on, round the float: some of the room in which a hooked fish drags it about, since
// the camera hardly moves in the fight. It keeps up with a fish that goes farther.
constexpr float kHookedFishRoom = 2;
constexpr float kDampingEaseSeconds = 1;
constexpr float kStillnessSeconds = 0.5f;
constexpr float kStillnessDistance = 1;
constexpr float kLureLingerSeconds = 0.5f;

constexpr float kSweepSeconds = 1;
constexpr float kSweepAcceleration = 3;
constexpr float kNearMarkerScale = 0.3f;
constexpr float kFarMarkerScale = 3;

// Slow near the rod and fast far out, so that long casts take timing.
float SweepProgress(float elapsed) {
  // The divisor falls from 3 to 1 during the sweep: 0.25 seconds gives 0.1, half a second gives
  // 0.25, and the full second gives 1.
  return Clamp01(elapsed / Lerp(kSweepAcceleration, kSweepSeconds, elapsed / kSweepSeconds));
}

}  // namespace

REGISTER_TYPE(Rod);

void Rod::Describe(Type<Rod>& type) {
  type.Base<RodBase>()
      .Field("_targetPointAim", &Rod::_targetPointAim)
      .Field("_targetPointAimBackground", &Rod::_targetPointAimBackground);
}

void Rod::Wake() {
  _rodTargetPoints = CreateAimRow(Owner().Position(), Owner().Forward());
  // Forced, because an unforced call does nothing until aiming is enabled.
  SetRodAimVisible(false, true);
  _aimingEnabled = TutorialManager::Instance()->IsTutorialCompleted();
}

void Rod::Enabling() {
  ListenWhileEnabled(FishingGameTutorialListener::OnTutorialFishingEnabled, &Rod::OnTutorialFishingEnabled);
  ListenWhileEnabled(FishingGameTutorialListener::OnTutorialCompleted, &Rod::OnTutorialCompleted);
  ListenWhileEnabled(InputEventManager::buttonPressed, &Rod::ButtonPressed);
  ListenWhileEnabled(AICharacter::OnDuelAccepted, &Rod::OnDuelAccepted);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &Rod::OnDuelLoadResults);
  ListenWhileEnabled(DuelManager::OnDuelEnd, &Rod::EndFishing);
  ListenWhileEnabled(Lure::OnLureWaterCollision, &Rod::OnLureWaterCollision);
  ListenWhileEnabled(Lure::OnLureGroundCollision, &Rod::OnLureGroundCollision);
  ListenWhileEnabled(CatchingUI::OnFishEscape, &Rod::EndFishing);
  ListenWhileEnabled(CatchingUI::OnCatchInfoClosed, &Rod::EndFishing);
  // Between these two events the fish is in the air, and GiveUp is refused.
  ListenWhileEnabled(FishingManager::OnFishCatched, [this] { _fishIsFlying = true; });
  ListenWhileEnabled(Fish::OnFishInfoRevealed, [this] { _fishIsFlying = false; });
}

void Rod::Frame() {
  // A cast that is under way is not called off by the player's last half step.
  if (!_playerIsFishing && !_currentLure) {
    if (!PlayerIsNearWater()) {
      // StopAiming announces the leaving only if an aim had begun, so a first check that finds no
      // water has to raise it here.
      if (_shoreIsAssumed) OnPlayerEntersShore.Raise(false);
      StopAiming();
    } else if (_aimingEnabled) {
      BeginAiming();
    }
    _shoreIsAssumed = false;
  }
  if (Input::WasKeyPressed(Key::Space)) CastLure();
  if (Input::WasKeyPressed(Key::Escape)) GiveUp();
}

void Rod::ButtonPressed(const std::string& key) {
  if (key == InputEventManager::kActionKey) CastLure();
  if (key == InputEventManager::kEndKey) GiveUp();
}

// Giving up would strand the tutorial, and would lose a fish that is landed but not yet in the bag.
void Rod::GiveUp() {
  if (_playerIsFishing && !_fishIsFlying && TutorialManager::Instance()->IsTutorialCompleted()) EndFishing();
}

void Rod::BeginAiming() {
  // Comes before the early return, so an aim that was hidden in the meantime is shown again on the
  // next frame.
  SetRodAimVisible(true, false);
  if (_playerIsNearWater) return;
  _playerIsNearWater = true;
  OnPlayerEntersShore.Raise(true);
  // The end of a duel restarts an aim that may still be sweeping.
  _sweep.Stop();
  _zoom.Stop();
  _sweep = Start(AimTargetAnimation());
  _zoom = Start(ZoomOutWhenStill());
}

void Rod::StopAiming() {
  if (_playerIsNearWater) {
    _playerIsNearWater = false;
    OnPlayerEntersShore.Raise(false);
    StopAllRoutines();
  }
  SetRodAimVisible(false, false);
  // The ramp would be stopped along with the sweep if it were started before StopAllRoutines.
  TargetGroupCam::SetSmoothDamping(kWalkingDamping, kDampingEaseSeconds, this);
  TargetGroupCam::RemoveTarget(FarthestPoint());
}

void Rod::SetRodAimVisible(bool value, bool force) {
  // Frame asks for the same state again and again; only a change gets past this line, unless it is
  // forced.
  if (!force && (!_aimingEnabled || _rodAimVisible == value)) return;
  _rodAimVisible = value;
  for (const auto& point : _rodTargetPoints) point->SetVisibility(value);
  _targetPointAim->SetEnabled(value);
  _targetPointAimBackground->SetEnabled(value);
}

Vec3 Rod::AimPosition() const { return _targetPointAim->Owner().Position(); }

std::optional<Vec3> Rod::ShownAimEnd() const {
  // The row is checked for emptiness before FarthestPoint, which needs at least one point to
  // index.
  if (!IsAiming() || !_rodAimVisible || _rodTargetPoints.empty()) return std::nullopt;
  return FarthestPoint()->Position();
}

Ref<SceneObject> Rod::FarthestPoint() const { return _rodTargetPoints.at(_rodTargetPointCount - 1)->Owner(); }

// Can be called repeatedly: a target already framed is not added again. Setting the damping also
// stops an ease back to walking that is still under way.
void Rod::FrameTheAim() const {
  TargetGroupCam::AddTarget(FarthestPoint());
  TargetGroupCam::SetDamping(kAimingDamping);
}

Routine Rod::AimTargetAnimation() {
  const auto audio = FishingGameAudioManager::Instance();
  audio->PlaySFX(SFX::UIAimIndicatorUp);
  bool outwards = true;
  float elapsed = 0;
  while (true) {
    // The clamp makes elapsed land exactly on 0 or kSweepSeconds, which is what lets the
    // comparison below use equality.
    elapsed = Clamp(elapsed + (outwards ? GameTime::Delta() : -GameTime::Delta()), 0.0f, kSweepSeconds);
    if (elapsed == (outwards ? kSweepSeconds : 0)) {
      outwards = !outwards;
      audio->PlaySFX(outwards ? SFX::UIAimIndicatorUp : SFX::UIAimIndicatorDown);
    }
    const float progress = SweepProgress(elapsed);
    SceneObject& marker = _targetPointAim->Owner();
    // Both ends are read anew each frame, so the marker keeps to the row while the player walks or
    // turns. Halfway through the time, progress is 0.25 and the scale 0.975.
    marker.SetPosition(
        Lerp(_rodTargetPoints.at(0)->Owner().Position(), FarthestPoint()->Position(), progress));
    marker.SetLocalScale(Vec3(Lerp(kNearMarkerScale, kFarMarkerScale, progress)));
    co_await NextFrame();
  }
}

Routine Rod::ZoomOutWhenStill() {
  while (true) {
    const Vec3 before = Owner().Position();
    co_await RealSeconds(kStillnessSeconds);
    // Compares two positions half a second apart, so a player who strolls no more than one unit
    // still counts as standing. The loop has no end of its own and runs until it is stopped.
    if (glm::distance(before, Owner().Position()) <= kStillnessDistance && IsAiming()) FrameTheAim();
  }
}

void Rod::CastLure() {
  if (!IsAiming()) return;
  // In this tutorial step a cast has to aim at an active spot; a refused one leaves the aim
  // sweeping.
  if (CurrentTutorialStage() == TutorialStepIds::Step6 &&
      !FishingManager::Instance()->IsOnActiveSpot(AimPosition()))
    return OnCastRefused.Raise();
  FishingGameAudioManager::Instance()->PlaySFX(SFX::RodCasting, Owner(), kInfinity);
  // Raised before the new lure exists, because a Lure that hears this event destroys itself. That
  // clears away an earlier one still lying about.
  OnCastingLure.Raise();
  OnCastingEnded.Raise();

  _currentLure = CreateLure();
  TargetGroupCam::RemoveTarget(FarthestPoint());
  TargetGroupCam::AddTarget(_currentLure, kHookedFishRoom);
  // Ends the sweep and the stillness check, so the marker stays where it was when the cast was
  // made. The throw starts afterwards, or it would be stopped too.
  StopAllRoutines();
  _throw = Start(LureThrowAnimation(_currentLure, AimPosition()));

  const auto tutorial = TutorialManager::Instance();
  if (tutorial->GetTutorialStage() == TutorialStepIds::Step6) {
    tutorial->SetTutorialStage(TutorialStepIds::Step7);
  } else if (tutorial->GetTutorialStage() == TutorialStepIds::Step1) {
    tutorial->SetTutorialStage(TutorialStepIds::Step2);
  }
}

void Rod::EndFishing() {
  _playerIsFishing = false;
  _playerIsNearWater = false;
  // Comes before FrameTheAim: dropping the lure starts an ease towards walking damping, which the
  // framing then stops in favour of its own value.
  DestroyLure();
  // A full bag keeps the camera from returning to the aim, except during a duel.
  const bool canFishOn = !FishingGameManager::Instance()->IsFishBagFull() || PlayerCharacter::isDueling;
  if (_aimingEnabled && canFishOn) FrameTheAim();
  FishingGameAudioManager::Instance()->StopAllLoopingSFX();
  // Raised after the lure is dropped but before it is destroyed: a lure in the water answers by
  // shrinking for 0.25 of its remaining 0.5 seconds.
  OnFishingEnded.Raise();
}

void Rod::DestroyLure() {
  _fishIsFlying = false;
  if (!_currentLure) return;
  TargetGroupCam::RemoveTarget(_currentLure);
  TargetGroupCam::SetSmoothDamping(kWalkingDamping, kDampingEaseSeconds, this);
  _currentLure->DestroyAfter(kLureLingerSeconds);
  // Cleared at once although the object lingers, so a lure that lands in that time no longer
  // counts as on the line and starts no catch.
  _currentLure = nullptr;
}

void Rod::OnLureWaterCollision() {
  // The throw would otherwise go on moving the lure along its arc.
  _throw.Stop();
  _playerIsFishing = true;
  SetRodAimVisible(false, true);
}

void Rod::OnLureGroundCollision() {
  // Or a lure that clipped a tree would be carried on through it.
  _throw.Stop();
  // Let go without being destroyed, since a lure on the ground removes itself. Frame is free to
  // aim again.
  _currentLure = nullptr;
  _playerIsNearWater = false;
  FrameTheAim();
}

void Rod::OnDuelAccepted() {
  _playerIsNearWater = false;
  SetRodAimVisible(false, false);
  DropEverything();
}

void Rod::OnDuelLoadResults() {
  SetRodAimVisible(false, true);
  DropEverything();
}

void Rod::DropEverything() {
  _playerIsFishing = false;
  // Has to come before DestroyLure, which may start a camera ramp on this rod.
  StopAllRoutines();
  TargetGroupCam::RemoveTarget(FarthestPoint());
  DestroyLure();
}

void Rod::OnTutorialCompleted() {
  OnTutorialFishingEnabled(true);
  // Shown wherever the player stands; once aiming is enabled, Frame hides it again through
  // StopAiming if no water is near.
  SetRodAimVisible(true, true);
}

}  // namespace Pelorix
