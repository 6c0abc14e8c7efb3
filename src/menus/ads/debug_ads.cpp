/*
 * Lets debug buttons open the reward popups directly, without an ad. Each of these handlers passes
 * straight to the IntegrationManager instance, which must exist by the time a button is tapped.
 */
#include "menus/ads/debug_ads.h"

#include "duels/playsequence/integration_manager.h"
#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(DebugAds);

void DebugAds::Describe(Type<DebugAds>& type) {
  // Buttons in content refer to these handlers by the quoted names, so a name must stay the same
  // when its method is renamed. The first two are bound to empty bodies and do nothing when
  // tapped.
  type.Action("ShowInterstitialAd", &DebugAds::ShowInterstitialAd)
      .Action("ShowRewardedAd", &DebugAds::ShowRewardedAd)
      .Action("ShowBonusSpinner", &DebugAds::ShowBonusSpinner)
      .Action("ShowMysteryGift", &DebugAds::ShowMysteryGift)
      .Action("ShowExtraChest", &DebugAds::ShowExtraChest)
      .Action("ShowTrophyBoost", &DebugAds::ShowTrophyBoost)
      .Action("ShowFreeRewards", &DebugAds::ShowFreeRewards);
}

void DebugAds::ShowBonusSpinner() { IntegrationManager::Instance()->ShowSpinTheWheel(); }

void DebugAds::ShowMysteryGift() { IntegrationManager::Instance()->ShowMysteryGift(); }

void DebugAds::ShowExtraChest() { IntegrationManager::Instance()->ShowExtraChest(); }

void DebugAds::ShowTrophyBoost() { IntegrationManager::Instance()->ShowTrophyBoost(); }
void DebugAds::ShowFreeRewards() { IntegrationManager::Instance()->ShowFreeRewards(); }

}  // namespace Pelorix
