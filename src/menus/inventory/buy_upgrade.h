#pragma once

namespace Pelorix {

class ItemConfigScriptable;

// The `from` and `fromId` of what the inventory screens spend.
inline constexpr char kInventorySource[] = "debug";

// Pays the coins and shards of the item's next level, and raises it. False, with nothing changed, when the
// player cannot. The caller flushes the currency bar.
bool BuyUpgrade(const ItemConfigScriptable& item);

}  // namespace Pelorix
