#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/shared.h"
#include "progression/league/league_entry.h"

namespace Pelorix {

class RewardConfigScriptable;

// What the saves of the season league and of the daily tournament have in common.
struct LeagueRecord {
  static constexpr int kDefaultUpdateIntervalMinutes = 120;

  // False for a new record, and for a damaged one.
  bool HasTable() const;

  // The player included.
  int PlayersInLeague = 10;
  int LeagueDurationInMinutes = 1440;
  // The opponents get one chance to score for each such time that the game is closed.
  int LeagueScoreUpdateIntervalInMinutes = kDefaultUpdateIntervalMinutes;
  // The manager keeps this in step with the player's row.
  LeagueEntry PlayerStats;
  // Best first.
  std::vector<LeagueEntry> Participants;
  std::string LeagueStartTime = DateTime().ToUtc().ToIso();
  std::string LeagueLastCheckTime = LeagueStartTime;
  // Earned at the last end.
  Shared<RewardConfigScriptable> PlayerReward;
};

struct LeagueDataObject : LeagueRecord {
  static void Describe(Type<LeagueDataObject>& type);

  const std::string& PlayerLeagueName() const { return LeagueNames.at(PlayerLeague); }
  int TopLeague() const { return static_cast<int>(LeagueNames.size()) - 1; }

  // Localized, by tier.
  std::vector<std::string> LeagueNames;
  // How many of the first and of the last places move a tier.
  int PromotionArea = 3;
  int DemotionArea = 3;
  // 0 is the lowest tier.
  int PlayerLeague = 0;
  // The SeasonResult of each season that the player has not been told of.
  std::vector<int> UncheckedPromotions;
};

struct DailyLeagueDataObject : LeagueRecord {
  static void Describe(Type<DailyLeagueDataObject>& type);

  // False from a tournament's end until the next one starts.
  bool Active = false;
  std::string LeagueName = "Daily";
};

}  // namespace Pelorix
