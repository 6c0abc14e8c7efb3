#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Pelorix {

class UiRect;

// One section of the shop: a grid of up to five buttons.
class ShopContent : public Component {
 public:
  // A button's place in the section's unit square.
  struct ItemAnchors {
    ItemAnchors(float ymin, float ymax, float xmin, float xmax) : min(xmin, ymin), max(xmax, ymax) {}

    Vec2 min;
    Vec2 max;
  };

  static void Describe(Type<ShopContent>& type);
  // For the screen's present orientation. Empty for no buttons, and for more than five.
  static std::span<const ItemAnchors> GetItemLayout(int count);

  const Ref<SceneObject>& Content() const { return _content; }
  // Places and shows the buttons, if there is a layout for that many.
  void LayOut(const std::vector<Ref<UiRect>>& buttons);

 private:
  void FitRows(int rows);

  Ref<SceneObject> _content;
  // Above 0, the section is part of an upright page, also in a wide window, and as tall as its rows need.
  float _rowHeight = 0;
  // Stands in the grid's last cell when no button does.
  Ref<SceneObject> _filler;
};

}  // namespace Pelorix
