#pragma once

#include "progression/metapopups/prize_popup.h"

namespace Pelorix {

// Offers a bonus chest, which is always the same one.
class ExtraChestPopup : public PrizePopup {
 public:
  static void Describe(Type<ExtraChestPopup>& type);

  Task<> ClaimReward();

 private:
  void Enabling() override;

  Shared<RewardConfigScriptable> _rewardConfig;
};

}  // namespace Pelorix
