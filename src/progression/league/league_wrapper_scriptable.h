#pragma once

#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

// The names and trophies of the seven leagues, and the arrows of their tables.
class LeagueWrapperScriptable : public Asset {
 public:
  static void Describe(Type<LeagueWrapperScriptable>& type);

  // The lowest league's for a tier that does not exist.
  const SpriteReference& TrophyOf(int tier) const;

  // Text keys, by tier.
  std::vector<std::string> leagueNames{"Farm", "Bronze", "Silver", "Gold", "Platinum", "Diamond", "Legends"};
  SpriteReference placementIncreased;
  SpriteReference placementDecreased;
  SpriteReference placementStayedSame;
  SpriteReference farmTrophy;
  SpriteReference bronzeTrophy;
  SpriteReference silverTrophy;
  SpriteReference goldTrophy;
  SpriteReference platinumTrophy;
  SpriteReference diamondTrophy;
  SpriteReference legendsTrophy;
};

}  // namespace Pelorix
