#pragma once

#include "engine/ui/ui_layout.h"

namespace Pelorix {

// Sizes its rectangle to what its object holds: a list, a grid, a text or a picture.
class ContentFit final : public LayoutController {
 public:
  static void Describe(Type<ContentFit>& type);
  // The size that the rectangle has, or will have once it is fitted.
  static float SizeOf(const UiRect& rect, int axis);

  void Arrange(int axis) override;
  bool SizesOwnRect() const override { return true; }

 private:
  std::optional<float> Fitted(int axis) const;

  bool _width = false;
  bool _height = false;
  Vec2 _min{0};
  std::optional<Vec2> _max;
};

}  // namespace Pelorix
