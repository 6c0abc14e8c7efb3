/*
 * Registers the settings asset and ties each of its fields to a name in the type description. The
 * play sequence then reads the values through Config: IntegrationManager for scenes, routes and
 * price, MatchData for matchmaking, and PlayButton for the price it shows.
 */
#include "duels/playsequence/integration_config_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(IntegrationConfigScriptable);

void IntegrationConfigScriptable::Describe(Type<IntegrationConfigScriptable>& type) {
  // Each name is a string of its own, so renaming a member in C++ does not rename the field here.
  // A new setting needs an entry in this chain as well as a member in the class, or the type
  // description does not know of it.
  type.Field("MainMenuSceneNames", &IntegrationConfigScriptable::MainMenuSceneNames)
      .Field("GameSceneNames", &IntegrationConfigScriptable::GameSceneNames)
      .Field("ExtraTutorialSceneNames", &IntegrationConfigScriptable::ExtraTutorialSceneNames)
      .Field("UseMatchMaking", &IntegrationConfigScriptable::UseMatchMaking)
      .Field("UseMatchMakingForP2", &IntegrationConfigScriptable::UseMatchMakingForP2)
      .Field("MetaHandlesTransitionOut", &IntegrationConfigScriptable::MetaHandlesTransitionOut)
      .Field("EnergyCostForPlaying", &IntegrationConfigScriptable::EnergyCostForPlaying)
      .Field("giveShardsToMaxLevelItems", &IntegrationConfigScriptable::giveShardsToMaxLevelItems)
      .Field("unlockItemsFromCommonRandomChests",
             &IntegrationConfigScriptable::unlockItemsFromCommonRandomChests)
      .Field("unlockItemsFromRareRandomChests", &IntegrationConfigScriptable::unlockItemsFromRareRandomChests)
      .Field("unlockItemsFromEpicRandomChests", &IntegrationConfigScriptable::unlockItemsFromEpicRandomChests)
      .Field("unlockItemsFromLegendaryRandomChests",
             &IntegrationConfigScriptable::unlockItemsFromLegendaryRandomChests)
      .Field("enableTrophyRoad", &IntegrationConfigScriptable::enableTrophyRoad)
      .Field("enableTimedChests", &IntegrationConfigScriptable::enableTimedChests)
      .Field("enableAutomaticUnlocking", &IntegrationConfigScriptable::enableAutomaticUnlocking);
}

}  // namespace Pelorix
