/*
 * Turns the purchase events into a granted reward and a chain of popups. A start opens the waiting
 * popup, and a success or a failure closes it after a delay and opens the popup for that result.
 * Granting happens at once in the event handler, while the routines only show what came of it.
 * They share _popupWaiting, which is emptied whenever its popup is destroyed.
 */
#include "menus/shop/shop_manager.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/amounts.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "menus/shop/iap_failed_popup.h"
#include "menus/shop/iap_manager.h"
#include "progression/metapopups/show_rewards.h"

namespace Pelorix {
namespace {

// The last reward payout that exists, with all the currency payouts added to it.
Shared<RewardConfigScriptable> RewardOf(const Purchase& purchase) {
  // A purchase of currencies alone has no named reward, so they are added to this blank one.
  auto reward = MakeShared<RewardConfigScriptable>();
  for (const PurchasePayout& payout : purchase.Payouts) {
    if (const auto named = payout.Reward()) reward = named;
  }
  // A second pass, because a named reward replaces the one before it. In a single pass, 50 gems
  // listed ahead of a pack would be added to the blank reward and lost with it.
  for (const PurchasePayout& payout : purchase.Payouts) {
    const IAPPayout kind = payout.Currency();
    if (kind == IAPPayout::Coin) reward->coins = HeldSum(reward->coins, payout.Amount());
    if (kind == IAPPayout::Gem) reward->gems = HeldSum(reward->gems, payout.Amount());
    if (kind == IAPPayout::Energy) reward->energy = HeldSum(reward->energy, payout.Amount());
  }
  return reward;
}

void PlayQueuedVisuals(ParticleShowerIds shower) {
  CurrencyManager::Instance()->DequeueVisuals(shower, /*justTheFirst=*/false);
}

// No particles bring a price to the currency bar.
void ShowPricePaid(CurrencyIds currency) {
  PlayQueuedVisuals(ParticleShowerIds::Gems);
  if (currency == CurrencyIds::Coin) PlayQueuedVisuals(ParticleShowerIds::Coins);
  if (currency == CurrencyIds::Energy) PlayQueuedVisuals(ParticleShowerIds::Energy);
}

}  // namespace

REGISTER_TYPE(ShopManager);

void ShopManager::Describe(Type<ShopManager>& type) {
  type.Field("_iapRewardPopupOpener", &ShopManager::_iapRewardPopupOpener)
      .Field("_iapSuccessPopupOpener", &ShopManager::_iapSuccessPopupOpener)
      .Field("_iapFailedPopupOpener", &ShopManager::_iapFailedPopupOpener)
      .Field("_iapWaitingPopupOpener", &ShopManager::_iapWaitingPopupOpener)
      .Field("_waitingTime", &ShopManager::_waitingTime)
      .Field("_waitForPreviousPopupClose", &ShopManager::_waitForPreviousPopupClose);
}

void ShopManager::Enabling() {
  ListenWhileEnabled(IapManager::OnInAppPurchaseProcessStarted, &ShopManager::OnStartPurchase);
  ListenWhileEnabled(IapManager::OnInAppPurchaseSuccess, &ShopManager::OnPurchaseSuccess);
  ListenWhileEnabled(IapManager::OnInAppPurchaseFailed, &ShopManager::OnPurchaseFailed);
}

// The waiting popup has no button, and outlives the scene whose routine would close it.
void ShopManager::Disabling() {
  // The member is emptied as well, so a routine that is still waiting does not destroy the popup a
  // second time.
  if (_popupWaiting && !Application::IsQuitting()) std::exchange(_popupWaiting, {})->Destroy();
}

void ShopManager::OnStartPurchase() {
  // A second start keeps the popup that is already open, as the member can hold only one to close.
  if (!_popupWaiting) _popupWaiting = _iapWaitingPopupOpener->OpenPopup();
}

void ShopManager::OnPurchaseSuccess(const Shared<Purchase>& purchase, const std::string& /*from*/,
                                    const std::string& /*fromId*/) {
  // Comes before the grant, so visuals that the grant queues are not played together with those of
  // the price.
  ShowPricePaid(purchase->CurrencyType());
  const Shared<RewardConfigScriptable> reward = RewardOf(*purchase);
  // The rewards are given while the argument is built, before the routine exists. If the routine
  // is cut off, the player misses the popups but not the goods.
  Start(
      ShowRewardPopup({reward, InventoryManager::Instance()->GiveRewards(reward, "IAP", "PurchaseSuccess")}));
}

void ShopManager::OnPurchaseFailed(const Shared<Purchase>& /*purchase*/, const std::string& error,
                                   const std::string& /*errorCode*/, const std::string& /*from*/,
                                   const std::string& /*fromId*/) {
  Start(ShowFailPopup(error));
}

Routine ShopManager::RemovePopupWaiting(float waitSeconds) {
  // Without a waiting popup there is no delay either, and the result is shown at once.
  if (!_popupWaiting) co_return;
  if (waitSeconds > 0) co_await RealSeconds(waitSeconds);
  // Checked again, because Disabling or another routine may have closed the popup during the wait.
  if (_popupWaiting) std::exchange(_popupWaiting, {})->Destroy();
}

Routine ShopManager::ShowRewardPopup(Delivery delivery) {
  co_await RemovePopupWaiting(_waitingTime);
  const Ref<Popup> success = _iapSuccessPopupOpener->OpenPopup();
  if (success && _waitForPreviousPopupClose) {
    // Captures copies and not this, so the button does not depend on the manager still being
    // there.
    success->PositiveButtonAction = [success, opener = _iapRewardPopupOpener, delivery] {
      success->Destroy();
      OpenRewardPopup(opener, delivery);
    };
    co_return;
  }
  // If no success popup opened, both modes end up here and the reward is still shown.
  if (success) {
    success->PositiveButtonAction = [success] {
      // In this mode the reward popup does not wait for the button; the button plays the queued
      // gem visuals and closes the success popup.
      PlayQueuedVisuals(ParticleShowerIds::Gems);
      success->Destroy();
    };
  }
  OpenRewardPopup(_iapRewardPopupOpener, delivery);
}

Task<> ShopManager::OpenRewardPopup(Ref<PopupOpener> opener, Delivery delivery) {
  // The namespace is spelled out because the member of the same name hides the free function.
  co_await ShowRewards(Pelorix::OpenRewardPopup(opener, delivery.reward), delivery.reward,
                       delivery.openedPacks);
}

// The error is taken by value, since the routine uses it only after the wait.
Routine ShopManager::ShowFailPopup(std::string error) {
  co_await RemovePopupWaiting(_waitingTime);
  const Ref<Popup> failed = _iapFailedPopupOpener->OpenPopup();
  if (!failed) co_return;
  failed->PositiveButtonAction = [failed] { failed->Destroy(); };
  OpenPurchaseFailedPopup(failed, error);
}

void ShopManager::OpenPurchaseFailedPopup(const Ref<Popup>& popup, const std::string& error) {
  // The object of the failed popup must carry an IAPFailedPopup.
  popup->Owner().Get<IAPFailedPopup>()->SetFailedReason(error);
}

}  // namespace Pelorix
