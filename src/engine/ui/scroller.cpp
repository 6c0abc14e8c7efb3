/*
 * Keeps a scroll position in items. Pointer events write it during a drag, while Frame measures
 * the drag's speed, advances a timed glide or coasts on the speed that is left. ScrollMotion works
 * in UI units, so positions are multiplied by the item length on the way in and divided on the way
 * out. Wheel steps and snaps go through ScrollTo.
 */
#include "engine/ui/scroller.h"

#include "engine/reflect/type.h"
#include "engine/scene/game_time.h"

namespace Pelorix {
namespace {

constexpr float kSnapBelowItemsPerSecond = 1;
constexpr float kSnapSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(Scroller);

void Scroller::Describe(Type<Scroller>& type) {
  type.Field("axis", &Scroller::_axis).Field("snap", &Scroller::_snap);
}

void Scroller::ScrollTo(int index, float seconds, Ease ease) {
  index = Clamp(index, 0, LastItem());
  _motion.velocity = 0;
  _owesSnap = false;
  _dragPointer.reset();
  _glide = Glide{_position, float(index), seconds, ease};
  if (seconds <= 0) GlideOn(0);
  OnSelectionChanged.Raise(index);
}

void Scroller::SetTakesInput(bool takesInput) {
  _takesInput = takesInput;
  if (takesInput) return;
  _dragPointer.reset();
  _motion.velocity = 0;
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
  if (!_takesInput) return;
  _glide.reset();
  _dragPointer = event.pointerId;
  // At item 2 of length 100 with the finger at 30 the grip is 230; a finger at -20 then gives 250,
  // item 2.5.
  _grip = _position * _itemLength + FingerAt(event);
  _owesSnap = _snap;
}

void Scroller::OnDrag(const PointerEvent& event) {
  if (_dragPointer != event.pointerId) return;
  float reach = Area().Size()[static_cast<int>(_axis)];
  MoveTo(ScrollMotion::Resist(_grip - FingerAt(event), Range(), reach) / _itemLength);
}

void Scroller::OnEndDrag(const PointerEvent& event) {
  if (_dragPointer == event.pointerId) _dragPointer.reset();
}

void Scroller::OnScroll(const PointerEvent& event) {
  if (!_takesInput) return;
  float notches = _axis == UiAxis::Vertical ? event.scroll : -event.scroll;
  // Counts from a running glide's target, so quick notches add up: on the way from 2 to 3, another
  // goes to 4.
  ScrollTo(RoundToInt((_glide ? _glide->to : _position) + notches), kSnapSeconds);
}

void Scroller::OnPointerEnter(const PointerEvent& event) {
  if (!event.dragging) _motion.velocity = 0;
}

void Scroller::Frame() {
  float seconds = GameTime::RealDelta();
  if (_dragPointer) {
    _motion.Track((_position - _lastPosition) * _itemLength, seconds);
  } else if (_glide) {
    GlideOn(seconds);
  } else {
    Coast(seconds);
  }
  _lastPosition = _position;
}

float Scroller::FingerAt(const PointerEvent& event) const {
  return Area().ScreenToLocal(event.position)[static_cast<int>(_axis)];
}

void Scroller::MoveTo(float position) {
  if (std::exchange(_position, position) != position) OnPositionChanged.Raise(position);
}

void Scroller::GlideOn(float seconds) {
  _glide->elapsed += seconds;
  if (_glide->elapsed < _glide->seconds) {
    MoveTo(LerpUnclamped(_glide->from, _glide->to, Eased(_glide->ease, _glide->elapsed / _glide->seconds)));
  } else {
    // The glide is cleared before MoveTo raises its event, so a handler may start a new one with
    // ScrollTo.
    MoveTo(std::exchange(_glide, std::nullopt)->to);
  }
}

void Scroller::Coast(float seconds) {
  float units = _position * _itemLength;
  float coasted = _motion.Coast(units, Range(), true, seconds);
  if (coasted != units) MoveTo(coasted / _itemLength);
  // Length 100 snaps below 100 units a second. ScrollTo clears the debt, so one drag snaps once.
  if (_owesSnap && std::abs(_motion.velocity) < kSnapBelowItemsPerSecond * _itemLength) {
    ScrollTo(RoundToInt(_position), kSnapSeconds);
  }
}

}  // namespace Pelorix
