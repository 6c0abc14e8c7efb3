#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/reflect/asset.h"

namespace Pelorix {

class Sprite;

NAMED_ENUM(IslandPerk, None, CoinBooster, PowerupBooster, LureBooster, WeightBooster, HPBooster, RodBooster);

// What an island does for those who fish from it.
struct IslandBooster {
  static void Describe(Type<IslandBooster>& type);

  Pelorix::IslandPerk IslandPerk{};
  float Value = 0;  // A percentage of the base: 120 is a fifth more.
  Shared<Sprite> Icon;
};

// The perks of the islands, by island id.
class FishingSpotScriptable : public Asset {
 public:
  static void Describe(Type<FishingSpotScriptable>& type);

  // Null for an unknown island.
  const IslandBooster* GetIslandBooster(int islandId) const;

 private:
  std::vector<IslandBooster> _islandBoosters;
};

}  // namespace Pelorix
