/*
 * Lists the free pack fields for reflection and answers two questions: how long a pack still has
 * to wait, and which entry belongs to a product. BadgeManager uses the first to find a ready pack
 * and the second to fetch its text and shop tab.
 */
#include "progression/badges/free_pack_config_scriptable.h"

#include <algorithm>

#include "engine/engine.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {

REGISTER_TYPE(FreePackConfigScriptable);

void FreePackConfigScriptable::FreePackInfo::Describe(Type<FreePackInfo>& type) {
  type.Field("iapId", &FreePackInfo::iapId)
      .Field("waitTimeMinutes", &FreePackInfo::waitTimeMinutes)
      .Field("canPurchaseWithCurrency", &FreePackInfo::canPurchaseWithCurrency)
      .Field("canPurchaseWithRewardedAd", &FreePackInfo::canPurchaseWithRewardedAd)
      .Field("rewardedAdPlacement", &FreePackInfo::rewardedAdPlacement)
      .Field("claimButtonText", &FreePackInfo::claimButtonText)
      .Field("textDuringTimer", &FreePackInfo::textDuringTimer)
      .Field("textAfterTimer", &FreePackInfo::textAfterTimer)
      .Field("notificationText", &FreePackInfo::notificationText)
      .Field("notificationShopTab", &FreePackInfo::notificationShopTab);
}

TimeSpan FreePackConfigScriptable::FreePackInfo::TimeUntilFree() const {
  const DateTime lastClaim = TimeManager::Instance()->GetPreviousFreePackClaimTime(iapId);
  // Worked out anew on each call. With a wait of 60 minutes and a claim at 12:00, this gives 15
  // minutes at 12:45 and minus 10 minutes at 13:10.
  return lastClaim + TimeSpan::FromMinutes(waitTimeMinutes) - TimeManager::TimeNow();
}

void FreePackConfigScriptable::Describe(Type<FreePackConfigScriptable>& type) {
  type.Field("freePacks", &FreePackConfigScriptable::freePacks);
}

const FreePackConfigScriptable::FreePackInfo* FreePackConfigScriptable::TryGetFreePackInfo(
    IAPIds iapId) const {
  const auto found = std::ranges::find(freePacks, iapId, &FreePackInfo::iapId);
  // Points into freePacks, so it holds only while that list is unchanged. Of two entries with one
  // id, the first is found.
  return found == freePacks.end() ? nullptr : &*found;
}

}  // namespace Pelorix
