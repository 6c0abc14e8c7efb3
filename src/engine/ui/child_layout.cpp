/*
 * Gives layouts their common groundwork: which children to arrange, and where a run of them starts
 * within the padding.
 */
#include "engine/ui/child_layout.h"

#include "engine/reflect/type.h"
#include "engine/ui/layout_hint.h"

namespace Pelorix {

void ChildLayout::Describe(Type<ChildLayout>& type) {
  type.Field("padding", &ChildLayout::_padding).Field("align", &ChildLayout::_align);
}

void ChildLayout::SetPadding(const Vec4& padding) {
  _padding = padding;
  LayoutChanged();
}

std::vector<UiRect*> ChildLayout::Items() const {
  std::vector<UiRect*> items;
  for (const auto& child : Owner().RawChildren()) {
    // Children that are inactive or have no UiRect take up no room.
    UiRect* rect = child->IsActiveSelf() ? UiRect::On(*child) : nullptr;
    if (!rect) continue;
    const LayoutHint* hint = LayoutHint::On(*child);
    if (!hint || !hint->IsIgnored()) items.push_back(rect);
  }
  return items;
}

float ChildLayout::StartOf(int axis, float length) const {
  Vec2 point = AnchorsOf(_align.value_or(DefaultAlignment())).Center();
  // With 100 units to spare, a point.x of 0.5 starts 50 after the padding. The vertical axis is
  // reversed, so a point.y of 1 starts right at it.
  return _padding[axis] + (Room(axis) - length) * (axis == 0 ? point.x : 1 - point.y);
}

}  // namespace Pelorix
