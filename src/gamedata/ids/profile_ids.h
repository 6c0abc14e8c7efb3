#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// The figures of the profile that have a name and an icon.
NAMED_ENUM(PlayerProfileId, None = -1, Trophy, Stage, PlayerLevel, PlayerExperience, Star);

NAMED_ENUM(UnlockableGameModes, None, DailyQuests, Duels);

}  // namespace Pelorix
