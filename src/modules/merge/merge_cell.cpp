/*
 * Exposes a grid position's row and column by name and formats a cell's coordinate, row first, for
 * readable labels.
 */
#include "modules/merge/merge_cell.h"

#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Merge {

void GridPosition::Describe(Type<GridPosition>& type) {
  type.Field("x", &GridPosition::x).Field("y", &GridPosition::y);
}

std::string MergeCell2D::CoordToString() const {
  return fmt::format("[{}, {}]", _coordinate.x, _coordinate.y);
}

}  // namespace Pelorix::Tessels::Merge
