#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class RewardItemFreeReward;

// Three free rewards side by side. Each tile does its own claiming, as often as it is asked, so this is
// offered in debug views only.
class FreeRewardsPopup : public Component {
 public:
  static void Describe(Type<FreeRewardsPopup>& type);

 private:
  Ref<Button> _closeButton;
  Ref<RewardItemFreeReward> _rewardItemCoin;
  Ref<RewardItemFreeReward> _rewardItemPowerup;
  Ref<RewardItemFreeReward> _rewardItemChest;
};

}  // namespace Pelorix
