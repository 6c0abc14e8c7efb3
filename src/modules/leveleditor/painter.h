#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "framework/common/studio_events.h"

namespace Pelorix {
class Image;
class Text;
}  // namespace Pelorix

namespace Pelorix::FishingGame {

// One cell of the editor's grid. It takes the current tool's tile when the brush passes over it.
class Painter : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  // "x|y" of the cell under a brush that is wider than one cell.
  static inline StudioStringEvent bigBrushUsedEvent;

  static void Describe(Type<Painter>& type);

  char GetCharacter() const { return _character; }
  void SetCharacter(char character) { _character = character; }
  void SetXAndY(int x, int y);

  void OnPointerEnter(const PointerEvent&) override { _isOver = true; }
  void OnPointerExit(const PointerEvent&) override { _isOver = false; }

 private:
  void Wake() override;
  void Enabling() override;
  void Frame() override;

  void BigBrushUsed() const;
  void PaintNeighbours(const std::string& coordinates);
  void Paint();

  Ref<Text> xAndY;
  bool _isOver = false;
  Ref<Image> _image;
  char _character = 'N';
  int _x = 0;
  int _y = 0;
};

}  // namespace Pelorix::FishingGame
