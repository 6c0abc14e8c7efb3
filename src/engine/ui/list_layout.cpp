/*
 * Places items one after another along the list's axis, and each by itself across it. Along the
 * axis, items without growth keep their own size and the others share what room is left. Arranging
 * and measuring both use FixedLength, so they agree on what cannot shrink.
 */
#include "engine/ui/list_layout.h"

#include "engine/reflect/type.h"
#include "engine/ui/content_fit.h"
#include "engine/ui/layout_hint.h"

namespace Pelorix {

REGISTER_TYPE(ListLayout);

void ListLayout::Describe(Type<ListLayout>& type) {
  type.Base<ChildLayout>()
      .Field("axis", &ListLayout::_axis)
      .Field("spacing", &ListLayout::_spacing)
      .Field("stretch", &ListLayout::_stretch)
      .Field("share", &ListLayout::_share)
      .Field("reverse", &ListLayout::_reverse);
}

void ListLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  LayoutChanged();
}

void ListLayout::Arrange(int axis) {
  if (RunsAlong(axis)) {
    ArrangeAlong(axis);
  } else {
    ArrangeAcross(axis);
  }
}

std::optional<float> ListLayout::PreferredSize(int axis) const {
  // Growing items add only their spacing here, as they have no size of their own.
  if (RunsAlong(axis)) return FixedLength(Items(), axis) + PaddingAlong(axis);
  float widest = 0;
  for (const UiRect* item : Items()) widest = std::max(widest, ContentFit::SizeOf(*item, axis));
  return widest + PaddingAlong(axis);
}

Anchor ListLayout::DefaultAlignment() const {
  return _axis == UiAxis::Vertical ? Anchor::Top : Anchor::Center;
}

float ListLayout::GrowthOf(const UiRect& item) const {
  // An enabled hint overrides `_share`, even with a growth of 0.
  if (const LayoutHint* hint = LayoutHint::On(item.Owner())) return hint->Grow();
  return _share ? 1 : 0;
}

float ListLayout::FixedLength(const std::vector<UiRect*>& items, int axis) const {
  // The size is unsigned, so an empty list would wrap around at minus one.
  float length = items.empty() ? 0 : _spacing * float(items.size() - 1);
  for (const UiRect* item : items) {
    if (GrowthOf(*item) <= 0) length += ContentFit::SizeOf(*item, axis);
  }
  return length;
}

void ListLayout::ArrangeAlong(int axis) {
  std::vector<UiRect*> items = Items();
  if (_reverse) std::ranges::reverse(items);
  float totalGrowth = 0;
  for (const UiRect* item : items) totalGrowth += GrowthOf(*item);
  float fixedLength = FixedLength(items, axis);
  // With room 300, a fixed item of 100, two gaps of 10 and growths 1 and 2, 180 is spare and goes
  // out as 60 and 120. Items that overflow leave 0, never a negative size.
  float spare = totalGrowth > 0 ? std::max(0.0f, Room(axis) - fixedLength) : 0;

  float start = StartOf(axis, fixedLength + spare);
  for (UiRect* item : items) {
    float growth = GrowthOf(*item);
    float size = growth > 0 ? spare * growth / totalGrowth : ContentFit::SizeOf(*item, axis);
    item->PlaceAlong(axis, start, size);
    start += size + _spacing;
  }
}

void ListLayout::ArrangeAcross(int axis) {
  for (UiRect* item : Items()) {
    float size = _stretch ? Room(axis) : ContentFit::SizeOf(*item, axis);
    item->PlaceAlong(axis, StartOf(axis, size), size);
  }
}

}  // namespace Pelorix
