/*
 * Each time the component is enabled, a routine waits for the GameWrapper, and only then reads the
 * config and switches the owner off if enableTrophyRoad is false.
 */
#include "app/debug/trophy_road_debug_hider.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "engine/engine.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {

REGISTER_TYPE(TrophyRoadDebugHider);

void TrophyRoadDebugHider::Enabling() { Start(HideWithoutRoad()); }

Routine TrophyRoadDebugHider::HideWithoutRoad() {
  co_await UntilInitialized<GameWrapper>();
  if (!Config<IntegrationConfigScriptable>()->enableTrophyRoad) Owner().SetActive(false);
}

}  // namespace Pelorix
