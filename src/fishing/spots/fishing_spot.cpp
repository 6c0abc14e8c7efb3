/*
 * Holds an island's bite settings and picks a fish for it, either the boss outright or a random
 * draw from FishingGameManager.
 */
#include "fishing/spots/fishing_spot.h"

#include "engine/engine.h"
#include "fishing/player/player_character.h"
#include "fishing/state/fishing_game_manager.h"

namespace Pelorix {

REGISTER_TYPE(FishingSpot);

void FishingSpot::Describe(Type<FishingSpot>& type) {
  type.Field("_fishingSpotId", &FishingSpot::_fishingSpotId)
      .Field("_minWaitTime", &FishingSpot::_minWaitTime)
      .Field("_maxWaitTime", &FishingSpot::_maxWaitTime);
}

FishIds FishingSpot::GetFish(float bossFishBonus) const {
  const bool bossAllowed = !PlayerCharacter::isDueling;
  // In a duel even a full bonus falls through to the draw, which is then told to leave the boss
  // out.
  if (bossAllowed && bossFishBonus >= 1) return kBossFish;
  return FishingGameManager::Instance()->GetRandomFish(bossAllowed);
}

}  // namespace Pelorix
