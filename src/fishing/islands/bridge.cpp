/*
 * Collects coins while the player stands at a locked bridge and opens it once the price is met.
 * TriggerEntered starts TryPayFee, which pays in instalments frame by frame, and TriggerExited
 * breaks it off. The coins paid so far are kept in the game manager, so a later visit goes on from
 * there. _unlockingBridge is true while paying and decides which of the two closes the payment.
 * OpenBridge serves both a fresh opening and a bridge that SetBridgeInfo finds open.
 */
#include "fishing/islands/bridge.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/hud/fishing_overlays.h"
#include "fishing/islands/ui_bridge_info.h"
#include "fishing/player/player_character.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_meta.h"

namespace Pelorix {
namespace {

constexpr int kTutorialBridgeId = 1;
// One coin a frame at first. After that the instalment grows each frame, by one more for every so many.
constexpr int kLastSlowFrame = 30;
constexpr int kFramesPerSpeedUp = 60;
constexpr float kCoinFlightSeconds = 0.25f;
constexpr float kCoinSpacingSeconds = 0.02f;
constexpr float kCoinSpreadUiUnits = 100;
constexpr float kBuildUpSeconds = 0.2f;
constexpr float kOpeningSeconds = 2;

bool IsPaymentLesson() { return CurrentTutorialStage() == TutorialStepIds::Step12; }

void EndPaymentLesson() {
  if (IsPaymentLesson()) TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step13);
}

}  // namespace

REGISTER_TYPE(Bridge);

void Bridge::Describe(Type<Bridge>& type) {
  type.Field("_navmeshAreaMask", &Bridge::_navmeshAreaMask)
      .Field("_bridgeId", &Bridge::_bridgeId)
      .Field("_levelRequirement", &Bridge::_levelRequirement)
      .Field("_payment", &Bridge::_payment)
      .Field("_lock", &Bridge::_lock)
      .Field("_lockAnimator", &Bridge::_lockAnimator)
      .Field("_lockActiveArea", &Bridge::_lockActiveArea)
      .Field("_materialLockCollisionActive", &Bridge::_materialLockCollisionActive)
      .Field("_materialLockCollisionInactive", &Bridge::_materialLockCollisionInactive);
}

void Bridge::Enabling() {
  if (_bridgeId != kTutorialBridgeId) return;
  ListenWhileEnabled(TutorialManager::OnTutorialChanged, [this] { Start(SkipPaymentLessonIfOpen()); });
  Start(SkipPaymentLessonIfOpen());
}

// An open bridge has its collider off, so the lesson could not be ended by paying here.
Routine Bridge::SkipPaymentLessonIfOpen() {
  // Not at once, or later listeners would hear of the two stages in the wrong order.
  co_await NextFrame();
  if (IsOpen()) EndPaymentLesson();
}

bool Bridge::IsOpen() const { return FishingGameManager::Instance()->BridgeIsOpen(_bridgeId); }

int Bridge::StoredPayment() const { return FishingGameManager::Instance()->GetBridgePayment(_bridgeId); }

int Bridge::AmountLeft() const { return std::max(0, _payment - StoredPayment()); }

void Bridge::SetBridgeInfo(const Ref<UIBridgeInfo>& info) {
  const bool open = IsOpen();
  _uiBridgeInfo = info;
  if (info) info->Setup(_levelRequirement, _payment, StoredPayment(), open);
  _lock->SetActive(!open);
  if (!open) return _lockActiveArea->SetMaterial(_materialLockCollisionInactive);
  OpenBridge();
  if (info) info->Hide();
}

// Asked only on entering. During the payment lesson every bridge but the tutorial's refuses, so
// the coins cannot go to another one.
bool Bridge::TakesPayment() const {
  if (_unlockingBridge || PlayerCharacter::isDueling) return false;
  if (PlayerProfileManager::Instance()->GetPlayerLevel() < _levelRequirement) return false;
  return !IsPaymentLesson() || _bridgeId == kTutorialBridgeId;
}

void Bridge::TriggerEntered(Collider& other) {
  if (!PlayerCharacter::IsPlayer(other) || !TakesPayment()) return;
  _tally.Begin();
  _lockActiveArea->SetMaterial(_materialLockCollisionActive);
  _paymentRoutine = Start(TryPayFee());
}

