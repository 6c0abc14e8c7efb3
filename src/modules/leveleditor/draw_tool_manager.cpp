/*
 * Keeps an editable grid of Painter cells and converts it to and from level codes. A blank grid or
 * an imported code passes through ShowGrid, which rebuilds the cells and takes over the size;
 * GenerateString reads the cells back for both exports. The stored width and height must therefore
 * match the cells, which ShowGrid ensures by setting them together.
 */
#include "modules/leveleditor/draw_tool_manager.h"

#include "engine/engine.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "modules/leveleditor/level_loader.h"
#include "modules/leveleditor/painter.h"

namespace Pelorix::FishingGame {
namespace {

constexpr int kLargestBrush = 9;

}  // namespace

REGISTER_TYPE(DrawToolManager);

void DrawToolManager::Describe(Type<DrawToolManager>& type) {
  type.Base<SingletonBase>()
      .Field("_gridWidth", &DrawToolManager::_gridWidth)
      .Field("_gridHeight", &DrawToolManager::_gridHeight)
      .Field("_colors", &DrawToolManager::_colors)
      .Field("_cellObject", &DrawToolManager::_cellObject)
      .Field("_cellParent", &DrawToolManager::_cellParent)
      .Field("_buttons", &DrawToolManager::_buttons)
      .Field("_importInputField", &DrawToolManager::_importInputField)
      .Field("_gridLayOutGroup", &DrawToolManager::_gridLayOutGroup)
      .Field("ExportedLevelParent", &DrawToolManager::_exportedLevelParent)
      .Field("LevelLoader", &DrawToolManager::_levelLoader)
      .Field("_brushSizeText", &DrawToolManager::_brushSizeText)
      .Action("SetCurrentDrawTool", &DrawToolManager::SetCurrentDrawTool)
      .Action("ToggleBrushSize", &DrawToolManager::ToggleBrushSize)
      .Action("Export", &DrawToolManager::Export)
      .Action("ExportPrefab", &DrawToolManager::ExportPrefab)
      .Action("Import", &DrawToolManager::Import);
}

void DrawToolManager::ToggleBrushSize() {
  // Steps through 1, 3, 5, 7, 9 and back to 1, so the size stays odd.
  _brushSize = _brushSize < kLargestBrush ? _brushSize + 2 : 1;
  _brushSizeText->SetText(fmt::format("Brush size: {}", _brushSize));
}

Color DrawToolManager::GetColor(DrawToolName tool) const {
  // A negative value turns into a huge index here, so the one comparison catches both ends of the
  // range.
  const auto index = static_cast<size_t>(tool);
  return index < _colors.size() ? _colors[index] : kWhite;
}

char DrawToolManager::GetCharByToolName(DrawToolName tool) {
  // The tool's value is the position in the string, so Water, which is 6, gives 'W'. A value past
  // the end throws.
  return drawToolCharacters.at(static_cast<size_t>(tool));
}

std::string DrawToolManager::GenerateString() const {
  LevelGrid grid{.width = _gridWidth, .height = _gridHeight};
  // The cells lie in the order in which ShowGrid made them, which is the order of the tiles in a
  // code.
  for (const Ref<Painter>& cell : _cells) grid.tiles += cell->GetCharacter();
  return grid.ToCode();
}

void DrawToolManager::Export() const { Log::Info("{}", GenerateString()); }

void DrawToolManager::ExportPrefab() const {
  // The grid goes through its text form, so the 3D level is built from the same code that Export
  // logs.
  _levelLoader->LoadLevel(GenerateString(), _exportedLevelParent);
}

void DrawToolManager::Import() {
  const std::optional<LevelGrid> grid = LevelGrid::Parse(_importInputField->GetText());
  // Parse has already logged the reason.
  if (!grid) return;
  // Parse accepts any number of tiles, so the count is checked before the present grid is
  // destroyed.
  if (!grid->IsComplete()) {
    return Log::Error("Invalid import text length. Length should be {}, but it is {}.", grid->CellCount(),
                      grid->tiles.size());
  }
  ShowGrid(*grid);
}

void DrawToolManager::FirstFrame() {
  ShowGrid(BlankGrid());
  int tool = 0;
  // The position of a button in the list is its tool's value, starting with None at 0.
  for (const auto& button : _buttons)
    button->Get<Image>()->SetColor(GetColor(static_cast<DrawToolName>(tool++)));
}

// Floor, with a rim of water.
LevelGrid DrawToolManager::BlankGrid() const {
  LevelGrid grid{.width = _gridWidth, .height = _gridHeight};
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      // At 50 by 50 this gives 196 cells of water around 2304 of floor.
      const bool isRim = x == 0 || y == 0 || x == grid.width - 1 || y == grid.height - 1;
      grid.tiles += GetCharByToolName(isRim ? DrawToolName::Water : DrawToolName::Floor);
    }
  }
  return grid;
}

void DrawToolManager::ShowGrid(const LevelGrid& grid) {
  _gridWidth = grid.width;
  _gridHeight = grid.height;
  // The layout breaks rows by this count, so it must equal the width used for the cell coordinates
  // below.
  _gridLayOutGroup->SetColumns(grid.width);
  // At once, or the layout would hold both grids for a frame.
  for (const Ref<Painter>& cell : std::exchange(_cells, {})) cell->Owner().DestroyNow();

  int index = 0;
  for (const char tile : grid.tiles) {
    const Ref<SceneObject> cell = Instantiate(_cellObject, _cellParent);
    // The characters '6' and '7' stand at 16 and 17, beyond the last tool, and are white unless
    // the list of colours reaches that far.
    cell->Get<Image>()->SetColor(GetColor(static_cast<DrawToolName>(drawToolCharacters.find(tile))));
    const Ref<Painter>& painter = _cells.emplace_back(cell->Get<Painter>());
    painter->SetCharacter(tile);
    // In a grid 50 wide, index 123 is column 23 of row 2, both counted from 0.
    painter->SetXAndY(index % grid.width, index / grid.width);
    ++index;
  }
}

}  // namespace Pelorix::FishingGame
