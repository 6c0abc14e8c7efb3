/*
 * Buys an item's next level by checking with the inventory, paying in coins and shards, and then
 * raising the level.
 */
#include "menus/inventory/buy_upgrade.h"

#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"

namespace Pelorix {

bool BuyUpgrade(const ItemConfigScriptable& item) {
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  if (!inventory->CanUpgradeItemNow(item)) return false;
  // Both costs are read before UpgradeItem changes the level that they belong to.
  const int coins = inventory->GetUpgradeCostCoins(item.itemId);
  const int shards = inventory->GetUpgradeCostShards(item.itemId);
  // The currency takes a signed change, so a cost of 100 goes in as -100; TakeShards gets its cost
  // unnegated.
  CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Coin, -coins, kInventorySource,
                                                    kInventorySource);
  inventory->TakeShards(item.shardId, shards, kInventorySource, kInventorySource);
  inventory->UpgradeItem(item.itemId, kInventorySource, kInventorySource);
  return true;
}

}  // namespace Pelorix
