#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/bootstrap/generic_singleton.h"
#include "modules/leveleditor/level_grid.h"

namespace Pelorix {
class GridLayout;
class InputField;
class Text;
}  // namespace Pelorix

namespace Pelorix::FishingGame {

class LevelCode;
class LevelLoader;
class Painter;

// The level editor: its grid of cells, the tool and brush that paint them, and the ways in and out.
class DrawToolManager final : public GenericSingleton<DrawToolManager> {
 public:
  static void Describe(Type<DrawToolManager>& type);

  DrawToolName GetCurrentDrawTool() const { return _currentDrawTool; }
  void SetCurrentDrawTool(int toolNumber) { _currentDrawTool = static_cast<DrawToolName>(toolNumber); }
  int GetBrushSize() const { return _brushSize; }
  void ToggleBrushSize();
  // White when the scene gives none.
  Color GetColor(DrawToolName tool) const;
  static char GetCharByToolName(DrawToolName tool);

  std::string GenerateString() const;
  // Writes the level code to the log.
  void Export() const;
  // Builds the grid in 3D.
  void ExportPrefab() const;
  // Replaces the grid by the code in the input field. A faulty code is logged and changes nothing.
  void Import();

 private:
  void FirstFrame() override;

  LevelGrid BlankGrid() const;
  void ShowGrid(const LevelGrid& grid);

  int _gridWidth = 50;
  int _gridHeight = 50;
  // By tool value, as the buttons are.
  std::vector<Color> _colors;
  Template _cellObject;
  Ref<SceneObject> _cellParent;
  std::vector<Ref<SceneObject>> _buttons;
  Ref<InputField> _importInputField;
  Ref<GridLayout> _gridLayOutGroup;
  Ref<LevelCode> _exportedLevelParent;
  Ref<LevelLoader> _levelLoader;
  Ref<Text> _brushSizeText;

  DrawToolName _currentDrawTool = DrawToolName::None;
  int _brushSize = 1;
  // Row by row.
  std::vector<Ref<Painter>> _cells;
};

}  // namespace Pelorix::FishingGame
