#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/ui/atlas.h"

namespace Pelorix {

// Which parts of a shared atlas page are taken, in square cells. Places and sizes are in texels.
class AtlasGrid {
 public:
  // The topmost gap that is large enough, if there is one.
  std::optional<glm::ivec2> Take(glm::ivec2 size);
  void Release(glm::ivec2 origin, glm::ivec2 size);
  bool IsEmpty() const;

 private:
  static constexpr int kCellTexels = 8;
  static constexpr int kCellsAcross = Atlas::kPageSize / kCellTexels;
  // A bit for each cell, set where it is free.
  using Row = std::bitset<kCellsAcross>;

  static glm::ivec2 CellsFor(glm::ivec2 size) { return (size + kCellTexels - 1) / kCellTexels; }
  static Row StartsOfRuns(Row free, int length);
  void Flip(glm::ivec2 first, glm::ivec2 cells);

  std::vector<Row> _rows = std::vector<Row>(kCellsAcross, ~Row());
};

}  // namespace Pelorix
