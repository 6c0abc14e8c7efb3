#pragma once

#include <utility>
#include <vector>

#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

// Items, each with a number of its shards.
using PackContent = std::vector<std::pair<ItemIds, int>>;

// What came out of one pack, for the screens to show.
struct OpenedShardPack {
  ShardPackIds packId{};
  // The counts are those before the reward's multiplier.
  PackContent containedItems;
  std::vector<ItemIds> newlyUnlockedItems;
};

}  // namespace Pelorix
