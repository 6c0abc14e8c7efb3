#pragma once

namespace Pelorix::FishingGame {

struct LevelGrid;

// Which of the 46 shorelines fits a water cell, by the land among its eight neighbours; 0 when there is none.
int ChooseHollowPiece(const LevelGrid& grid, int column, int row);

}  // namespace Pelorix::FishingGame
