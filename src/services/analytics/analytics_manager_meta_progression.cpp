/*
 * Reports daily quests, the league, the trophy road and timed chests. As elsewhere, a handler
 * turns the arguments of its event into named values and leaves the base data to Send. The two
 * trophy road reward events first look up the step in the config, and share the code that copes
 * with a step that is not found. Daily quest updates and trophy changes can be held back by a
 * check; the other handlers send whatever arrives.
 */
#include <fmt/format.h>

#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "services/analytics/analytics_events_meta.h"
#include "services/analytics/analytics_manager_meta.h"

namespace Pelorix {

using Stumps = AnalyticsEventsMetaStumps;

namespace {

// Can give null, so the callers test the result before using it. The pointer is only borrowed from
// the config and is not kept beyond the handler.
const TrophyRoadRewardInfo* FindStep(int id) {
  return Config<TrophyRoadConfigScriptable>()->TryGetRewardInfo(id);
}

// Sends the trophies the step requires, or the player's present count when there is no step. With
// a step at 200 and a player at 230 the value is 200; without the step it is 230.
AnalyticsValues StepValues(int id, const TrophyRoadRewardInfo* step) {
  const int trophies = step ? step->requiredTrophies : PlayerProfileManager::Instance()->GetTrophyCount();
  return {{"TrophyRoadStep", id}, {"RewardTrophyCount", trophies}};
}

}  // namespace

void AnalyticsManagerMeta::OnDailyQuestUpdated(const DailyQuest& quest, DailyQuestRewardStatus status,
                                               Tag from, Tag fromId) const {
  // Quest updates are left out while the mode is still locked for the player. The big reward and
  // the reset below are not tied to this check.
  if (!PlayerProfileManager::Instance()->IsGameModeUnlocked(UnlockableGameModes::DailyQuests)) return;
  AnalyticsValues values = Stumps::DailyQuestUpdatedStump();
  values["QuestID"] = quest.Id;
  values["Status"] = EnumName(status);
  values["ProgressionId"] = quest.progressionId;
  Send(AnalyticsEventsMeta::DailyQuestUpdated, values, from, fromId);
}

void AnalyticsManagerMeta::OnDailyQuestBigRewardClaimed(Tag from, Tag fromId) const {
  AnalyticsValues values = Stumps::DailyQuestBigRewardUpdatedStump();
  // The event is raised for a claim alone and brings no status, so the value is fixed.
  values["Status"] = EnumName(DailyQuestRewardStatus::Claimed);
  Send(AnalyticsEventsMeta::DailyQuestBigRewardUpdated, values, from, fromId);
}

// Carries no details of its own: the stump goes out with just the origin and the base data.
void AnalyticsManagerMeta::OnDailyQuestReset(Tag from, Tag fromId) const {
  Send(AnalyticsEventsMeta::DailyQuestsReset, Stumps::DailyQuestsResetStump(), from, fromId);
}

// Has no check for zero, so an update that changes neither score nor rank is still sent, with both
// changes as 0.
void AnalyticsManagerMeta::OnLeagueUpdated(int currentScore, int scoreChange, int rank, int rankChange,
                                           const std::string& league, Tag from, Tag fromId) const {
  AnalyticsValues values = Stumps::LeagueUpdatedStump();
  values["PlayerScore"] = currentScore;
  values["PlayerScoreChange"] = scoreChange;
  values["PlayerRankInLeague"] = rank;
  values["PlayerRankInLeagueChange"] = rankChange;
  values["League"] = league;
  Send(AnalyticsEventsMeta::LeagueUpdated, values, from, fromId);
}

void AnalyticsManagerMeta::TrophyRoadManagerOnOnTrophyCountChanged(int delta, int newTrophyCount, Tag from,
                                                                   Tag fromId) const {
  if (delta == 0) return;
  // The change keeps its sign, so a loss of 10 that leaves 110 trophies is sent as -10 and 110.
  // The maximum is not part of the event and is asked of the manager, which must therefore exist
  // by now.
  const AnalyticsValues values = {
      {"CurrentTrophies", newTrophyCount},
      {"ChangeAmount", delta},
      {"MaximumTrophies", TrophyRoadManager::Instance()->GetMaxTrophiesReached()}};
  Send(AnalyticsEventsMeta::TrophyRoadUpdated, values, from, fromId);
}

void AnalyticsManagerMeta::TrophyRoadManagerOnOnTrophyRoadRewardAvailable(int id, Tag from,
                                                                          Tag fromId) const {
  const TrophyRoadRewardInfo* step = FindStep(id);
  AnalyticsValues values = StepValues(id, step);
  // An unknown step is still reported, with None as its reward.
  values["RewardId"] = step ? step->rewardId : RewardIds::None;
  Send(AnalyticsEventsMeta::TrophyRoadRewardClaimable, values, from, fromId);
}

void AnalyticsManagerMeta::TrophyRoadManagerOnOnTrophyRoadRewardClaimed(int id, Tag from, Tag fromId) const {
  const TrophyRoadRewardInfo* step = FindStep(id);
  AnalyticsValues values = StepValues(id, step);
  // Here the reward is sent as text, where the claimable event sends the id; an unknown step gives
  // an empty text.
  values["RewardId"] = step ? step->RewardToString() : "";
  Send(AnalyticsEventsMeta::TrophyRoadRewardClaimed, values, from, fromId);
}

void AnalyticsManagerMeta::TimedChestManagerOnOnTimedChestStatusUpdated(
    const std::string& status, int slotId, int chestNumber, const std::vector<ShardPackIds>& shardPacks,
    int gemsPayed, int timeLeftInSeconds, int slotsOpen, Tag from, Tag fromId) const {
  // The shard packs share the RewardId key, joined in their given order: three packs have two
  // delimiters between them, one pack has none, and an empty list gives an empty text.
  const AnalyticsValues values = {
      {"Status", status},           {"SlotId", slotId},
      {"ChestNumber", chestNumber}, {"RewardId", fmt::format("{}", fmt::join(shardPacks, itemDelim))},
      {"GemsPayed", gemsPayed},     {"TimeLeftInSeconds", timeLeftInSeconds},
      {"SlotsOpen", slotsOpen}};
  Send(AnalyticsEventsMeta::TimedChestStateChanged, values, from, fromId);
}

}  // namespace Pelorix
