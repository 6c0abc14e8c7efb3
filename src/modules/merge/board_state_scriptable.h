#pragma once

#include <vector>

#include "modules/merge/merge_item.h"

namespace Pelorix::Tessels::Merge {

// What lies on a board that has no save.
class BoardStateScriptable : public Asset {
 public:
  struct ItemOnBoard {
    static void Describe(Type<ItemOnBoard>& type);

    // The column and the row: the other way round from a GridPosition.
    int xCoord = 0;
    int yCoord = 0;
    MergeClass mergeClass = MergeClass::Class0;
    MergeTier mergeTier = MergeTier::Tier0;
  };

  static void Describe(Type<BoardStateScriptable>& type);

  std::vector<ItemOnBoard> items;
};

}  // namespace Pelorix::Tessels::Merge
