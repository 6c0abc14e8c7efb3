#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace Pelorix::FishingGame {

NAMED_ENUM(DrawToolName, None, Floor, Grass, Stone, Rock, Box, Water, EnemySpawner, PowerUpSpawner,
           EnterPoint, ExitPoint, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5);

// By tool value. The last two belong to no tool.
inline constexpr std::string_view drawToolCharacters = "NFGSRBWEPAX1234567";

// What a level code such as "3x3|WWWWFWWWW" says: the size, and a tile for each cell, row by row.
struct LevelGrid {
  // Logs what is wrong and gives nothing unless the sizes are positive, their product is an int and every
  // tile is known. The number of tiles is left to the caller: see IsComplete.
  static std::optional<LevelGrid> Parse(std::string_view code);
  std::string ToCode() const;

  int CellCount() const { return width * height; }
  bool IsComplete() const { return tiles.size() == static_cast<size_t>(CellCount()); }
  // 'N' outside the grid.
  char At(int column, int row) const;

  bool operator==(const LevelGrid&) const = default;

  int width = 0;
  int height = 0;
  std::string tiles;
};

}  // namespace Pelorix::FishingGame
