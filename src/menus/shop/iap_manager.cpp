/*
 * Turns the remote catalogue into purchases and carries a Buy through to success or failure,
 * telling the rest of the game by static events. Buying by id looks the purchase up and hands it
 * to the other Buy, which announces the start, takes the price and ends in PurchaseSuccess or
 * PurchaseFailed. The ad callbacks act only while _awaitingAd holds a purchase, and both endings
 * clear it.
 */
#include "menus/shop/iap_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/remoteconfig/remote_manager.h"
#include "framework/savegame/save_game_manager.h"
#include "gamedata/amounts.h"
#include "gamedata/currencies/currency_manager.h"
#include "menus/ads/ads_manager.h"
#include "menus/shop/iap_remote_wrapper.h"

namespace Pelorix {
namespace {

constexpr const char* kSource = "IAP";

// A missing ads manager counts as no ad.
bool IsAdAvailable() { return AdsManager::Instance() && AdsManager::Instance()->IsRewardedAdAvailable(""); }

bool TakePrice(const Purchase& purchase) {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  const int change = HeldDifference(0, purchase.PriceInt());
  // Asked before the change, so a refusal leaves the balance as it was.
  if (!wallet->CanChangeCurrencyAmount(purchase.CurrencyType(), change)) return false;
  wallet->ChangeCurrencyAmount(purchase.CurrencyType(), change, kSource, "SoftCurrencyPurchase");
  return true;
}

Shared<Purchase> ToPurchase(const RemoteConfigInAppPurchase& entry) {
  std::vector<PurchasePayout> payouts;
  for (const auto& payout : entry.payouts) payouts.push_back({payout.payoutId, payout.subtype, payout.value});
  return MakeShared<Purchase>(entry.iapId, entry.price, static_cast<CurrencyIds>(entry.currencyId),
                              std::move(payouts));
}

}  // namespace

REGISTER_TYPE(IapManager);

Routine IapManager::InitializeManager() {
  co_await UntilInitialized<RemoteManager, SaveGameManager>();
  co_await Until([] { return RemoteManager::dataFetched; });
  // The listeners are in place before the wrapper is initialized, so a catalogue loaded during
  // that step is not missed.
  Listen(IAPRemoteWrapper::OnRemoteConfigInAppPurchasesLoaded,
         &IapManager::OnRemoteConfigInAppPurchasesLoaded);
  Listen(AdsManager::OnRewardedAdDisplaySuccess, &IapManager::OnRewardedAdDisplaySuccess);
  Listen(AdsManager::OnRewardedAdDisplayCancelled, &IapManager::OnRewardedAdDisplayCancelled);
  Listen(AdsManager::OnRewardedAdDisplayFailed, &IapManager::OnRewardedAdDisplayFailed);
  _remoteWrapper = MakeShared<IAPRemoteWrapper>();
  co_await _remoteWrapper->Initialize();
  EndInitialization();
}

void IapManager::OnRemoteConfigInAppPurchasesLoaded(const std::vector<RemoteConfigInAppPurchase>& entries) {
  // Each load replaces the whole catalogue. A purchase still held elsewhere lives on but is no
  // longer found by its id.
  _purchases.clear();
  for (const RemoteConfigInAppPurchase& entry : entries) _purchases.push_back(ToPurchase(entry));
  // Set before the event, so that its listeners already see the store as ready.
  StoreIsInitialized = true;
  OnInitializeCompleted.Raise();
}

Shared<Purchase> IapManager::GetPurchase(const std::string& id) const {
  // Both sides are lowered for the comparison: "Coins1" finds "coins1".
  const auto found = std::ranges::find(
      _purchases, ToLower(id), [](const Shared<Purchase>& purchase) { return ToLower(purchase->Id); });
  return found == _purchases.end() ? Shared<Purchase>() : *found;
}

void IapManager::Buy(const std::string& id, bool ignoreSoftCurrencyCost, const std::string& from,
                     const std::string& fromId) {
  if (const Shared<Purchase> purchase = GetPurchase(id)) {
    return Buy(purchase, ignoreSoftCurrencyCost, from, fromId);
  }
  // Nothing was started, so neither the start event nor PurchaseFailed is raised.
  OnInAppPurchaseProcessFailed.Raise({}, "Purchase Not Found", EnumName(IAPFailReason::PurchaseNotFound),
                                     kSource, "Null");
}

void IapManager::Buy(const Shared<Purchase>& purchase, bool ignoreSoftCurrencyCost, const std::string& from,
                     const std::string& fromId) {
  const CurrencyIds currency = purchase->CurrencyType();
  // Checked before the start is announced, so this failure has no start event before it. A waived
  // price needs no ad.
  if (currency == CurrencyIds::RewardedVideo && !ignoreSoftCurrencyCost && !IsAdAvailable()) {
    _awaitingAd = {};
    return OnInAppPurchaseProcessWithVideoFailed.Raise();
  }
  OnInAppPurchaseProcessStarted.Raise(purchase, from, fromId);
  // Comes before the checks on currency, so a waived purchase in Hard succeeds where a paid one is
  // turned down below.
  if (ignoreSoftCurrencyCost) return PurchaseSuccess(purchase);
  if (currency == CurrencyIds::Hard) return PurchaseFailed(purchase, "Store not available");
  if (!TakePrice(*purchase)) return PurchaseFailed(purchase, "Not enough currency");
  PurchaseSuccess(purchase);
}

// Taken by value because callers pass _awaitingAd itself. A reference to it would be empty after
// the reset below, and the last event would carry no purchase.
void IapManager::PurchaseSuccess(Shared<Purchase> purchase) {
  if (!purchase) return;
  for (const PurchasePayout& payout : purchase->Payouts) OnInAppPurchasePayoutUnlocked.Raise(payout);
  OnInAppPurchaseSuccess.Raise(purchase, kSource, purchase->Id);
  // Cleared before the last event, so its listeners find no ad pending.
  _awaitingAd = {};
  OnInAppPurchaseProcessSuccess.Raise(purchase);
}

void IapManager::PurchaseFailed(Shared<Purchase> purchase, const std::string& error) {
  if (!purchase) return;
  // The member decides which event tells of the failure, so it is cleared only afterwards. The
  // error text goes out only without a pending ad.
  if (_awaitingAd) {
    OnInAppPurchaseProcessWithVideoFailed.Raise();
  } else {
    OnInAppPurchaseFailed.Raise(purchase, error, EnumName(IAPFailReason::Generic), kSource, kSource);
  }
  _awaitingAd = {};
}

void IapManager::OnRewardedAdDisplaySuccess() {
  // An ad shown for something other than a purchase ends here too, and must unlock nothing.
  if (!_awaitingAd) return;
  OnInAppPurchaseProcessWithVideoSuccess.Raise();
  PurchaseSuccess(_awaitingAd);
}

void IapManager::FailAwaitedAd(const std::string& error) {
  if (!_awaitingAd) return;
  OnInAppPurchaseProcessWithVideoFailed.Raise();
  PurchaseFailed(_awaitingAd, error);
}

}  // namespace Pelorix
