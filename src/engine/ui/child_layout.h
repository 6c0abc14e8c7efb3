#pragma once

#include <vector>

#include "engine/ui/ui_layout.h"

namespace Pelorix {

// What lists and grids share: padding, alignment, and which children they place.
class ChildLayout : public LayoutController, public SizeSource {
 public:
  static void Describe(Type<ChildLayout>& type);

  // Left, top, right, bottom.
  const Vec4& Padding() const { return _padding; }
  void SetPadding(const Vec4& padding);

  int SizePriority() const override { return 1; }

 protected:
  // The active children that have a rectangle and do not ask to be ignored.
  std::vector<UiRect*> Items() const;
  float PaddingAlong(int axis) const { return _padding[axis] + _padding[axis + 2]; }
  float Room(int axis) const { return Area().Size()[axis] - PaddingAlong(axis); }
  // Where something of this length begins once it is aligned: from the left, or down from the top.
  float StartOf(int axis, float length) const;
  virtual Anchor DefaultAlignment() const { return Anchor::Top; }

 private:
  Vec4 _padding{0};
  std::optional<Anchor> _align;
};

}  // namespace Pelorix
