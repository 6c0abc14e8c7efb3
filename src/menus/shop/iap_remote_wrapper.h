#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "framework/remoteconfig/remote_wrapper.h"

namespace Pelorix {

// A PurchasePayout as the remote configuration writes it.
struct RemoteConfigInAppPurchasePayout {
  static void Describe(Type<RemoteConfigInAppPurchasePayout>& type);

  std::string ToString() const;

  int payoutId = 0;
  std::string subtype;
  double value = 0;
};

// A Purchase as the remote configuration writes it.
struct RemoteConfigInAppPurchase {
  static void Describe(Type<RemoteConfigInAppPurchase>& type);

  // Only 1 puts the entry on sale.
  int enabled = 0;
  std::string iapId;
  double price = 0;
  // A CurrencyIds value.
  int currencyId = 0;
  std::vector<RemoteConfigInAppPurchasePayout> payouts;
};

// Reads the shop's catalogue from the remote values. An entry that cannot be read, or that has a price or a
// payout that is not a number from 0 to 9,999,999, or a currency that the game does not know, costs only
// itself. Of two entries of one product, whatever the case of their ids, only the first is sold.
class IAPRemoteWrapper : public RemoteWrapper {
 public:
  // The empty text under this key closes the shop.
  static constexpr const char* IAP_SETTINGS_REMOTE_KEY = "settings_iap";
  static constexpr const char* IAP_PREFIX_REMOTE_KEY = "iap_";

  static inline Event<const std::vector<RemoteConfigInAppPurchase>&> OnRemoteConfigInAppPurchasesLoaded;

  // The first entry with exactly this id, or null.
  const RemoteConfigInAppPurchase* GetIap(const std::string& id) const;

 private:
  void LoadRemotes() override;

  std::vector<RemoteConfigInAppPurchase> _loadedIAPs;
};

}  // namespace Pelorix
