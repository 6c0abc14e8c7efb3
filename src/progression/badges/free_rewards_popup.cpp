/*
 * Registers the popup's type and names its four references, the close button and the three reward
 * tiles, for reflection; it adds no behaviour of its own.
 */
#include "progression/badges/free_rewards_popup.h"

#include "duels/screens/reward_item_free_reward.h"
#include "engine/engine.h"
#include "engine/ui/button.h"

namespace Pelorix {

REGISTER_TYPE(FreeRewardsPopup);

void FreeRewardsPopup::Describe(Type<FreeRewardsPopup>& type) {
  type.Field("_closeButton", &FreeRewardsPopup::_closeButton)
      .Field("_rewardItemCoin", &FreeRewardsPopup::_rewardItemCoin)
      .Field("_rewardItemPowerup", &FreeRewardsPopup::_rewardItemPowerup)
      .Field("_rewardItemChest", &FreeRewardsPopup::_rewardItemChest);
}

}  // namespace Pelorix
