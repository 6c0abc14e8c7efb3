#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

NAMED_ENUM(CurrencyIds, None = -1, Coin, Gem, Energy, Hard, RewardedVideo);

// The particle showers that fly to the currency bar.
NAMED_ENUM(ParticleShowerIds, None, Coins, Gems, Energy, Xp, Trophies, Level, TimedChest, Stars);

}  // namespace Pelorix
