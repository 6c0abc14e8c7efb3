#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/shared.h"

namespace Pelorix {

class ItemConfigScriptable;

NAMED_ENUM(InventorySortingMethod, NoSorting, SortByRarity, SortByLevel, SortById);

// The order of an inventory page: low to high unless inverted. Ties go by id, which is inverted along with
// the secondary method.
struct ItemSorter {
  void Sort(std::vector<Shared<ItemConfigScriptable>>& items) const;

  // -1, 0 or 1.
  int CompareItems(const ItemConfigScriptable& a, const ItemConfigScriptable& b) const;
  static int SelectiveCompare(const ItemConfigScriptable& a, const ItemConfigScriptable& b,
                              InventorySortingMethod method);
  static int CompareRarities(const ItemConfigScriptable& a, const ItemConfigScriptable& b);
  static int CompareLevels(const ItemConfigScriptable& a, const ItemConfigScriptable& b);
  static int CompareIds(const ItemConfigScriptable& a, const ItemConfigScriptable& b);

  InventorySortingMethod primarySort{};
  InventorySortingMethod secondarySort{};
  bool invertPrimarySorting = false;
  bool invertSecondarySorting = false;
};

}  // namespace Pelorix
