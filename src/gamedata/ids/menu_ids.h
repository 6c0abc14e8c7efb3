#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// The member names are also the screen names that analytics reports.
NAMED_ENUM(MenuIds, None, Main, League, Inventory, DailyQuests, Shop, Powers, Settings, Lures);

}  // namespace Pelorix
