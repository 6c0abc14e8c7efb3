#pragma once

#include <functional>
#include <vector>

#include "engine/ui/draw_list.h"

namespace Pelorix {

class Canvas;
class Graphic;

// What an object inherits from the UI components above and on it.
struct UiContext {
  // `toCanvas` and `clip` are in the units of the root canvas.
  DrawStyle style;
  // The rectangle that the object being visited has, in its own space.
  Rect rect;
  bool hasRaycaster = false;
  bool groupsBlockTouches = true;
  // Looks that must not move a control from under the finger apply only when this is set.
  bool forDrawing = false;
};

// An enabled graphic on an enabled canvas.
struct UiItem {
  Graphic* graphic = nullptr;
  const Canvas* root = nullptr;
  DrawStyle style;
  bool takesTouches = false;
};

// Fills `items` back to front: world canvases first, then those on the screen. The pointers are good until
// game code runs again.
void CollectUiItems(std::vector<UiItem>& items, bool forDrawing);

// The frontmost of the items that takes a touch at this pixel; null when none does.
const UiItem* HitUiItem(const std::vector<UiItem>& items, const Vec2& pixel);
// The frontmost of the items that `counts` whose rectangle, as far as its clipping leaves it, holds this
// pixel.
const UiItem* FrontUiItem(const std::vector<UiItem>& items, const Vec2& pixel,
                          const std::function<bool(const UiItem&)>& counts);

}  // namespace Pelorix
