/*
 * Picks the water piece for a cell from the land around it. The neighbours that are land become
 * bits of one mask, and the position of that mask in a table is the piece's index. The table's
 * order must therefore match the order of the water pieces that the caller indexes.
 */
#include "modules/leveleditor/shoreline.h"

#include <algorithm>

#include "modules/leveleditor/level_grid.h"

namespace Pelorix::FishingGame {
namespace {

enum Neighbour {
  kAbove = 1 << 0,
  kLeft = 1 << 1,
  kRight = 1 << 2,
  kBelow = 1 << 3,
  kAboveLeft = 1 << 4,
  kAboveRight = 1 << 5,
  kBelowLeft = 1 << 6,
  kBelowRight = 1 << 7,
};

// The land that each piece borders, in the order of a loader's water pieces.
constexpr int kShorelines[] = {
    0,
    kBelow,
    kRight,
    kLeft,
    kAbove,
    kLeft | kBelow,
    kRight | kBelow,
    kAbove | kRight,
    kAbove | kLeft,
    kLeft | kRight,
    kAbove | kBelow,
    kAbove | kLeft | kRight,
    kLeft | kRight | kBelow,
    kAbove | kRight | kBelow,
    kAbove | kLeft | kBelow,
    kAbove | kLeft | kRight | kBelow,
    kBelowLeft,
    kBelowLeft | kBelowRight,
    kBelowRight,
    kAboveLeft,
    kAboveLeft | kBelowLeft,
    kAboveLeft | kBelowLeft | kBelowRight,
    kAboveLeft | kBelowRight,
    kAboveLeft | kAboveRight,
    kAboveLeft | kAboveRight | kBelowLeft,
    kAboveLeft | kAboveRight | kBelowLeft | kBelowRight,
    kAboveLeft | kAboveRight | kBelowRight,
    kAboveRight,
    kAboveRight | kBelowLeft,
    kAboveRight | kBelowLeft | kBelowRight,
    kAboveRight | kBelowRight,
    kRight | kBelowLeft,
    kLeft | kBelowRight,
    kAbove | kBelowLeft,
    kAbove | kBelowLeft | kBelowRight,
    kAbove | kBelowRight,
    kBelow | kAboveLeft,
    kRight | kAboveLeft | kBelowLeft,
    kBelow | kAboveLeft | kAboveRight,
    kRight | kAboveLeft,
    kBelow | kAboveRight,
    kLeft | kAboveRight | kBelowRight,
    kLeft | kAboveRight,
    kRight | kBelow | kAboveLeft,
    kAbove | kLeft | kBelowRight,
    kLeft | kBelow | kAboveRight,
    kAbove | kRight | kBelowLeft,
};

}  // namespace

int ChooseHollowPiece(const LevelGrid& grid, int column, int row) {
  // A tile of 'N', which a Painter starts with, counts as no land, just like water. For a cell in
  // column 0 this asks the grid for column -1.
  const auto isLand = [&](int right, int down) {
    const char tile = grid.At(column + right, row + down);
    return tile != 'W' && tile != 'N';
  };
  // The shore along an edge covers both of its corners.
  const auto isLoneCorner = [&](int right, int down) {
    return isLand(right, down) && !isLand(right, 0) && !isLand(0, down);
  };
  int land = 0;
  if (isLand(0, -1)) land |= kAbove;
  if (isLand(-1, 0)) land |= kLeft;
  if (isLand(1, 0)) land |= kRight;
  if (isLand(0, 1)) land |= kBelow;
  // With land above, left and above left, only the two edge bits are set: 1 | 2 = 3, which stands
  // at index 8.
  if (isLoneCorner(-1, -1)) land |= kAboveLeft;
  if (isLoneCorner(1, -1)) land |= kAboveRight;
  if (isLoneCorner(-1, 1)) land |= kBelowLeft;
  if (isLoneCorner(1, 1)) land |= kBelowRight;
  // The corner rule leaves 47 possible masks and the table holds each of them once, so the search
  // finds one every time.
  return static_cast<int>(std::ranges::find(kShorelines, land) - kShorelines);
}

}  // namespace Pelorix::FishingGame
