/*
 * Shows one product and sends its taps either to the purchase or to the free claim. Setup must run
 * first, because AdditionalFreeItemSetup reuses the price text that it stores and shows the timer
 * area that it hides. For a free pack a countdown routine sets _canBeCollectedForFree when it
 * ends, and OnClick reads that flag to choose the delegate. ShowPrice reads it too, so the flag
 * has to be right before the price is redrawn.
 */
#include "menus/shop/iap_shop_button.h"

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/motion/scale_pulse.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "framework/savegame/static_write.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/time/time_manager.h"
#include "menus/shop/iap_info_popup.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"

namespace Pelorix {
namespace {

constexpr float kPulseMultiplier = 0.15f;
constexpr float kPulseSeconds = 1;

// None where chance decides what the reward holds.
ItemIds FixedItemOf(RewardIds rewardId) {
  if (rewardId == RewardIds::None) return ItemIds::None;
  const auto reward = GameWrapper::Instance()->GetRewardConfig(rewardId);
  // A randomizer count other than 0 or an empty pack list leaves no single item to name. Otherwise
  // the first rigged shard of the first pack stands for the whole reward.
  if (!reward || reward->randomizerShardCount != 0 || reward->shardPacks.empty()) return ItemIds::None;
  const auto pack = GameWrapper::Instance()->GetShardpackConfig(reward->shardPacks.front());
  return pack && !pack->riggedShards.empty() ? pack->riggedShards.front().itemId : ItemIds::None;
}

// "25:00:00": days count as hours.
std::string CountdownText(TimeSpan left) {
  return fmt::format("{:02}:{:02}:{:02}", left.ticks / TimeSpan::kTicksPerHour, left.Minutes(),
                     left.Seconds());
}

// Image and icon are held by value because the caller may have returned when the sprite arrives.
// Of the text only the pointer is kept, so it must outlive the wait, as a literal does.
Task<> ShowPicture(Ref<Image> image, GameWrapper::Icon icon, const char* what) {
  const Shared<Sprite> sprite = co_await icon;
  // The image can be destroyed during the wait, so it is checked only afterwards.
  if (!image) co_return StaticWrite::ReportBrokenAsync(what);
  image->SetSprite(sprite);
  // Without a sprite it would be a white box.
  image->SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

REGISTER_TYPE(IAPShopButton);

void IAPShopButton::Describe(Type<IAPShopButton>& type) {
  type.Field("_itemName", &IAPShopButton::_itemName)
      .Field("_itemDescription", &IAPShopButton::_itemDescription)
      .Field("_price", &IAPShopButton::_price)
      .Field("_rewardAmount", &IAPShopButton::_rewardAmount)
      .Field("_image", &IAPShopButton::_image)
      .Field("_currencyIcon", &IAPShopButton::_currencyIcon)
      .Field("_backgroundImage", &IAPShopButton::_backgroundImage)
      .Field("_buyButton", &IAPShopButton::_buyButton)
      .Field("_freeLook", &IAPShopButton::_freeLook)
      .Field("_timerArea", &IAPShopButton::_timerArea)
      .Field("_timerText", &IAPShopButton::_timerText)
      .Field("_infoButton", &IAPShopButton::_infoButton)
      .Field("_infoButtonPopupOpener", &IAPShopButton::_infoButtonPopupOpener)
      .Action("OnClick", &IAPShopButton::OnClick)
      .Action("OpenItemInfoPopup", &IAPShopButton::OpenItemInfoPopup);
}

void IAPShopButton::Setup(const Offer& offer) {
  Owner().SetName(offer.name);
  _iapId = offer.iapId;
  _originalPriceText = offer.price;
  _itemId = FixedItemOf(offer.packReward);
  onClickDel = offer.onClickDelegate;
  onClickFreeDel = offer.onClickFreeDelegate;
  checkIfEnabled = offer.checkIfEnabled;

  _timerArea->SetActive(false);
  _itemName->SetText(GameWrapper::Instance()->GetIAPName(_iapId));
  _itemDescription->SetText(offer.description);
  _rewardAmount->SetText(offer.rewardAmount);
  if (offer.backgroundImage) _backgroundImage->SetSprite(offer.backgroundImage);
  if (_itemId == ItemIds::None) _infoButton->Owner().SetActive(false);
  GetImageSpriteAsync();

  // Hard and None have no icon, so such a price is text alone. An enabled Coin offer shows its
  // price with the icon; a disabled one shows the loc_locked text without it, and its buy button
  // is off.
  const bool hasIcon = offer.currencyType != CurrencyIds::Hard && offer.currencyType != CurrencyIds::None;
  // The load switches the Image component and ShowPrice its object, so a sprite that arrives late
  // does not bring back an icon that ShowPrice has hidden.
  if (hasIcon) GetCurrencySpriteAsync(offer.currencyType);
  ShowPrice(offer.enabled ? offer.price : Localize("loc_locked"), hasIcon && offer.enabled, offer.enabled);
  Listen(ShopUIHandler::OnRefreshShopItems, &IAPShopButton::CheckIfEnabled);
}

void IAPShopButton::ShowPrice(const std::string& text, bool withIcon, bool usable) {
  _price->SetText(text);
  _currencyIcon->Owner().SetActive(withIcon);
  _buyButton->SetInteractable(usable);
  _freeLook->SetActive(_canBeCollectedForFree);
}

void IAPShopButton::CheckIfEnabled() {
  if (!checkIfEnabled) return;
  const bool usable = checkIfEnabled();
  ShowPrice(usable ? _originalPriceText : "-", usable, usable);
}

void IAPShopButton::AdditionalFreeItemSetup(const FreePackInfo& freePackInfo) {
  _freePackInfo = freePackInfo;
  // Cleared before ShowPrice, which takes the free look from it. Until the countdown ends, the
  // button works only if the pack is also for sale, and a tap then buys it.
  _canBeCollectedForFree = false;
  _timerArea->SetActive(true);
  const bool forSale = freePackInfo.canPurchaseWithCurrency;
  ShowPrice(forSale ? _originalPriceText : freePackInfo.claimButtonText, forSale, forSale);
  // A hidden button begins its countdown when it is shown.
  if (Owner().IsActiveInHierarchy()) _freePackTimerRoutine = Start(FreePackTimer(freePackInfo));
}

void IAPShopButton::RestartFreePackTimer() {
  // Enabling comes here for ordinary products too, and they have no countdown.
  if (!_freePackInfo) return;
  _freePackTimerRoutine.Stop();
  // The copy keeps the argument from referring into the member that the call assigns to.
  AdditionalFreeItemSetup(FreePackInfo(*_freePackInfo));
}

Ref<ScalePulse> IAPShopButton::Pulse() const {
  if (const Ref<ScalePulse> pulse = _buyButton->Owner().Get<ScalePulse>()) return pulse;
  const Ref<ScalePulse> pulse = _buyButton->Owner().Add<ScalePulse>();
  pulse->Setup(kPulseMultiplier, kPulseSeconds, /*startAutomatically=*/false, /*continousPulsing=*/true);
  return pulse;
}

Routine IAPShopButton::FreePackTimer(FreePackInfo freePackInfo) {
  Pulse()->StopPulse();
  // A pulse that was cut off by hiding the button has left it swollen.
  _buyButton->Owner().SetLocalScale(Vec3(1));
  // The end time is worked out once, at the start. The callback may refer to freePackInfo, since
  // the parameter lives in the routine's frame during the wait.
  co_await TimeManager::CountDownTo(
      TimeManager::TimeNow() + freePackInfo.TimeUntilFree(), [this, &freePackInfo](TimeSpan left) {
        _timerText->SetText(freePackInfo.textDuringTimer + (Screen::IsPortrait() ? " " : "\n") +
                            CountdownText(left));
      });
  _canBeCollectedForFree = true;
  _timerText->SetText(freePackInfo.textAfterTimer);
  // A pack that is also for sale keeps the area, to show textAfterTimer.
  _timerArea->SetActive(freePackInfo.canPurchaseWithCurrency);
  ShowPrice(freePackInfo.claimButtonText, /*withIcon=*/false, /*usable=*/true);
  Pulse()->DoPulse();
}

void IAPShopButton::OnClick() {
  // Only FreePackTimer sets the flag, and it starts after _freePackInfo has been filled, so the
  // claim below finds a value there.
  if (!_canBeCollectedForFree) return onClickDel();
  TimeManager::Instance()->UpdateFreePackClaimTime(_freePackInfo->iapId, TimeManager::TimeNow());
  onClickFreeDel();
  // This clears the flag, so the next tap is not a second claim.
  RestartFreePackTimer();
}

void IAPShopButton::OpenItemInfoPopup() {
  const Ref<Popup> popup = _infoButtonPopupOpener->OpenPopup();
  if (popup) popup->Owner().Get<IAPInfoPopup>()->SetItemId(_itemId);
}

Task<> IAPShopButton::GetImageSpriteAsync() {
  return ShowPicture(_image, GameWrapper::Instance()->GetIAPIconAsync(_iapId), "IAP IAP Icon");
}

Task<> IAPShopButton::GetCurrencySpriteAsync(CurrencyIds currency) {
  return ShowPicture(_currencyIcon, GameWrapper::Instance()->GetCurrencyIconAsync(currency),
                     "Shop Currency Icon");
}

Task<> IAPShopButton::GetAdLoadingSpriteAsync() {
  co_await ShowIcon(_currencyIcon, GameWrapper::Instance()->GetAdLoadingIcon());
}

Task<> IAPShopButton::GetAdRewardedSpriteAsync() {
  co_await ShowIcon(_currencyIcon, GameWrapper::Instance()->GetAdRewardedIcon());
}

}  // namespace Pelorix
