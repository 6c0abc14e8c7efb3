/*
 * Maps one table row to named fields; rows are nested in the league saves, both as the
 * Participants list and as the player's own PlayerStats copy.
 */
#include "progression/league/league_entry.h"

#include "engine/reflect/type.h"

namespace Pelorix {

void LeagueEntry::Describe(Type<LeagueEntry>& type) {
  type.Field("placement", &LeagueEntry::placement)
      .Field("nationality", &LeagueEntry::nationality)
      .Field("name", &LeagueEntry::name)
      .Field("score", &LeagueEntry::score)
      .Field("goalDifference", &LeagueEntry::goalDifference)
      .Field("wins", &LeagueEntry::wins)
      .Field("isPlayer", &LeagueEntry::isPlayer)
      .Field("lastChange", &LeagueEntry::lastChange);
}

}  // namespace Pelorix