void Bridge::TriggerExited(Collider& other) {
  if (!PlayerCharacter::IsPlayer(other)) return;
  FishingGameAudioManager::Instance()->StopAllLoopingSFX();
  _lockActiveArea->SetMaterial(_materialLockCollisionInactive);
  // Once TryPayFee has finished by itself the flag is down, so the payment is not closed and
  // reported a second time.
  if (!_unlockingBridge) return;
  _unlockingBridge = false;
  _paymentRoutine.Stop();
  _tally.Report("OpeningBridge");
  MakePayment();
}

Routine Bridge::TryPayFee() {
  _amountPaid = 0;
  if (CoinTally::Balance() <= 0) co_return;
  _unlockingBridge = true;
  FishingGameAudioManager::Instance()->PlaySFX(SFX::UIPointsScoreLoop);

  int instalment = 1;
  for (int frame = 0; CoinTally::Balance() > 0; ++frame) {
    // Frames 0 to 30 pay 1 coin each, 31 in all. Frame 31 adds 31 / 60 + 1 = 1 and pays 2, frame
    // 59 pays 30, and frame 60 adds 2 and pays 32, unless the price or the purse leaves less.
    if (frame > kLastSlowFrame) instalment += frame / kFramesPerSpeedUp + 1;
    instalment = std::min({instalment, AmountLeft(), CoinTally::Balance()});
    PayInstalment(instalment);
    // Left before the wait, so the opening follows the last coin without another frame between. A
    // price already met gives an instalment of zero and also comes out here.
    if (AmountLeft() == 0) break;
    co_await EndOfFrame();
  }

  FishingGameAudioManager::Instance()->StopAllLoopingSFX();
  _unlockingBridge = false;
  MakePayment();
  // If the purse ran dry first, the bridge stays locked with the part payment stored.
  if (AmountLeft() == 0) Start(BridgeOpenTimer());
  _tally.Report("OpeningBridge");
}

void Bridge::PayInstalment(int coins) {
  _amountPaid += coins;
  _tally.Change(-coins);
  // Stored as often as the purse is, so that quitting in mid-payment loses nothing.
  FishingGameManager::Instance()->SetBridgePayment(_bridgeId, StoredPayment() + coins);
  if (_uiBridgeInfo) _uiBridgeInfo->SetPricePaid(StoredPayment());
  FishingOverlays::Instance()->ShowFlyingUICoinParticlesFromPlayer(_lock->Position(), 1, kCoinFlightSeconds,
                                                                   kCoinSpacingSeconds, kCoinSpreadUiUnits);
}

// Even a part of the price finishes the lesson. The exchange resets the sum, so a payment counts
// once.
void Bridge::MakePayment() {
  if (std::exchange(_amountPaid, 0) > 0) EndPaymentLesson();
}

Routine Bridge::BridgeOpenTimer() {
  if (_uiBridgeInfo) _uiBridgeInfo->Hide();
  _lockAnimator->Play("LockOpening");
  // Opened before the waits, so the collider is off and the opening recorded while the lock still
  // animates. The lock is put away 0.2 + 2 = 2.2 seconds later.
  OpenBridge();
  FishingGameAudioManager::Instance()->PlaySFX(SFX::BridgeUnlockBuildUp);
  co_await Seconds(kBuildUpSeconds);
  FishingGameAudioManager::Instance()->PlaySFX(SFX::BridgeUnlockSnap);
  co_await Seconds(kOpeningSeconds);
  _lock->SetActive(false);
}

// The record and the analytics event are made only if the bridge was not yet open. The collider
// and OnBridgeOpened are handled on each call, so listeners also hear of a bridge that was open
// from the start.
void Bridge::OpenBridge() {
  _amountPaid = 0;
  Owner().Get<BoxCollider>()->SetEnabled(false);
  if (!IsOpen()) {
    FishingGameManager::Instance()->AddToOpenBridges(_bridgeId);
    AnalyticsValues values{{"Id", _bridgeId}};
    AnalyticsManagerMeta::Instance()->AddBaseData(values, "Game", "BridgeOpened");
    AnalyticsManager::Instance()->LogEvent("BridgeOpened", values);
  }
  OnBridgeOpened.Raise(this);
}

}  // namespace Pelorix
