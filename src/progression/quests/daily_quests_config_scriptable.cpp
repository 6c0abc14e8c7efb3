/*
 * Describes the daily quest pool and its settings to the reflection system, and picks the big
 * reward for a given turn.
 */
#include "progression/quests/daily_quests_config_scriptable.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(DailyQuestsConfigScriptable);

void DailyQuest::Describe(Type<DailyQuest>& type) {
  type.Field("Id", &DailyQuest::Id)
      .Field("Description", &DailyQuest::Description)
      .Field("RewardId", &DailyQuest::RewardId)
      .Field("progressionId", &DailyQuest::progressionId)
      .Field("ProgressionCap", &DailyQuest::ProgressionCap)
      .Field("GoMenu", &DailyQuest::GoMenu)
      .Field("Sort", &DailyQuest::Sort);
}

void DailyQuestsConfigScriptable::Describe(Type<DailyQuestsConfigScriptable>& type) {
  type.Field("ResetTimerInMinutes", &DailyQuestsConfigScriptable::ResetTimerInMinutes)
      .Field("NumberOfDailyQuests", &DailyQuestsConfigScriptable::NumberOfDailyQuests)
      .Field("BigRewards", &DailyQuestsConfigScriptable::BigRewards)
      .Field("DailyQuests", &DailyQuestsConfigScriptable::DailyQuests);
}

// The list wraps around: with three rewards, turns 0, 1 and 2 take them in order and turn 4 gives
// 4 % 3 = 1, the second. A negative turn counts as 0, since its remainder would be negative and
// `at` would throw.
RewardIds DailyQuestsConfigScriptable::GetBigReward(int nthDailyReward) const {
  // Has to come first, because a remainder by a count of zero is undefined.
  if (BigRewards.empty()) return RewardIds::DailyMissionBigReward1;
  return BigRewards.at(std::max(0, nthDailyReward) % Count(BigRewards));
}

}  // namespace Pelorix
