/*
 * Moves a content rectangle within its parent, the viewport, by finger, wheel, code and momentum.
 * During a drag, OnDrag places the content and LateFrame learns its speed; after the release,
 * LateFrame lets it coast. Moves end in MoveTo, and JumpTo drops the speed as well unless a drag
 * is on. LateFrame compares the position with _lastPosition, so several moves in one frame raise
 * OnScrolled once.
 */
#include "engine/ui/scroll_view.h"

#include "engine/reflect/type.h"
#include "engine/scene/game_time.h"
#include "engine/ui/ui_layout.h"

namespace Pelorix {
namespace {

constexpr float kUnitsPerWheelNotch = 120;

}  // namespace

REGISTER_TYPE(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::_content)
      .Field("horizontal", &ScrollView::_horizontal)
      .Field("vertical", &ScrollView::_vertical)
      .Field("ends", &ScrollView::_ends)
      .Field("inertia", &ScrollView::_inertia)
      .Field("onScrolled", &ScrollView::OnScrolled);
}

UiRect& ScrollView::Viewport() const { return UiRect::Of(*_content->Owner().Parent()); }

void ScrollView::SetAxes(bool horizontal, bool vertical) {
  _horizontal = horizontal;
  _vertical = vertical;
}

void ScrollView::SetTakesInput(bool takesInput) {
  _takesInput = takesInput;
  if (takesInput) return;
  // Without its pointer a running drag is ignored from here on.
  _dragPointer.reset();
  SetVelocity(Vec2(0));
}

void ScrollView::SetVelocity(const Vec2& velocity) {
  for (int axis : {0, 1}) _motion[axis].velocity = velocity[axis];
}

float ScrollView::NormalizedPosition(UiAxis axis) const {
  UiLayout::Flush();
  auto [least, most] = Covering(static_cast<int>(axis));
  // 0 is at `most`, where the left or bottom edges meet, and 1 at `least`. With ends of -600 and
  // 0, a position of -150 gives 0.25. Content that cannot move gives 0.
  return most > least ? (most - PositionAlong(static_cast<int>(axis))) / (most - least) : 0;
}

void ScrollView::SetNormalizedPosition(UiAxis axis, float position) {
  UiLayout::Flush();
  auto [least, most] = Covering(static_cast<int>(axis));
  // Not clamped: a value outside 0..1 puts the content beyond its end.
  JumpTo(static_cast<int>(axis), LerpUnclamped(most, least, position));
}

void ScrollView::CenterOn(const UiRect& item) {
  UiLayout::Flush();
  // Local positions are added up, so that it also works while a popup is still scaled to nothing.
  Vec2 offset = item.LocalRect().Center() - Viewport().LocalRect().Center();
  for (Ref<SceneObject> at = item.Owner(); at && at->IsInside(_content->Owner()); at = at->Parent()) {
    offset += Vec2(at->LocalPosition());
  }
  for (int axis : {0, 1}) {
    auto [least, most] = Allowed(axis);
    // An item 150 units right of the viewport's centre moves the content 150 to the left, or as
    // far as its end allows.
    if (Scrolls(axis)) JumpTo(axis, Clamp(PositionAlong(axis) - offset[axis], least, most));
  }
}

// A view that does not scroll vertically leaves the wheel to the objects above it.
bool ScrollView::Wants(PointerAction action) const { return action != PointerAction::Scroll || _vertical; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !_takesInput) return;
  // A second finger that starts a drag takes over, and the first one's events no longer match.
  _dragPointer = event.pointerId;
  _fingerAtStart = Viewport().ScreenToLocal(event.position);
  _contentAtStart = _lastPosition = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_dragPointer != event.pointerId) return;
  // Reckoned from the start of the drag, so resistance does not add up from frame to frame, and a
  // finger that returns brings the content back with it.
  Vec2 wanted = _contentAtStart + Viewport().ScreenToLocal(event.position) - _fingerAtStart;
  for (int axis : {0, 1}) {
    // A reach of zero makes Resist stop dead at the ends.
    float reach = _ends == ScrollEnds::Elastic ? Viewport().Size()[axis] : 0;
    if (Scrolls(axis)) MoveTo(axis, ScrollMotion::Resist(wanted[axis], Allowed(axis), reach));
  }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_dragPointer == event.pointerId) _dragPointer.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!_takesInput) return;
  auto [least, most] = Allowed(1);
  // One notch up moves the content 120 units down. The clamp keeps the wheel from going beyond an
  // end.
  JumpTo(1, Clamp(PositionAlong(1) - event.scroll * kUnitsPerWheelNotch, least, most));
}

// A finger that comes down stops the coasting. Unlike the press, entering is heard under a child's button
// too.
void ScrollView::OnPointerEnter(const PointerEvent& event) {
  // A finger that is already dragging merely passes over and must not stop the content.
  if (!event.dragging) SetVelocity(Vec2(0));
}

void ScrollView::Disabling() {
  _dragPointer.reset();
  SetVelocity(Vec2(0));
}

void ScrollView::LateFrame() {
  // The ends are only known once rows that were added in this frame have their places.
  UiLayout::Flush();
  float seconds = GameTime::RealDelta();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    if (IsDragging()) {
      // Runs even in frames without a Drag event, so the speed dies away under a resting finger
      // and its release does not fling the content.
      _motion[axis].Track(PositionAlong(axis) - _lastPosition[axis], seconds);
    } else {
      Coast(axis, seconds);
    }
  }
  Vec2 position = _content->AnchoredPosition();
  if (std::exchange(_lastPosition, position) != position) OnScrolled.Raise();
}

ScrollMotion::Range ScrollView::Covering(int axis) const {
  const Rect& view = Viewport().LocalRect();
  const Rect& content = _content->LocalRect();
  // The gap between the anchored and the local position, which turns the ends into anchored
  // positions. If it is 0, a view of 0..400 and content of 0..1000 give -600 and 0.
  float origin = PositionAlong(axis) - _content->Owner().LocalPosition()[axis];
  float least = origin + view.max[axis] - content.max[axis];
  float most = origin + view.min[axis] - content.min[axis];
  // Content that is smaller than the viewport rests on the side of its pivot.
  if (least > most) least = most = Lerp(most, least, _content->Pivot()[axis]);
  return {least, most};
}

ScrollMotion::Range ScrollView::Allowed(int axis) const {
  return _ends == ScrollEnds::Unrestricted ? ScrollMotion::Range{-kInfinity, kInfinity} : Covering(axis);
}

void ScrollView::MoveTo(int axis, float position) {
  Vec2 anchored = _content->AnchoredPosition();
  if (std::exchange(anchored[axis], position) != position) _content->SetAnchoredPosition(anchored);
}

void ScrollView::JumpTo(int axis, float position) {
  // During a drag the speed is kept, as LateFrame is still learning it.
  if (!IsDragging()) _motion[axis].velocity = 0;
  MoveTo(axis, position);
}

void ScrollView::Coast(int axis, float seconds) {
  ScrollMotion::Range range = Allowed(axis);
  float position = _motion[axis].Coast(PositionAlong(axis), range, _inertia, seconds);
  float inside = Clamp(position, range.least, range.most);
  // Clamped content stops at the end and loses its speed. Elastic content may run past it, and the
  // next frames spring it back.
  if (_ends == ScrollEnds::Clamped && inside != position) {
    JumpTo(axis, inside);
  } else {
    MoveTo(axis, position);
  }
}

}  // namespace Pelorix
