/*
 * Paints a cell while the pointer is over it and the left button is held. A brush of size one
 * paints that cell directly; a wider one raises the shared event with the cell's coordinates, and
 * each enabled painter, the sender included, decides by distance whether to paint itself.
 */
#include "modules/leveleditor/painter.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modules/leveleditor/draw_tool_manager.h"

namespace Pelorix::FishingGame {

REGISTER_TYPE(Painter);

void Painter::Describe(Type<Painter>& type) { type.Field("xAndY", &Painter::xAndY); }

void Painter::SetXAndY(int x, int y) {
  _x = x;
  _y = y;
  xAndY->SetText(fmt::format("{},{}", x, y));
}

void Painter::Wake() { _image = Owner().Get<Image>(); }

void Painter::Enabling() { ListenWhileEnabled(bigBrushUsedEvent, &Painter::PaintNeighbours); }

void Painter::Frame() {
  if (!_isOver || !Input::IsMouseHeld(MouseButton::Left)) return;
  DrawToolManager::Instance()->GetBrushSize() == 1 ? Paint() : BigBrushUsed();
}

void Painter::BigBrushUsed() const { bigBrushUsedEvent.Raise(fmt::format("{}|{}", _x, _y)); }

void Painter::PaintNeighbours(const std::string& coordinates) {
  const std::vector<std::string> stroke = Split(coordinates, '|');
  // Sizes 2 and 3 both give a reach of 1, so a block of 3 by 3 cells is painted.
  const int reach = DrawToolManager::Instance()->GetBrushSize() / 2;
  if (std::abs(std::stoi(stroke.at(0)) - _x) <= reach && std::abs(std::stoi(stroke.at(1)) - _y) <= reach)
    Paint();
}

void Painter::Paint() {
  const auto tools = DrawToolManager::Instance();
  _image->SetColor(tools->GetColor(tools->GetCurrentDrawTool()));
  SetCharacter(DrawToolManager::GetCharByToolName(tools->GetCurrentDrawTool()));
}

}  // namespace Pelorix::FishingGame
