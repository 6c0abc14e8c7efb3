#pragma once

#include "gamedata/ids/item_ids.h"

namespace Pelorix {

// Scrolls the open inventory page to the item's card, and taps it. False when it cannot be reached.
bool TapCard(ItemIds item);

}  // namespace Pelorix
