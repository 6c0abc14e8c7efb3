/*
 * Finds room on a page by combining rows of free bits: Take narrows them to the columns that are
 * free through the whole height, then to the starts of wide enough runs.
 */
#include "engine/ui/atlas_grid.h"

#include <algorithm>

namespace Pelorix {

std::optional<glm::ivec2> AtlasGrid::Take(glm::ivec2 size) {
  const glm::ivec2 cells = CellsFor(size);
  for (int top = 0; top + cells.y <= kCellsAcross; ++top) {
    Row free = _rows[top];
    for (int y = top + 1; y < top + cells.y && free.any(); ++y) free &= _rows[y];
    const Row starts = StartsOfRuns(free, cells.x);
    if (starts.none()) continue;
    int left = 0;
    while (!starts[left]) ++left;
    Flip({left, top}, cells);
    return glm::ivec2(left, top) * kCellTexels;
  }
  return std::nullopt;
}

// Taking and freeing are the same flip, so this needs exactly the origin and size of an earlier
// Take.
void AtlasGrid::Release(glm::ivec2 origin, glm::ivec2 size) { Flip(origin / kCellTexels, CellsFor(size)); }

bool AtlasGrid::IsEmpty() const { return std::ranges::all_of(_rows, &Row::all); }

AtlasGrid::Row AtlasGrid::StartsOfRuns(Row free, int length) {
  // Each round doubles the length of the runs that a set bit stands for.
  for (int known = 1; known < length; known *= 2) free &= free >> std::min(known, length - known);
  return free;
}

void AtlasGrid::Flip(glm::ivec2 first, glm::ivec2 cells) {
  const Row span = ~Row() >> (kCellsAcross - cells.x) << first.x;
  for (int y = first.y; y < first.y + cells.y; ++y) _rows[y] ^= span;
}

}  // namespace Pelorix
