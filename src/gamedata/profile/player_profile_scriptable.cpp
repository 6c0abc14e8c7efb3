/*
 * Gives the requirement and the reward of a player level or stage. An index inside the authored
 * table gives that row; one outside gives nothing or, when the table is marked infinite, a row
 * computed by formula with a reward from a repeating list. The getters of a single number or
 * reward go through the same row look-up and turn a missing row into -1 or None.
 */
#include "gamedata/profile/player_profile_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/amounts.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {
namespace {

// What level or stage `index` takes beyond the end of an infinite table.
int InfiniteRequirement(int index) { return HeldToInt(100.0 * index * index); }

// Repeats the list by the index itself, not by the distance past the table: with 3 rewards, index
// 10 gives entry 1, however long the table is. The abs covers a negative index, as -4 % 3 is -1
// and gives entry 1 too.
RewardIds InfiniteReward(const std::vector<RewardIds>& rewards, int index) {
  // The remainder below would divide by zero for an empty list.
  if (rewards.empty()) return RewardIds::None;
  return rewards.at(std::abs(index % Count(rewards)));
}

}  // namespace

REGISTER_TYPE(PlayerProfileScriptable);

void PlayerProfileScriptable::LevelRewardData::Describe(Type<LevelRewardData>& type) {
  type.Field("xpToReach", &LevelRewardData::xpToReach).Field("rewardId", &LevelRewardData::rewardId);
}

void PlayerProfileScriptable::StageRewardData::Describe(Type<StageRewardData>& type) {
  type.Field("trophiesToReach", &StageRewardData::trophiesToReach)
      .Field("rewardId", &StageRewardData::rewardId);
}

void PlayerProfileScriptable::Describe(Type<PlayerProfileScriptable>& type) {
  type.Field("levelsInUse", &PlayerProfileScriptable::levelsInUse)
      .Field("levels", &PlayerProfileScriptable::levels)
      .Field("infiniteRewards", &PlayerProfileScriptable::infiniteRewards)
      .Field("infiniteLeveling", &PlayerProfileScriptable::infiniteLeveling)
      .Field("stagesInUse", &PlayerProfileScriptable::stagesInUse)
      .Field("trophiesInUse", &PlayerProfileScriptable::trophiesInUse)
      .Field("minTrophies", &PlayerProfileScriptable::minTrophies)
      .Field("maxTrophies", &PlayerProfileScriptable::maxTrophies)
      .Field("starsInUse", &PlayerProfileScriptable::starsInUse)
      .Field("minStars", &PlayerProfileScriptable::minStars)
      .Field("maxStars", &PlayerProfileScriptable::maxStars)
      .Field("selectableStages", &PlayerProfileScriptable::selectableStages)
      .Field("stages", &PlayerProfileScriptable::stages)
      .Field("infiniteStageRewards", &PlayerProfileScriptable::infiniteStageRewards)
      .Field("infiniteStages", &PlayerProfileScriptable::infiniteStages);
}

// Returned by value, since a row past the table is built on the spot and has no element to point
// to.
std::optional<PlayerProfileScriptable::LevelRewardData> PlayerProfileScriptable::GetCurrentLevelRewardData(
    int level) const {
  if (const LevelRewardData* row = EntryAt(levels, level)) return *row;
  if (!infiniteLeveling) return std::nullopt;
  // Level 20 beyond the table takes 100.0 * 20 * 20 = 40000. The 100.0 makes the product a double,
  // so a high level cannot overflow an int in the multiplication.
  return LevelRewardData{InfiniteRequirement(level), InfiniteReward(infiniteRewards, level)};
}

// Test for -1 before comparing: an experience of 0 is already above it and would look like a level
// reached.
int PlayerProfileScriptable::GetXpToReach(int level) const {
  const auto row = GetCurrentLevelRewardData(level);
  return row ? row->xpToReach : -1;
}

// None has several sources: no row, a row without a reward, or an empty infiniteRewards list.
RewardIds PlayerProfileScriptable::GetLevelReward(int level) const {
  const auto row = GetCurrentLevelRewardData(level);
  return row ? row->rewardId : RewardIds::None;
}

std::optional<PlayerProfileScriptable::StageRewardData> PlayerProfileScriptable::GetCurrentStageRewardData(
    int stage) const {
  if (const StageRewardData* row = EntryAt(stages, stage)) return *row;
  if (!infiniteStages) return std::nullopt;
  // Rows count from 0, so with 10 rows stage 10 is the first to come here, and it takes 100.0 * 10
  // * 10 = 10000 trophies.
  return StageRewardData{InfiniteRequirement(stage), InfiniteReward(infiniteStageRewards, stage)};
}

int PlayerProfileScriptable::GetTrophiesToReach(int stage) const {
  const auto row = GetCurrentStageRewardData(stage);
  return row ? row->trophiesToReach : -1;
}

RewardIds PlayerProfileScriptable::GetStagesReward(int stage) const {
  const auto row = GetCurrentStageRewardData(stage);
  return row ? row->rewardId : RewardIds::None;
}

}  // namespace Pelorix
