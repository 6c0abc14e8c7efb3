/*
 * Maps the two league saves to named fields and judges whether a loaded record holds a usable
 * table. Both structs inherit their common fields from LeagueRecord, yet each Describe lists them
 * itself, so a field added to the base has to be added in both places to be saved for both
 * leagues.
 */
#include "progression/league/league_data_object.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "gamedata/rewards/reward_config_scriptable.h"

namespace Pelorix {

// A new record fails because it has no rows against a PlayersInLeague of 10. The second test wants
// exactly one player row: rows have isPlayer set by default, so a table of ten untouched entries
// fails as well.
bool LeagueRecord::HasTable() const {
  return Count(Participants) == PlayersInLeague &&
         std::ranges::count_if(Participants, &LeagueEntry::isPlayer) == 1;
}

// PlayerReward is null while no reward waits, which is why it is the optional one.
void LeagueDataObject::Describe(Type<LeagueDataObject>& type) {
  type.Field("LeagueNames", &LeagueDataObject::LeagueNames)
      .Field("PlayersInLeague", &LeagueDataObject::PlayersInLeague)
      .Field("PromotionArea", &LeagueDataObject::PromotionArea)
      .Field("DemotionArea", &LeagueDataObject::DemotionArea)
      .Field("LeagueDurationInMinutes", &LeagueDataObject::LeagueDurationInMinutes)
      .Field("LeagueScoreUpdateIntervalInMinutes", &LeagueDataObject::LeagueScoreUpdateIntervalInMinutes)
      .Field("PlayerLeague", &LeagueDataObject::PlayerLeague)
      .Field("PlayerStats", &LeagueDataObject::PlayerStats)
      .Field("Participants", &LeagueDataObject::Participants)
      .Field("LeagueStartTime", &LeagueDataObject::LeagueStartTime)
      .Field("LeagueLastCheckTime", &LeagueDataObject::LeagueLastCheckTime)
      .Field("UncheckedPromotions", &LeagueDataObject::UncheckedPromotions)
      .Optional("PlayerReward", &LeagueDataObject::PlayerReward);
}

void DailyLeagueDataObject::Describe(Type<DailyLeagueDataObject>& type) {
  type.Field("Active", &DailyLeagueDataObject::Active)
      .Field("LeagueName", &DailyLeagueDataObject::LeagueName)
      .Field("PlayersInLeague", &DailyLeagueDataObject::PlayersInLeague)
      .Field("LeagueDurationInMinutes", &DailyLeagueDataObject::LeagueDurationInMinutes)
      .Field("LeagueScoreUpdateIntervalInMinutes", &DailyLeagueDataObject::LeagueScoreUpdateIntervalInMinutes)
      .Field("PlayerStats", &DailyLeagueDataObject::PlayerStats)
      .Field("Participants", &DailyLeagueDataObject::Participants)
      .Field("LeagueStartTime", &DailyLeagueDataObject::LeagueStartTime)
      .Field("LeagueLastCheckTime", &DailyLeagueDataObject::LeagueLastCheckTime)
      .Optional("PlayerReward", &DailyLeagueDataObject::PlayerReward);
}

}  // namespace Pelorix
