/*
 * Registers the component and binds two actions by name, whose empty bodies leave the game as it
 * was.
 */
#include "app/debug/debug_trophy_road.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(DebugTrophyRoad);

void DebugTrophyRoad::Describe(Type<DebugTrophyRoad>& type) {
  type.Action("ResetRewards", &DebugTrophyRoad::ResetRewards)
      .Action("ResetTrophyRoad", &DebugTrophyRoad::ResetTrophyRoad);
}

}  // namespace Pelorix
