#pragma once

#include <string>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/reflect/type.h"
#include "gamedata/ids/menu_ids.h"
#include "gamedata/ids/progression_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

// A task for one day: make a progression counter grow by `ProgressionCap`.
struct DailyQuest {
  static void Describe(Type<DailyQuest>& type);

  std::string Id;
  // "{x}" stands for the cap.
  std::string Description;
  RewardIds RewardId{};
  ProgressionIds progressionId{};
  int ProgressionCap = 0;
  MenuIds GoMenu = MenuIds::Main;
  // Its place on the page, which the draw writes.
  int Sort = 0;
};

// The pool that each day's quests are drawn from, and the rewards for finishing all of them.
class DailyQuestsConfigScriptable : public Asset {
 public:
  static void Describe(Type<DailyQuestsConfigScriptable>& type);

  RewardIds GetBigReward(int nthDailyReward) const;

  int ResetTimerInMinutes = 1440;
  int NumberOfDailyQuests = 4;
  // Used in turn, one for each that is claimed.
  std::vector<RewardIds> BigRewards;
  std::vector<DailyQuest> DailyQuests;
};

}  // namespace Pelorix
