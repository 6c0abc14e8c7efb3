#pragma once

#include <string>
#include <vector>

#include "framework/bootstrap/generic_manager.h"
#include "menus/shop/purchase.h"

namespace Pelorix {

class IAPRemoteWrapper;
struct RemoteConfigInAppPurchase;

NAMED_ENUM(IAPFailReason, Generic = 0, PurchaseNotFound = 2);

// Owns the catalogue and takes the price of a purchase, all within the call to Buy. It grants nothing: the
// scene's ShopManager does that when it hears of the success.
class IapManager : public GenericManager<IapManager> {
 public:
  // Purchase, from, fromId.
  using PurchaseEvent = Event<Shared<Purchase>, std::string, std::string>;
  // Purchase, error, error code, from, fromId.
  using FailureEvent = Event<Shared<Purchase>, std::string, std::string, std::string, std::string>;

  // The catalogue is there.
  static inline Event<> OnInitializeCompleted;
  static inline PurchaseEvent OnInAppPurchaseProcessStarted;
  // After all else that a success raises.
  static inline Event<Shared<Purchase>> OnInAppPurchaseProcessSuccess;
  // An id named no purchase, so the event has none.
  static inline FailureEvent OnInAppPurchaseProcessFailed;
  static inline PurchaseEvent OnInAppPurchaseSuccess;
  static inline FailureEvent OnInAppPurchaseFailed;
  static inline Event<> OnInAppPurchaseProcessWithVideoStarted;
  static inline Event<> OnInAppPurchaseProcessWithVideoSuccess;
  static inline Event<> OnInAppPurchaseProcessWithVideoFailed;
  static inline Event<PurchasePayout> OnInAppPurchasePayoutUnlocked;

  static inline bool StoreIsInitialized = false;

  std::vector<Shared<Purchase>>& Purchases() { return _purchases; }
  // Ignores case; empty when there is none.
  Shared<Purchase> GetPurchase(const std::string& id) const;

  // `ignoreSoftCurrencyCost` waives the price.
  void Buy(const Shared<Purchase>& purchase, bool ignoreSoftCurrencyCost, const std::string& from,
           const std::string& fromId);
  void Buy(const std::string& id, bool ignoreSoftCurrencyCost, const std::string& from,
           const std::string& fromId);
  void PurchaseSuccess(Shared<Purchase> purchase);
  void PurchaseFailed(Shared<Purchase> purchase, const std::string& error);

 private:
  Routine InitializeManager() override;
  void OnRemoteConfigInAppPurchasesLoaded(const std::vector<RemoteConfigInAppPurchase>& entries);
  void OnRewardedAdDisplaySuccess();
  void OnRewardedAdDisplayCancelled() { FailAwaitedAd("Ad not completed"); }
  void OnRewardedAdDisplayFailed() { FailAwaitedAd("Rewarded ad failed"); }
  void FailAwaitedAd(const std::string& error);

  Shared<IAPRemoteWrapper> _remoteWrapper;
  std::vector<Shared<Purchase>> _purchases;
  // The purchase that a running ad pays for. Without an ad network there never is one.
  Shared<Purchase> _awaitingAd;
};

}  // namespace Pelorix
