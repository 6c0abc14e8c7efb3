#pragma once

#include "engine/reflect/asset.h"

namespace Pelorix {

// Joins the fishing game to the menus: the scenes of each, the price of a game, and which features exist.
class IntegrationConfigScriptable : public Asset {
 public:
  static void Describe(Type<IntegrationConfigScriptable>& type);

  // Loaded at start-up, before "MainMenu".
  std::vector<std::string> MainMenuSceneNames;
  // The fishing world. The first becomes the active scene.
  std::vector<std::string> GameSceneNames{"TestGameScene"};
  // Loaded along with "Tutorial".
  std::vector<std::string> ExtraTutorialSceneNames;
  bool UseMatchMaking = true;
  bool UseMatchMakingForP2 = false;
  // Without this, the scenes of the game must lift the crossfade themselves.
  bool MetaHandlesTransitionOut = false;
  int EnergyCostForPlaying = 0;

  bool giveShardsToMaxLevelItems = false;
  // Whether random packs of each rarity may hold items that the player does not own yet.
  bool unlockItemsFromCommonRandomChests = false;
  bool unlockItemsFromRareRandomChests = false;
  bool unlockItemsFromEpicRandomChests = false;
  bool unlockItemsFromLegendaryRandomChests = false;
  // With the road on, its steps unlock the stages; with it off, the trophy count does.
  bool enableTrophyRoad = false;
  bool enableTimedChests = false;
  // An item unlocks itself as soon as a pack brings enough of its shards.
  bool enableAutomaticUnlocking = false;
};

}  // namespace Pelorix
