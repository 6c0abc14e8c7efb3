/*
 * Finds the perk of an island by its id, which is its place in the configured list.
 */
#include "fishing/config/fishing_spot_scriptable.h"

#include "engine/engine.h"
#include "engine/ui/sprite.h"

namespace Pelorix {

REGISTER_TYPE(FishingSpotScriptable);

void IslandBooster::Describe(Type<IslandBooster>& type) {
  type.Field("IslandPerk", &IslandBooster::IslandPerk)
      .Field("Value", &IslandBooster::Value)
      .Optional("Icon", &IslandBooster::Icon);
}

void FishingSpotScriptable::Describe(Type<FishingSpotScriptable>& type) {
  type.Field("_islandBoosters", &FishingSpotScriptable::_islandBoosters);
}

const IslandBooster* FishingSpotScriptable::GetIslandBooster(int islandId) const {
  // With six boosters, ids 0 to 5 find one. The pointer leads into the asset's own list, so it
  // must not outlive the asset.
  return islandId >= 0 && islandId < Count(_islandBoosters) ? &_islandBoosters.at(islandId) : nullptr;
}

}  // namespace Pelorix
