/*
 * Builds a sample purchase entry on a click; it is local and ends with the handler, so nothing is
 * sold.
 */
#include "menus/shop/debug_test_iap.h"

#include "engine/engine.h"
#include "gamedata/ids/currency_ids.h"
#include "menus/shop/iap_remote_wrapper.h"

namespace Pelorix {

REGISTER_TYPE(DebugTestIAP);

void DebugTestIAP::Describe(Type<DebugTestIAP>& type) { type.Action("OnClick", &DebugTestIAP::OnClick); }

void DebugTestIAP::OnClick() {
  // The attribute prevents a warning about an unread variable.
  [[maybe_unused]] const RemoteConfigInAppPurchase example{
      .iapId = "rewardedcoins1",
      .price = 1,
      .currencyId = static_cast<int>(CurrencyIds::RewardedVideo),
      .payouts = {{.subtype = "Coin", .value = 10}},
  };
}

}  // namespace Pelorix
