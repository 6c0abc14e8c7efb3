#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

class RewardConfigScriptable;
class Text;

// A tile that gives its reward for nothing, as often as it is asked: bind ClaimReward in debug views only.
// The PopupOpener on its object opens the reward popup.
class RewardItemFreeReward : public Component {
 public:
  static void Describe(Type<RewardItemFreeReward>& type);

  Task<> ClaimReward();
  // Shows the `timeLeft` seconds from now on the label, by the game's clock, then refreshes.
  Routine TimeLeftTimer(double timeLeft);
  void RefreshContent() {}

 private:
  void Enabling() override;
  void Disabling() override;

  RewardIds _rewardId{};
  Shared<RewardConfigScriptable> _rewardConfig;
  bool _claimingReward = false;
  Ref<Text> _remainingTimeTimerLabel;
};

}  // namespace Pelorix
