#pragma once

#include <utility>
#include <vector>

#include "engine/core/shared.h"
#include "fishing/config/fish_data_object.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {

using FishList = std::vector<Shared<FishDataObject>>;

// The fishing state as it is saved.
struct FishingGameDataObject {
  static void Describe(Type<FishingGameDataObject>& type);

  // Bridge id and coins paid so far.
  std::vector<std::pair<int, int>> BridgePayments;
  std::vector<int> OpenBridges;
  int FishBagSize = 6;
  FishList FishInBag;
  // The best catch of each species.
  FishList RecordFish;
  // The best catch of each tournament species; weightless until one is caught.
  FishList DailyTournamentRecordFish;
  int SinglePlayerFishCount = 0;
  int DuelFishCount = 0;
  float PlayerCoordinateX = 12.5f;
  float PlayerCoordinateY = 0;
  float PlayerCoordinateZ = 15;
  // Fish sold since the stock period began.
  int FishMongerFishCount = 0;
  DateTime FishMongerLastStockUpdate = TimeManager::TimeNow();
  int DuelCount = 0;
  int PlayerIslandId = 0;
};

}  // namespace Pelorix
