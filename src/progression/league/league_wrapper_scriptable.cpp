/*
 * Holds the league names and the sprites for placement changes and trophies, and picks a trophy by
 * tier. The names are localization keys, which LeagueManager translates when it resets its save.
 */
#include "progression/league/league_wrapper_scriptable.h"

#include <array>

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(LeagueWrapperScriptable);

void LeagueWrapperScriptable::Describe(Type<LeagueWrapperScriptable>& type) {
  type.Field("leagueNames", &LeagueWrapperScriptable::leagueNames)
      .Field("placementIncreased", &LeagueWrapperScriptable::placementIncreased)
      .Field("placementDecreased", &LeagueWrapperScriptable::placementDecreased)
      .Field("placementStayedSame", &LeagueWrapperScriptable::placementStayedSame)
      .Field("farmTrophy", &LeagueWrapperScriptable::farmTrophy)
      .Field("bronzeTrophy", &LeagueWrapperScriptable::bronzeTrophy)
      .Field("silverTrophy", &LeagueWrapperScriptable::silverTrophy)
      .Field("goldTrophy", &LeagueWrapperScriptable::goldTrophy)
      .Field("platinumTrophy", &LeagueWrapperScriptable::platinumTrophy)
      .Field("diamondTrophy", &LeagueWrapperScriptable::diamondTrophy)
      .Field("legendsTrophy", &LeagueWrapperScriptable::legendsTrophy);
}

// The array's order is the tier order, so it must match leagueNames. Tier 3 gives goldTrophy,
// while -1 and 7 fall back to farmTrophy. The array holds pointers to the members, so the returned
// reference stays valid as long as this asset does.
const SpriteReference& LeagueWrapperScriptable::TrophyOf(int tier) const {
  const std::array trophies{&farmTrophy,     &bronzeTrophy,  &silverTrophy, &goldTrophy,
                            &platinumTrophy, &diamondTrophy, &legendsTrophy};
  return tier >= 0 && tier < Count(trophies) ? *trophies.at(tier) : farmTrophy;
}

}  // namespace Pelorix
