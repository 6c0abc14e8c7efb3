#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/reflect/asset.h"
#include "gamedata/ids/iap_ids.h"
#include "menus/ads/rewarded_ad_placement.h"
#include "menus/shop/shop_ui_handler.h"

namespace Pelorix {

// The shop's products that can be had for nothing after a wait.
class FreePackConfigScriptable : public Asset {
 public:
  struct FreePackInfo {
    static void Describe(Type<FreePackInfo>& type);

    // Ready at 0 or less, as one is that was never claimed.
    TimeSpan TimeUntilFree() const;

    IAPIds iapId{};
    int waitTimeMinutes = 0;
    // Whether it can be bought at its price during the wait.
    bool canPurchaseWithCurrency = false;
    bool canPurchaseWithRewardedAd = false;
    RewardedAdPlacement rewardedAdPlacement{};
    std::string claimButtonText;
    std::string textDuringTimer;
    std::string textAfterTimer;
    // What the navigation bar says once it is ready, and where the shop then opens.
    std::string notificationText;
    ShopUIHandler::Tabs notificationShopTab{};
  };

  static void Describe(Type<FreePackConfigScriptable>& type);

  // Null for a product that is never free.
  const FreePackInfo* TryGetFreePackInfo(IAPIds iapId) const;

  std::vector<FreePackInfo> freePacks;
};

}  // namespace Pelorix
