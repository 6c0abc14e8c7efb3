/*
 * Tells the reflection layer which tuning fields an asset holds and answers reward and start score
 * lookups over them. The season league and the daily tournament share the LeagueTuning fields
 * through Base and add their own reward lists. Both reward lookups end in one helper that turns a
 * place into a list index, so a place without a reward gives None and not an error. The start
 * score is drawn anew at every call, from bands chosen by an entry's position in the table.
 */
#include "progression/league/league_config_scriptable.h"

#include "engine/platform/random.h"
#include "engine/reflect/type.h"

namespace Pelorix {
namespace {

// Upper limit of the start score for an entry that no band reaches.
constexpr int kHighestScoreWithoutBand = 99;

// Places count from 1 and the list from 0. With three rewards, place 3 reads index 2, while places
// 0 and 4 give None.
RewardIds RewardOfPlacement(const std::vector<RewardIds>& rewards, int placement) {
  return placement >= 1 && placement <= Count(rewards) ? rewards.at(placement - 1) : RewardIds::None;
}

}  // namespace

REGISTER_TYPE(LeagueConfigScriptable);
REGISTER_TYPE(DailyLeagueConfigScriptable);

void LeagueTuning::Describe(Type<LeagueTuning>& type) {
  type.Field("useDefaultValues", &LeagueTuning::useDefaultValues)
      .Field("useSingleValueScore", &LeagueTuning::useSingleValueScore)
      .Field("startAtUTCMidnight", &LeagueTuning::startAtUTCMidnight)
      .Field("playersInLeague", &LeagueTuning::playersInLeague)
      .Field("playersInSimpleView", &LeagueTuning::playersInSimpleView)
      .Field("promotionArea", &LeagueTuning::promotionArea)
      .Field("demotionArea", &LeagueTuning::demotionArea)
      .Field("leagueDurationInMinutes", &LeagueTuning::leagueDurationInMinutes)
      .Field("playerStartLeague", &LeagueTuning::playerStartLeague)
      .Field("lowestScorePossible", &LeagueTuning::lowestScorePossible)
      .Field("highestIncreasePossible", &LeagueTuning::highestIncreasePossible)
      .Field("enemyHighscorePercent", &LeagueTuning::enemyHighscorePercent)
      .Field("enemyScoreChangePercent", &LeagueTuning::enemyScoreChangePercent)
      .Field("enemyWinPercent", &LeagueTuning::enemyWinPercent)
      .Field("enemyLosePercent", &LeagueTuning::enemyLosePercent);
}

void LeagueRewardInfo::Describe(Type<LeagueRewardInfo>& type) {
  type.Field("name", &LeagueRewardInfo::name).Field("PositionRewards", &LeagueRewardInfo::PositionRewards);
}

void LeagueStartScore::Describe(Type<LeagueStartScore>& type) {
  type.Field("minScore", &LeagueStartScore::minScore)
      .Field("maxScore", &LeagueStartScore::maxScore)
      .Field("limiter", &LeagueStartScore::limiter);
}

void LeagueConfigScriptable::Describe(Type<LeagueConfigScriptable>& type) {
  type.Base<LeagueTuning>()
      .Field("LeagueRewards", &LeagueConfigScriptable::LeagueRewards)
      .Field("leagueStartScores", &LeagueConfigScriptable::leagueStartScores);
}

RewardIds LeagueConfigScriptable::GetLeagueReward(int league, int placement) const {
  // The tier is checked first, because at() throws on an index outside the list.
  if (league < 0 || league >= Count(LeagueRewards)) return RewardIds::None;
  return RewardOfPlacement(LeagueRewards.at(league).PositionRewards, placement);
}

int LeagueConfigScriptable::GetRandomStartScore(int entryId) const {
  // Both operands are cast, since integer division would give 0 for every id below the table size.
  const float share = float(entryId) / float(playersInLeague);
  int score = Random::Range(0, kHighestScoreWithoutBand + 1);
  // A later match overwrites an earlier one, so bands belong in rising order of limiter. With
  // limiters 0, 0.3 and 0.6, entry 5 of 10 has share 0.5 and keeps the second band's score. The 1
  // added to maxScore makes that value reachable.
  for (const LeagueStartScore& band : leagueStartScores) {
    if (share >= band.limiter) score = Random::Range(band.minScore, band.maxScore + 1);
  }
  return score;
}

void DailyLeagueConfigScriptable::Describe(Type<DailyLeagueConfigScriptable>& type) {
  type.Base<LeagueTuning>()
      .Field("startNewLeagueAutomatically", &DailyLeagueConfigScriptable::startNewLeagueAutomatically)
      .Field("LeaguePositionRewards", &DailyLeagueConfigScriptable::LeaguePositionRewards);
}

RewardIds DailyLeagueConfigScriptable::GetLeagueReward(int placement) const {
  return RewardOfPlacement(LeaguePositionRewards, placement);
}

}  // namespace Pelorix
