/*
 * Converts between level codes and grids, and reads single tiles by column and row. Parse checks
 * the header, the sizes and then the tiles, and stops at the first problem.
 */
#include "modules/leveleditor/level_grid.h"

#include <limits>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Pelorix::FishingGame {
namespace {

constexpr int kMostCells = std::numeric_limits<int>::max();

std::optional<int> ParseSize(std::string_view text) {
  const std::optional<int64_t> size = ParseInteger(text);
  if (!size || *size <= 0 || *size > kMostCells) return std::nullopt;
  return static_cast<int>(*size);
}

std::nullopt_t Refuse(std::string_view reason) {
  Log::Error("Invalid level code: {}.", reason);
  return std::nullopt;
}

}  // namespace

std::optional<LevelGrid> LevelGrid::Parse(std::string_view code) {
  const size_t bar = code.find('|');
  const size_t times = code.find('x');
  // A missing 'x' is caught too, because npos is greater than any position of the bar.
  if (bar == code.npos || times > bar) return Refuse("it must begin with WIDTHxHEIGHT|");

  const std::optional<int> width = ParseSize(code.substr(0, times));
  const std::optional<int> height = ParseSize(code.substr(times + 1, bar - times - 1));
  if (!width || !height) return Refuse("its width and height must be positive whole numbers");
  // Dividing avoids the overflow that the product could cause. For 50000 by 50000 the limit is
  // 42949, so it is refused. The height is known to be positive by now.
  if (*width > kMostCells / *height) return Refuse("it has too many cells");

  const std::string_view tiles = code.substr(bar + 1);
  if (const size_t unknown = tiles.find_first_not_of(drawToolCharacters); unknown != tiles.npos) {
    // The position is counted from 1.
    return Refuse(fmt::format("tile {} is none of {}", unknown + 1, drawToolCharacters));
  }
  return LevelGrid{*width, *height, std::string(tiles)};
}

std::string LevelGrid::ToCode() const { return fmt::format("{}x{}|{}", width, height, tiles); }

char LevelGrid::At(int column, int row) const {
  // This lets callers ask for neighbours beyond the edge without checks of their own.
  if (column < 0 || column >= width || row < 0 || row >= height) return 'N';
  return tiles.at(row * width + column);
}

}  // namespace Pelorix::FishingGame
