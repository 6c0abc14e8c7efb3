/*
 * Moves its object to the sales position of the market on the player's island, once on the first
 * frame and again whenever an island trigger reports the player. An island without a market leaves
 * the object where it was.
 */
#include "fishing/markets/local_market_marker.h"

#include "engine/engine.h"
#include "fishing/islands/island_trigger.h"
#include "fishing/markets/fish_market.h"
#include "fishing/state/fishing_game_manager.h"

namespace Pelorix {

REGISTER_TYPE(LocalMarketMarker);

void LocalMarketMarker::Enabling() {
  ListenWhileEnabled(IslandTrigger::OnIslandTriggerEnter,
                     [this](const Ref<IslandTrigger>& island) { MoveTo(island->FishingSpotId()); });
}

void LocalMarketMarker::FirstFrame() { MoveTo(FishingGameManager::Instance()->GetPlayerIslandId()); }

void LocalMarketMarker::MoveTo(int islandId) {
  if (const Ref<FishMarket> market = FishMarket::OnIsland(islandId))
    Owner().SetPosition(market->SalesPosition());
}

}  // namespace Pelorix
