#pragma once

#include "gamedata/counters/progression_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {

inline void StartGame(const Playtest::Options& options) {
  Playtest::Launch(options);
  Playtest::Run("start");
}

inline CurrencyManager& Wallet() { return *CurrencyManager::Instance(); }
inline InventoryManager& Inventory() { return *InventoryManager::Instance(); }
inline PlayerProfileManager& Profile() { return *PlayerProfileManager::Instance(); }
inline ProgressionManager& Counters() { return *ProgressionManager::Instance(); }
inline GameWrapper& Registry() { return *GameWrapper::Instance(); }

// The shipped game, started. A test that needs particular rules writes them into the working copies, so that
// tuning the content does not break it.
class RunningGame : public testing::Test {
 protected:
  void SetUp() override { StartGame(_options); }

  Playtest::Options _options = AfterTutorial();
};

}  // namespace Pelorix
