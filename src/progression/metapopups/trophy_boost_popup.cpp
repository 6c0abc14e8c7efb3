/*
 * Switches between two views: the offer of a boost for gems, and the countdown of a boost that
 * runs. RefreshContent picks the view from the time left. Enabling, a purchase and the end of a
 * countdown all lead to it, so the view is chosen in one place.
 */
#include "progression/metapopups/trophy_boost_popup.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/time/time_manager.h"
#include "menus/ads/rewarded_ad_button.h"

namespace Pelorix {

constexpr int kGemCost = 60;
// 1800 seconds make a boost of 30 minutes.
constexpr int kBoostSecondsWithGems = 1800;
constexpr int kBoostMinutesWithAd = 5;

REGISTER_TYPE(TrophyBoostPopup);

void TrophyBoostPopup::Describe(Type<TrophyBoostPopup>& type) {
  type.Base<GemOffer>()
      .Optional("_rewardedAdButton", &TrophyBoostPopup::_rewardedAdButton)
      .Field("_rewardedAdButtonLabels", &TrophyBoostPopup::_rewardedAdButtonLabels)
      .Field("_timeAmountText", &TrophyBoostPopup::_timeAmountText)
      .Field("_remainingTimeText", &TrophyBoostPopup::_remainingTimeText)
      .Field("_remainingTimeBackground", &TrophyBoostPopup::_remainingTimeBackground)
      .Field("_remainingTimeTitle", &TrophyBoostPopup::_remainingTimeTitle)
      .Field("_remainingTimeIcon", &TrophyBoostPopup::_remainingTimeIcon)
      .Action("PurchaseBoost", &TrophyBoostPopup::PurchaseBoost);
}

void TrophyBoostPopup::Enabling() {
  for (const auto& label : _rewardedAdButtonLabels)
    label->SetText(fmt::format("Free {} mins!", kBoostMinutesWithAd));
  RefreshContent();
}

void TrophyBoostPopup::RefreshContent() {
  const double timeLeft = TimeManager::Instance()->GetTrophyBoostTimeLeft();
  BoostActive(timeLeft > 0);
  // The countdown ends by calling this method again, so it starts only while time is left. Started
  // at zero, the two could call each other without end.
  if (timeLeft > 0) Start(TimeLeftTimer());
}

void TrophyBoostPopup::BoostActive(bool active) {
  _timeAmountText->Owner().SetActive(!active);
  // The ad button is optional, unlike the other parts switched here.
  if (_rewardedAdButton) _rewardedAdButton->Owner().SetActive(!active);
  _remainingTimeText->Owner().SetActive(active);
  for (const auto& part : {_remainingTimeBackground, _remainingTimeTitle, _remainingTimeIcon})
    part->SetActive(active);
  if (active) return HideOffer();
  ShowOffer(kGemCost);
}

// Its end brings back the offer, also after the last moments of a boost.
Routine TrophyBoostPopup::TimeLeftTimer() {
  co_await TimeManager::CountDownTo(TimeManager::Instance()->GetTrophyBoostEndTime(), [this](TimeSpan left) {
    _remainingTimeText->SetText(CountdownText(left.TotalSeconds()));
  });
  RefreshContent();
}

void TrophyBoostPopup::PurchaseBoost() {
  // Without the gems nothing below runs, so no boost starts.
  if (!TakeGems()) return;
  CurrencyManager::Instance()->DequeueAllVisuals();
  AudioManager::Instance()->PlayLootSFX(LootSounds::RewardEnergy);
  // The boost counts from now: bought at 12:00, it ends at 12:30.
  TimeManager::Instance()->UpdateTrophyBoostEndTime(TimeManager::TimeNow() +
                                                    TimeSpan::FromSeconds(kBoostSecondsWithGems));
  // Comes after the new end time is set, since the view depends on the time left.
  RefreshContent();
}

}  // namespace Pelorix
