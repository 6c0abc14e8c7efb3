#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

// What rods, lures and power-ups do. Each has the number of its item stat.
NAMED_ENUM(StatIds, None, InstantCatchChance, ComboPointsMultiplier, HeavierFishMultiplier, SpeedMultiplier,
           LuckMultiplier, BiggerFishSizeChance);

constexpr ItemStatIds MapToItemStat(StatIds stat) { return static_cast<ItemStatIds>(stat); }
constexpr StatIds MapToPlayerStat(ItemStatIds stat) { return static_cast<StatIds>(stat); }

// The percentages that the player's gear gives one stat.
using StatStack = std::vector<float>;

// Each value is a factor, 100 for no change.
float CalculateMultipliedValue(const StatStack& values, float valueToMultiply);
// Each value is a chance, and they compound. 1 or more is certain.
float CalculateChancePercentage(const StatStack& values);

}  // namespace Pelorix
