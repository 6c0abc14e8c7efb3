/*
 * Draws one place in the chest row in one of four looks: empty, waiting, unlocking or claimable.
 * SetChestData stores the chest and Refresh picks the look from its stored status. Each look first
 * clears everything through HideAllElements and then turns on its own parts. While a chest
 * unlocks, a countdown routine updates time and price and reports the end to the manager. A click
 * opens the chest's popup, and two static events tell the slots when to turn their highlight on
 * and off.
 */
#include "progression/chests/timed_chest_slot.h"

#include "duels/playsequence/scene_names.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/time/time_manager.h"
#include "menus/ads/rewarded_ad_button.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_unlocking_popup.h"

namespace Pelorix {

REGISTER_TYPE(TimedChestSlot);

void TimedChestSlot::Describe(Type<TimedChestSlot>& type) {
  type.Field("_backGroundImage", &TimedChestSlot::_backGroundImage)
      .Field("_chestImage", &TimedChestSlot::_chestImage)
      .Field("_bottomTextBackgroundImage", &TimedChestSlot::_bottomTextBackgroundImage)
      .Field("_unlockPriceImage", &TimedChestSlot::_unlockPriceImage)
      .Field("_timerView", &TimedChestSlot::_timerView)
      .Field("_unlockBadge", &TimedChestSlot::_unlockBadge)
      .Field("_highlight", &TimedChestSlot::_highlight)
      .Field("_claimableEffect", &TimedChestSlot::_claimableEffect)
      .Field("_bottomTextLeft", &TimedChestSlot::_bottomTextLeft)
      .Field("_bottomTextRight", &TimedChestSlot::_bottomTextRight)
      .Field("_timerText", &TimedChestSlot::_timerText)
      .Field("_slotText", &TimedChestSlot::_slotText)
      .Field("_unlockPriceText", &TimedChestSlot::_unlockPriceText)
      .Field("_backgroundClaimableSprite", &TimedChestSlot::_backgroundClaimableSprite)
      .Field("_backgroundNormalSprite", &TimedChestSlot::_backgroundNormalSprite)
      .Field("_bottomTextBackgroundNormalSprite", &TimedChestSlot::_bottomTextBackgroundNormalSprite)
      .Field("_bottomTextBackgroundClaimableSprite", &TimedChestSlot::_bottomTextBackgroundClaimableSprite)
      .Field("_bottomTextBackgroundUnlockSprite", &TimedChestSlot::_bottomTextBackgroundUnlockSprite)
      .Field("_emptyChestSprite", &TimedChestSlot::_emptyChestSprite)
      .Field("_popupOpener", &TimedChestSlot::_popupOpener)
      .Optional("_rewardedAdButton", &TimedChestSlot::_rewardedAdButton)
      .Action("OnClickSlot", &TimedChestSlot::OnClickSlot);
}

std::string TimedChestSlot::GetFormattedTimerText(float timeLeftSeconds) {
  // Rounded to whole milliseconds first, so that 59.9996 seconds become 60 and read "1m" rather
  // than "59s".
  const TimeSpan left = TimeSpan::FromSeconds(std::round(timeLeftSeconds * 1000.0) / 1000);
  std::string text;
  // Total hours are used so that a wait of more than a day keeps its full count: 26 hours read
  // "26h", not "2h".
  if (left.TotalHours() >= 1) text += fmt::format("{}h", TruncateToInt(left.TotalHours()));
  if (left.Minutes() >= 1) text += fmt::format("{}m", left.Minutes());
  // Seconds are dropped beside hours: 7509 seconds read "2h5m", while 330 read "5m30s".
  if (left.Hours() == 0 && left.Seconds() >= 1) text += fmt::format("{}s", left.Seconds());
  return text;
}

void TimedChestSlot::Enabling() {
  ListenWhileEnabled(OnSlotClicked, &TimedChestSlot::Highlight);
  ListenWhileEnabled(OnSlotClosed, &TimedChestSlot::StopHighlight);
  // Disabling stopped the countdown, so the look is built anew here, which starts it again for an
  // unlocking chest.
  Refresh();
}

// Its popup may close while the row is hidden.
void TimedChestSlot::Disabling() {
  StopAllRoutines();
  StopHighlight(ChestSlotId);
}

void TimedChestSlot::Highlight(int slot) const {
  // The event reaches every enabled slot, so each one has to compare the number with its own.
  if (slot == ChestSlotId) _highlight->SetActive(true);
}

void TimedChestSlot::StopHighlight(int slot) const {
  if (slot == ChestSlotId && _highlight) _highlight->SetActive(false);
}

void TimedChestSlot::SetChestData(Shared<TimedChest> chest) {
  _timedChest = std::move(chest);
  Refresh();
}

void TimedChestSlot::Refresh() {
  if (!_timedChest) return SetEmpty();
  ShowIcon(_unlockPriceImage, GameWrapper::Instance()->GetCurrencyIconAsync(CurrencyIds::Gem));
  if (_timedChest->GetStatus() == TimedChestStatus::Waiting) return SetWaiting();
  if (_timedChest->GetStatus() == TimedChestStatus::Unlocking) return SetUnlocking();
  SetClaimable();
}

void TimedChestSlot::HideAllElements() {
  // Ends a countdown left from the previous look, so that two never run side by side.
  StopAllRoutines();
  _bottomTextBackgroundImage->SetEnabled(false);
  _unlockPriceImage->SetEnabled(false);
  for (const auto& text : {_bottomTextLeft, _bottomTextRight, _unlockPriceText})
    text->Owner().SetActive(false);
  for (const auto& object : {_timerView, _unlockBadge, _claimableEffect}) object->SetActive(false);
  // The ad button is an optional field, so it may be absent.
  if (_rewardedAdButton) _rewardedAdButton->Owner().SetActive(false);
  _slotText->SetText("");
  // The normal background is the default for each look. SetClaimable replaces it after this has
  // run.
  _backGroundImage->SetSprite(_backgroundNormalSprite);
}

void TimedChestSlot::SetEmpty() {
  HideAllElements();
  _slotText->SetKey("loc_chestslot");
  ShowIcon(_chestImage, _emptyChestSprite);
  _slotStatus = ChestSlotStatus::Empty;
}

void TimedChestSlot::ShowChest(ChestSlotStatus status, const Shared<Sprite>& bottomTextBackground) {
  // Clearing comes first, so callers must turn on their own parts after ShowChest, or they would
  // be hidden again.
  HideAllElements();
  _bottomTextBackgroundImage->SetEnabled(true);
  _bottomTextBackgroundImage->SetSprite(bottomTextBackground);
  ShowIcon(_chestImage, GameWrapper::Instance()->GetShardPackIconClosedAsync(_timedChest->FirstPack()));
  _slotStatus = status;
}

void TimedChestSlot::SetWaiting() {
  ShowChest(ChestSlotStatus::Waiting, _bottomTextBackgroundNormalSprite);
  _bottomTextLeft->Owner().SetActive(true);
  _bottomTextLeft->SetKey("loc_locked");
  _bottomTextRight->Owner().SetActive(true);
  // Written once and not counted down, since the wait does not run until the chest is started.
  _bottomTextRight->SetText(GetFormattedTimerText(_timedChest->TimeLeftSeconds()));
  // Has to follow ShowChest, which sets the _slotStatus that the badge depends on.
  UpdateUnlockBadgeState();
}

void TimedChestSlot::SetUnlocking() {
  ShowChest(ChestSlotStatus::Unlocking, _bottomTextBackgroundUnlockSprite);
  _bottomTextLeft->Owner().SetActive(true);
  _bottomTextLeft->SetKey("loc_opennow");
  _timerView->SetActive(true);
  // The gem price and the ad button exclude each other: a chest that can open with an ad shows no
  // price.
  const bool withAd = _timedChest->CanOpenWithAd;
  _unlockPriceText->Owner().SetActive(!withAd);
  _unlockPriceImage->SetEnabled(!withAd);
  if (_rewardedAdButton) _rewardedAdButton->Owner().SetActive(withAd);
  // Last, since a wait that is already over changes the look at once.
  if (IsActiveAndEnabled()) Start(Countdown());
}

void TimedChestSlot::SetClaimable() {
  // Callers outside can reach this for an empty slot, and ShowChest needs a chest to get its
  // picture from.
  if (!_timedChest) return;
  ShowChest(ChestSlotStatus::Claimable, _bottomTextBackgroundClaimableSprite);
  _backGroundImage->SetSprite(_backgroundClaimableSprite);
  _claimableEffect->SetActive(true);
  _slotText->SetKey("loc_opennow");
}

void TimedChestSlot::StartUnlocking() {
  // Changes only the look, and only from Waiting, so a repeated call does not restart the
  // countdown.
  if (_slotStatus == ChestSlotStatus::Waiting) SetUnlocking();
}

void TimedChestSlot::HideUnlockBadge() const { _unlockBadge->SetActive(false); }

void TimedChestSlot::UpdateUnlockBadgeState() const {
  // The badge marks a chest that could be started now, so it stays hidden while another one is
  // unlocking.
  _unlockBadge->SetActive(_slotStatus == ChestSlotStatus::Waiting &&
                          !TimedChestManager::Instance()->IsAnyChestUnlocking());
}

void TimedChestSlot::ShowTimeAndPrice(TimeSpan left) const {
  _timerText->SetText(GetFormattedTimerText(static_cast<float>(left.TotalSeconds())));
  // Asked for anew at each update, so the price falls with the time: at 0.01 gems a second, 250
  // seconds cost 3 and 150 cost 2.
  _unlockPriceText->SetText(ToText(TimedChestManager::Instance()->GetChestUnlockPrice(ChestSlotId)));
}

Routine TimedChestSlot::Countdown() {
  // Counts towards a fixed end time rather than adding up ticks, so a countdown restarted after
  // the slot was hidden goes on at the right value.
  co_await TimeManager::CountDownTo(_timedChest->UnlockEndTime(),
                                    [this](TimeSpan left) { ShowTimeAndPrice(left); });
  // Kept as the last step, because a change of look in response stops this slot's routines, this
  // one included.
  TimedChestManager::Instance()->ChestTimerExhausted(ChestSlotId);
}

void TimedChestSlot::OnClickSlot() {
  const int slot = ChestSlotId;
  // Goes through the manager rather than the stored pointer, so the chest is checked against the
  // clock before its popup opens. An empty slot opens nothing.
  if (!TimedChestManager::Instance()->GetChest(slot)) return;
  const Ref<Popup> popup = _popupOpener->OpenPopup();
  if (!popup) return;
  const std::string source = Scenes::IsLoaded(kMatchEndScene) ? "MatchEnd" : "Main";
  // The callback captures the slot number and not this component, so it does not depend on the
  // slot still existing when the popup closes.
  popup->Owner().Get<TimedChestUnlockingPopup>()->Setup(
      slot, [slot] { OnSlotClosed.Raise(slot); }, source, source);
  // Raised only once a popup is really open, so a failed opening leaves no highlight behind.
  OnSlotClicked.Raise(slot);
}

}  // namespace Pelorix
