/*
 * Registers the members of the saved fishing state under their names, so that the state can be
 * handled through its type description.
 */
#include "fishing/state/fishing_game_data_object.h"

#include "engine/engine.h"

namespace Pelorix {

void FishingGameDataObject::Describe(Type<FishingGameDataObject>& type) {
  using Data = FishingGameDataObject;
  // Every member of the struct is listed, each under its own name. A member added to the struct
  // needs an entry here too, or the description will not know it.
  type.Field("BridgePayments", &Data::BridgePayments)
      .Field("OpenBridges", &Data::OpenBridges)
      .Field("FishBagSize", &Data::FishBagSize)
      .Field("FishInBag", &Data::FishInBag)
      .Field("RecordFish", &Data::RecordFish)
      .Field("DailyTournamentRecordFish", &Data::DailyTournamentRecordFish)
      .Field("SinglePlayerFishCount", &Data::SinglePlayerFishCount)
      .Field("DuelFishCount", &Data::DuelFishCount)
      .Field("PlayerCoordinateX", &Data::PlayerCoordinateX)
      .Field("PlayerCoordinateY", &Data::PlayerCoordinateY)
      .Field("PlayerCoordinateZ", &Data::PlayerCoordinateZ)
      .Field("FishMongerFishCount", &Data::FishMongerFishCount)
      .Field("FishMongerLastStockUpdate", &Data::FishMongerLastStockUpdate)
      .Field("DuelCount", &Data::DuelCount)
      .Field("PlayerIslandId", &Data::PlayerIslandId);
}

}  // namespace Pelorix
