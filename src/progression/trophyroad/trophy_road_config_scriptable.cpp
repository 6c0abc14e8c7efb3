/*
 * Describes the steps of the trophy road to the reflection system, and sorts and searches them.
 * Lookups go by id or by trophy count. The searches by trophy count scan the whole list, so they
 * find the right steps even if it is unsorted, but a range comes back in list order.
 * TryGetNextRewardInfo points into `rewardInfos`, so its result must not be kept across a sort or
 * a change of the list.
 */
#include "progression/trophyroad/trophy_road_config_scriptable.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"
#include "services/analytics/analytics_manager_meta.h"

namespace Pelorix {

REGISTER_TYPE(TrophyRoadConfigScriptable);

void TrophyRoadRewardInfo::Describe(Type<TrophyRoadRewardInfo>& type) {
  type.Field("id", &TrophyRoadRewardInfo::id)
      .Field("rewardType", &TrophyRoadRewardInfo::rewardType)
      .Field("rewardIconAssetReference", &TrophyRoadRewardInfo::rewardIconAssetReference)
      .Field("rewardText", &TrophyRoadRewardInfo::rewardText)
      .Field("requiredTrophies", &TrophyRoadRewardInfo::requiredTrophies)
      .Field("rewardId", &TrophyRoadRewardInfo::rewardId)
      .Field("stageId", &TrophyRoadRewardInfo::stageId)
      .Field("gameModeId", &TrophyRoadRewardInfo::gameModeId)
      .Field("autoClaim", &TrophyRoadRewardInfo::autoClaim);
}

int TrophyRoadRewardInfo::CompareItems(const TrophyRoadRewardInfo& a, const TrophyRoadRewardInfo& b) {
  // Comparing instead of subtracting cannot overflow. For 100 and 300 this is 0 - 1, so -1.
  return (a.requiredTrophies > b.requiredTrophies) - (a.requiredTrophies < b.requiredTrophies);
}

std::string TrophyRoadRewardInfo::RewardToString() const {
  const std::string delimiter = AnalyticsManagerMeta::valueDelim;
  switch (rewardType) {
    case TrophyRoadRewardType::NormalReward:
      return "Reward" + delimiter + EnumName(rewardId);
    case TrophyRoadRewardType::UnlockStage:
      return "Stage" + delimiter + ToText(stageId);
    case TrophyRoadRewardType::UnlockGameMode:
      return "GameMode" + delimiter + EnumName(gameModeId);
  }
  // Reached only by a value outside the three cases.
  return EnumName(rewardType);
}

void TrophyRoadConfigScriptable::Describe(Type<TrophyRoadConfigScriptable>& type) {
  type.Field("rewardInfos", &TrophyRoadConfigScriptable::rewardInfos);
}

void TrophyRoadConfigScriptable::SortByTrophies() {
  // Stable, so steps with equal requirements keep their order from the config. The test must be `<
  // 0`, as a sort needs equal steps to compare false.
  std::ranges::stable_sort(
      rewardInfos, [](const auto& a, const auto& b) { return TrophyRoadRewardInfo::CompareItems(a, b) < 0; });
}

const TrophyRoadRewardInfo* TrophyRoadConfigScriptable::TryGetRewardInfo(int id) const {
  return FindEntry(rewardInfos, &TrophyRoadRewardInfo::id, id);
}

const SpriteReference* TrophyRoadConfigScriptable::TryGetRewardIconAssetReference(int id) const {
  return FieldOf(TryGetRewardInfo(id), &TrophyRoadRewardInfo::rewardIconAssetReference);
}

const TrophyRoadRewardInfo* TrophyRoadConfigScriptable::TryGetNextRewardInfo(int unlockedTrophyCount) const {
  const TrophyRoadRewardInfo* next = nullptr;
  for (const TrophyRoadRewardInfo& step : rewardInfos) {
    // A step at exactly this count is already reached. With steps at 100, 200 and 300, a count of
    // 200 gives the step at 300, and a count of 300 gives null.
    if (step.requiredTrophies <= unlockedTrophyCount) continue;
    if (!next || step.requiredTrophies < next->requiredTrophies) next = &step;
  }
  return next;
}

std::vector<TrophyRoadRewardInfo> TrophyRoadConfigScriptable::GetRewardsBetweenTrophyCounts(
    int bottomLimitExclusive, int topLimitInclusive) const {
  std::vector<TrophyRoadRewardInfo> steps;
  for (const TrophyRoadRewardInfo& step : rewardInfos) {
    // Leaving out the lower end keeps adjoining ranges from sharing a step: one at 100 is in 0 to
    // 100, but not in 100 to 250. For the same reason a step that requires 0 is not in a range
    // from 0.
    if (step.requiredTrophies > bottomLimitExclusive && step.requiredTrophies <= topLimitInclusive)
      steps.push_back(step);
  }
  return steps;
}

}  // namespace Pelorix
