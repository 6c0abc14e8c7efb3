#pragma once

#include <utility>
#include <vector>

#include "modules/merge/merge_cell.h"

namespace Pelorix::Tessels::Merge {

using SavedItems = std::vector<std::pair<GridPosition, Shared<MergeItemConfigScriptable>>>;

// The saved board.
struct MergeTesselDataObject {
  static void Describe(Type<MergeTesselDataObject>& type);

  // Grows with every load, save, merge and spawn request, and picks the cell that a spawner fills.
  int MergeSeed = 0;
  // The full cells, row by row.
  SavedItems ItemsOnBoard;
};

}  // namespace Pelorix::Tessels::Merge
