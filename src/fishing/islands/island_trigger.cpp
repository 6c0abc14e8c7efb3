/*
 * Raises OnIslandTriggerEnter when the player enters the volume, and ignores other colliders. The
 * trigger passes itself along, so that a listener can ask it for the fishing spot's id.
 */
#include "fishing/islands/island_trigger.h"

#include "engine/engine.h"
#include "fishing/player/player_character.h"
#include "fishing/spots/fishing_spot.h"

namespace Pelorix {

REGISTER_TYPE(IslandTrigger);

void IslandTrigger::Describe(Type<IslandTrigger>& type) {
  type.Optional("_fishingSpot", &IslandTrigger::_fishingSpot);
}

int IslandTrigger::FishingSpotId() const { return _fishingSpot ? _fishingSpot->fishingSpotId() : 0; }

void IslandTrigger::TriggerEntered(Collider& other) {
  if (PlayerCharacter::IsPlayer(other)) OnIslandTriggerEnter.Raise(this);
}

}  // namespace Pelorix
