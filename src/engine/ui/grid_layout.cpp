/*
 * Places children of one cell size in columns and rows. Shape settles how many of each there are,
 * and both Arrange and PreferredSize build on it, so the size asked for matches the cells placed.
 * Along the start axis the children fill one line after another.
 */
#include "engine/ui/grid_layout.h"

#include "engine/reflect/type.h"

namespace Pelorix {
namespace {

// So that rounding never costs a grid that fits exactly its last column.
constexpr float kFitToleranceUnits = 0.01f;

}  // namespace

REGISTER_TYPE(GridLayout);

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<ChildLayout>()
      .Field("cell", &GridLayout::_cell)
      .Field("spacing", &GridLayout::_spacing)
      .Field("columns", &GridLayout::_columns)
      .Field("rows", &GridLayout::_rows)
      .Field("startAxis", &GridLayout::_startAxis)
      .Field("alignLastLine", &GridLayout::_alignLastLine);
}

void GridLayout::SetStartAxis(UiAxis axis) {
  _startAxis = axis;
  LayoutChanged();
}

void GridLayout::SetCellSize(const Vec2& size) {
  _cell = size;
  LayoutChanged();
}

void GridLayout::SetColumns(int columns) {
  _columns = columns;
  LayoutChanged();
}

void GridLayout::Arrange(int axis) {
  const std::vector<UiRect*> items = Items();
  const int count = static_cast<int>(items.size());
  const int along = static_cast<int>(_startAxis);
  const glm::ivec2 shape = Shape(count);
  for (int index = 0; index < count; ++index) {
    glm::ivec2 cell(index / shape[along]), block = shape;
    cell[along] = index % shape[along];
    // The last line is aligned by the cells it really has: with 10 children in rows of 3, index 9
    // gets min(3, 10 - 9) = 1.
    if (_alignLastLine) block[along] = std::min(shape[along], count - (index - cell[along]));
    // The columns can depend on the height, so they are placed again with the rows.
    for (int placed = 0; placed <= axis; ++placed) {
      float offset = float(cell[placed]) * (_cell[placed] + _spacing[placed]);
      items[index]->PlaceAlong(placed, StartOf(placed, LengthOf(placed, block[placed])) + offset,
                               _cell[placed]);
    }
  }
}

// With neither count set, this depends on the rectangle's present size through Room, so that size
// has to be settled first.
std::optional<float> GridLayout::PreferredSize(int axis) const {
  return LengthOf(axis, Shape(static_cast<int>(Items().size()))[axis]) + PaddingAlong(axis);
}

glm::ivec2 GridLayout::Shape(int count) const {
  if (count == 0) return glm::ivec2(0);
  // Fixed columns win over fixed rows; with neither, the room along the start axis sets the limit.
  int limited = _columns > 0 ? 0 : _rows > 0 ? 1 : static_cast<int>(_startAxis);
  int limit = limited == 0 ? _columns : _rows;
  if (limit <= 0) {
    // The last cell has no spacing after it, so one is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330.01 / 110, which is 3 cells.
    float room = Room(limited) + _spacing[limited] + kFitToleranceUnits;
    limit = FloorToInt(room / (_cell[limited] + _spacing[limited]));
  }
  // At least 1, so the division below is valid in a room too small for a cell; at most `count`, so
  // no empty cells are reserved.
  limit = Clamp(limit, 1, count);
  // Rounds up: 10 children at a limit of 3 columns need (10 + 2) / 3 = 4 rows.
  glm::ivec2 shape((count + limit - 1) / limit);
  shape[limited] = limit;
  return shape;
}

float GridLayout::LengthOf(int axis, int cells) const {
  return cells == 0 ? 0 : float(cells) * (_cell[axis] + _spacing[axis]) - _spacing[axis];
}

}  // namespace Pelorix
