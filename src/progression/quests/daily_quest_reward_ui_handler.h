#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

class Image;
class Text;

// Shows what a quest pays: the first of its coins, gems and energy.
class DailyQuestRewardUIHandler : public Component {
 public:
  static void Describe(Type<DailyQuestRewardUIHandler>& type);

  void Setup(RewardIds reward);

 private:
  Task<> LoadIcon(CurrencyIds id);

  Ref<Image> _rewardIcon;
  Ref<Text> _text;
};

}  // namespace Pelorix
