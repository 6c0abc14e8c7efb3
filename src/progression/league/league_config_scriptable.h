#pragma once

#include "engine/reflect/asset.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

// The tuning that the season league and the daily tournament both have. Sizes and the duration reach a saved
// league only when it is reset.
class LeagueTuning : public Asset {
 public:
  static void Describe(Type<LeagueTuning>& type);

  // Resets the league at every start-up.
  bool useDefaultValues = false;
  // Only scores are simulated, no wins or goal differences.
  bool useSingleValueScore = false;
  bool startAtUTCMidnight = false;
  int playersInLeague = 10;
  int playersInSimpleView = 4;
  int promotionArea = 3;
  int demotionArea = 3;
  int leagueDurationInMinutes = 1;
  int playerStartLeague = 0;
  int lowestScorePossible = 2;
  // How far past the player, or past its own score, a win can take an opponent.
  int highestIncreasePossible = 16;
  float enemyHighscorePercent = 10;
  // The chance that an opponent's score changes in a tick, and that the change is a win.
  float enemyScoreChangePercent = 10;
  float enemyWinPercent = 75;
  float enemyLosePercent = 25;
};

struct LeagueRewardInfo {
  static void Describe(Type<LeagueRewardInfo>& type);

  std::string name;
  // First place first.
  std::vector<RewardIds> PositionRewards;
};

struct LeagueStartScore {
  static void Describe(Type<LeagueStartScore>& type);

  // Both included.
  int minScore = 0;
  int maxScore = 0;
  // The share of the table from which on the band applies.
  float limiter = 0;
};

class LeagueConfigScriptable : public LeagueTuning {
 public:
  static void Describe(Type<LeagueConfigScriptable>& type);

  // None where no reward is set.
  RewardIds GetLeagueReward(int league, int placement) const;
  // From the last band that applies to the opponent.
  int GetRandomStartScore(int entryId) const;

  // By tier.
  std::vector<LeagueRewardInfo> LeagueRewards;
  std::vector<LeagueStartScore> leagueStartScores;
};

class DailyLeagueConfigScriptable : public LeagueTuning {
 public:
  static void Describe(Type<DailyLeagueConfigScriptable>& type);

  // None where no reward is set.
  RewardIds GetLeagueReward(int placement) const;

  // Starts the next tournament at the end of one, and not when its result has been seen.
  bool startNewLeagueAutomatically = false;
  // First place first.
  std::vector<RewardIds> LeaguePositionRewards;
};

}  // namespace Pelorix
