/*
 * Draws a prize when the popup is enabled and hands out that same prize when the player claims it.
 * ClaimReward plays the opening, then the burst, and awards the prize after both waits.
 */
#include "progression/wheel/mystery_gift_popup.h"

#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/motion/scale_pulse.h"
#include "gamedata/counters/progression_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/ads/rewarded_ad_button.h"
#include "progression/wheel/reward_table.h"

namespace Pelorix {

namespace {

constexpr double kOpeningSeconds = 1;
constexpr double kBurstSeconds = 2;
constexpr int kMatchesOfANewPlayer = 1;

// This counter holds the number of matches played to their end.
bool IsNewPlayer() {
  // Counts of 0 and 1 both make a new player; from 2 on, the popup uses its own table.
  return ProgressionManager::Instance()->GetCurrentProgression(ProgressionIds::CustomProgression2) <=
         kMatchesOfANewPlayer;
}

}  // namespace

REGISTER_TYPE(MysteryGiftPopup);

void MysteryGiftPopup::Describe(Type<MysteryGiftPopup>& type) {
  type.Base<PrizePopup>()
      .Field("_rewards", &MysteryGiftPopup::_rewards)
      .Field("_background", &MysteryGiftPopup::_background)
      .Field("_sparkleFX", &MysteryGiftPopup::_sparkleFX)
      .Field("_lightrayFX", &MysteryGiftPopup::_lightrayFX)
      .Field("_title", &MysteryGiftPopup::_title)
      .Field("_icon", &MysteryGiftPopup::_icon)
      .Field("_confettiFX", &MysteryGiftPopup::_confettiFX)
      .Field("_iconScalePulse", &MysteryGiftPopup::_iconScalePulse)
      .Field("_adButton", &MysteryGiftPopup::_adButton)
      .Action("ClaimReward", &MysteryGiftPopup::ClaimReward);
}

void MysteryGiftPopup::Enabling() {
  // A popup enabled again in the middle of a claim must not draw another prize over the one being
  // claimed.
  if (IsClaiming()) return;
  const auto table = GameWrapper::Instance()->GetMysteryGiftRewardConfig(
      IsNewPlayer() ? MysteryGiftRewardIds::RiggedMysteryGiftRewards1 : _rewards);
  // Without a table or rewards there is nothing to draw from, so neither the sound nor the timer
  // starts.
  if (!table || table->Rewards.empty()) return;
  AudioManager::Instance()->PlayLootSFX(LootSounds::MysteryGiftAppear);
  Start(EnableTimer());
  _winReward = table->Rewards.at(table->DrawGroupIndex()).DrawReward();
}

Task<> MysteryGiftPopup::ClaimReward() {
  const auto prize = GameWrapper::Instance()->GetRewardConfig(_winReward);
  // The prize is checked first, so a missing one does not begin a claim.
  if (!prize || !BeginClaim()) co_return;
  ShowOpening();
  co_await RealSeconds(kOpeningSeconds);
  // The popup may be destroyed during the wait, and its parts must not be touched then. Only the
  // burst depends on this; Award is called either way.
  if (!IsDestroyed()) ShowBurst();
  co_await RealSeconds(kBurstSeconds);
  const Ref<RewardPopup> rewardPopup = co_await Award(prize, "MysteryGift");
  // Award may give no popup. The player's status is read again here, after the award.
  if (rewardPopup && IsNewPlayer()) rewardPopup->SetUseClaimDelay(false);
}

void MysteryGiftPopup::ShowOpening() const {
  // The icon stays visible and pulses through this phase; ShowBurst hides it.
  _background->SetEnabled(false);
  _title->SetActive(false);
  _adButton->Owner().SetActive(false);
  AudioManager::Instance()->PlayLootSFX(LootSounds::MysteryGiftOpening);
  _iconScalePulse->SetEnabled(true);
}

void MysteryGiftPopup::ShowBurst() const {
  for (const auto& part : {_sparkleFX, _lightrayFX, _icon}) part->SetActive(false);
  _confettiFX->SetActive(true);
  AudioManager::Instance()->PlayLootSFX(LootSounds::MysteryGiftReveal);
}

}  // namespace Pelorix
