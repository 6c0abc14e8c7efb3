/*
 * Orders item configs by a primary method, then a secondary one, then id. Sort leaves each
 * decision to CompareItems, which picks the comparison through SelectiveCompare. Levels come from
 * InventoryManager, the rest from the configs.
 */
#include "gamedata/inventory/item_sorter.h"

#include <algorithm>

#include "gamedata/inventory/inventory_manager.h"

namespace Pelorix {
namespace {

// Avoids subtraction, so it cannot overflow and also takes enums: 2 against 5 gives 0 - 1 = -1.
template <class T>
int Order(T a, T b) {
  return (a > b) - (a < b);
}

int RankOf(Rarities rarity) {
  switch (rarity) {
    case Rarities::Legendary:
      return 3;
    case Rarities::Epic:
      return 2;
    case Rarities::Rare:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void ItemSorter::Sort(std::vector<Shared<ItemConfigScriptable>>& items) const {
  // Entries are dereferenced, so none may be null.
  std::ranges::sort(items, [this](const auto& a, const auto& b) { return CompareItems(*a, *b) < 0; });
}

int ItemSorter::CompareItems(const ItemConfigScriptable& a, const ItemConfigScriptable& b) const {
  if (const int order = SelectiveCompare(a, b, primarySort)) return invertPrimarySorting ? -order : order;
  int order = SelectiveCompare(a, b, secondarySort);
  if (order == 0) order = CompareIds(a, b);
  // With equal levels, ids 4 and 7 give -1; inverted, 1, so 7 comes first.
  return invertSecondarySorting ? -order : order;
}

int ItemSorter::SelectiveCompare(const ItemConfigScriptable& a, const ItemConfigScriptable& b,
                                 InventorySortingMethod method) {
  switch (method) {
    case InventorySortingMethod::SortByRarity:
      return CompareRarities(a, b);
    case InventorySortingMethod::SortByLevel:
      return CompareLevels(a, b);
    case InventorySortingMethod::SortById:
      return CompareIds(a, b);
    default:
      // A tie, which passes the decision on to the next criterion.
      return 0;
  }
}

int ItemSorter::CompareRarities(const ItemConfigScriptable& a, const ItemConfigScriptable& b) {
  return Order(RankOf(a.rarity), RankOf(b.rarity));
}

int ItemSorter::CompareLevels(const ItemConfigScriptable& a, const ItemConfigScriptable& b) {
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  return Order(inventory->GetItemLevel(a.itemId), inventory->GetItemLevel(b.itemId));
}

int ItemSorter::CompareIds(const ItemConfigScriptable& a, const ItemConfigScriptable& b) {
  return Order(a.itemId, b.itemId);
}

}  // namespace Pelorix
