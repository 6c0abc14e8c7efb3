/*
 * Follows each finger from frame to frame and turns its movement into events on scene objects.
 * Follow keeps one Pointer per finger id in `pointers`: MoveTo first updates position, delta and
 * hovered object, and Press or DragOn then reads them, so that order matters. Press picks the
 * objects that hear of the release, the click and the drag, and Release ends whatever is still
 * running. Events go out through Send, which asks WithHandler about each component of the target.
 */
#include "engine/ui/pointer_input.h"

#include <map>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace Pelorix {
namespace {

using enum PointerAction;

// As a share of the screen's height: about 20 UI units.
constexpr float kDragThreshold = 0.0105f;
// The right mouse button presses nothing, but enters and exits what it passes over.
constexpr int kRightButtonId = -1;

// Calls `visit(handler, method)` if the component implements the action.
template <class Visitor>
bool WithHandler(Component& component, PointerAction action, Visitor visit) {
  // A component that is disabled, or whose Wants refuses the action, counts as not having the
  // handler, so the search for a target goes on above it.
  auto attempt = [&]<class Handler>(void (Handler::*method)(const PointerEvent&)) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (!handler || !component.IsEnabled() || !handler->Wants(action)) return false;
    visit(*handler, method);
    return true;
  };
  switch (action) {
    case Down:
      return attempt(&PointerDownHandler::OnPointerDown);
    case Up:
      return attempt(&PointerUpHandler::OnPointerUp);
    case Click:
      return attempt(&PointerClickHandler::OnPointerClick);
    case Enter:
      return attempt(&PointerEnterHandler::OnPointerEnter);
    case Exit:
      return attempt(&PointerExitHandler::OnPointerExit);
    case BeginDrag:
      return attempt(&DragHandler::OnBeginDrag);
    case Drag:
      return attempt(&DragHandler::OnDrag);
    case EndDrag:
      return attempt(&DragHandler::OnEndDrag);
    case Scroll:
      return attempt(&ScrollHandler::OnScroll);
  }
  return false;
}

// The visitor does nothing, so this only asks and no event is sent.
bool Handles(const SceneObject& object, PointerAction action) {
  return std::ranges::any_of(object.RawComponents(), [action](const auto& component) {
    return WithHandler(*component, action, [](auto&, auto) {});
  });
}

// The nearest object that handles any of the actions.
Ref<SceneObject> NearestHandler(const Ref<SceneObject>& from, std::initializer_list<PointerAction> actions) {
  // Starts with the object itself. From a label inside a button inside a list, Click may give the
  // button and Drag the list.
  for (SceneObject* object = from.Get(); object; object = object->RawParent()) {
    if (std::ranges::any_of(actions, [object](PointerAction action) { return Handles(*object, action); }))
      return object;
  }
  return {};
}

void Send(const Ref<SceneObject>& target, PointerAction action, const PointerEvent& event) {
  // What has begun must end, or a control that was hidden under the finger would stay held.
  bool isEnding = action == Up || action == EndDrag || action == Exit;
  if (!target || !(isEnding || target->IsActiveInHierarchy())) return;
  // A handler may destroy or disable components that come later, so both are checked again just
  // before each call.
  for (const Ref<Component>& component : target->GetAll<Component>()) {
    if (!component) continue;
    Guarded(component.Get(), [&] {
      WithHandler(*component, action, [&](auto& handler, auto method) { (handler.*method)(event); });
    });
  }
}

// One finger, from its press to its release.
class Pointer {
 public:
  void MoveTo(int id, const Vec2& position) {
    _event.pointerId = id;
    // A finger's first position has nothing to be compared with, so its delta is zero.
    _event.delta = _hasPosition ? position - _event.position : Vec2(0);
    _event.position = position;
    _hasPosition = true;
    Hover(PointerInput::HitAt(position));
  }

  void Press() {
    _event.pressPosition = _event.position;
    _event.pressed = _event.hovered;
    // The press and the click may have different targets: a child that handles just Down takes the
    // press, while the button above it still gets the click.
    _pressTarget = NearestHandler(_event.pressed, {Down, Up, Click});
    _clickTarget = NearestHandler(_event.pressed, {Click});
    _dragTarget = NearestHandler(_event.pressed, {BeginDrag, Drag, EndDrag});
    Send(_pressTarget, Down, _event);
  }

  void DragOn() {
    // A finger at rest sends no Drag.
    if (!_dragTarget || _event.delta == Vec2(0)) return;
    if (!_event.dragging && HasClearlyMoved()) {
      _event.dragging = true;
      Send(_dragTarget, BeginDrag, _event);
      // The target is emptied before the event goes out, so Release will not send a second Up.
      // When a list takes over from a button, the button hears Up here and gets no click later. An
      // object that drags itself keeps both its press and its click.
      if (_pressTarget != _dragTarget) Send(std::exchange(_pressTarget, nullptr), Up, _event);
      if (_clickTarget != _dragTarget) _clickTarget = nullptr;
    }
    if (_event.dragging) Send(_dragTarget, Drag, _event);
  }

  void Release(bool mayClick) {
    // Decided before Up is sent, since that handler may change what is clickable. Nearest handlers
    // are compared, not graphics, so a release over another child of the same button still clicks.
    // If both are empty, Send drops the click.
    bool clicks = mayClick && NearestHandler(_event.hovered, {Click}) == _clickTarget;
    Send(_pressTarget, Up, _event);
    if (clicks) Send(_clickTarget, Click, _event);
    if (_event.dragging) Send(_dragTarget, EndDrag, _event);
    // Hovering over nothing sends Exit to all that the finger was inside.
    Hover(nullptr);
  }

 private:
  bool HasClearlyMoved() const {
    for (const Ref<DragHandler>& handler : _dragTarget->GetAll<DragHandler>()) {
      if (handler->DragsAtOnce()) return true;
    }
    // The straight distance from the press counts, not the path. On a screen 1080 pixels high a
    // drag begins at about 11.3 pixels.
    return glm::distance(_event.position, _event.pressPosition) >= kDragThreshold * float(Screen::Height());
  }

  // Compares the chain from the hit object up to the root with the previous one. Going from one
  // button to its neighbour in a panel, the first exits, the second enters and the panel hears
  // nothing. Exits come before enters.
  void Hover(const Ref<SceneObject>& hit) {
    _event.hovered = hit;
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = hit.Get(); object; object = object->RawParent()) now.emplace_back(object);
    std::vector<Ref<SceneObject>> before = std::exchange(_inside, now);
    for (const auto& object : before) {
      if (std::find(now.begin(), now.end(), object) == now.end()) Send(object, Exit, _event);
    }
    for (const auto& object : now) {
      if (std::find(before.begin(), before.end(), object) == before.end()) Send(object, Enter, _event);
    }
  }

  PointerEvent _event;
  bool _hasPosition = false;
  std::vector<Ref<SceneObject>> _inside;
  // Set by Press. This and the click target are emptied when another object starts a drag.
  Ref<SceneObject> _pressTarget;
  Ref<SceneObject> _clickTarget;
  Ref<SceneObject> _dragTarget;
};

std::map<int, Pointer> pointers;

void Lift(int id, bool mayClick) {
  // Taken out of the map before its last events go out. An id that is not there is ignored.
  if (auto lifted = pointers.extract(id)) lifted.mapped().Release(mayClick);
}

void Follow(const Touch& touch) {
  // An id that begins again while its old pointer is still here first ends the old press, without
  // a click.
  if (touch.phase == TouchPhase::Began) Lift(touch.fingerId, false);
  Pointer& pointer = pointers[touch.fingerId];
  pointer.MoveTo(touch.fingerId, touch.position);
  if (touch.phase == TouchPhase::Began) {
    pointer.Press();
  } else {
    pointer.DragOn();
  }
  // A touch that is lifted in any phase but Ended still sends Up and EndDrag, but never Click.
  if (touch.IsLifted()) Lift(touch.fingerId, touch.phase == TouchPhase::Ended);
}

void FollowMouse() {
  if (Input::IsMouseHeld(MouseButton::Right)) {
    pointers[kRightButtonId].MoveTo(kRightButtonId, Input::MousePosition());
  } else {
    Lift(kRightButtonId, false);
  }
  if (Input::WheelDelta() == 0) return;
  // The wheel has no Pointer: its event is made afresh, with nothing pressed or dragging.
  PointerEvent event{.position = Input::MousePosition(), .scroll = Input::WheelDelta()};
  event.hovered = PointerInput::HitAt(event.position);
  Send(NearestHandler(event.hovered, {Scroll}), Scroll, event);
}

const FrameSystem kPointerEvents(FramePhase::Input, [] {
  // Walks a copy, so the loop holds even if a handler causes the list to change.
  for (const Touch& touch : std::vector(Input::Touches())) Follow(touch);
  FollowMouse();
});

}  // namespace

Ref<SceneObject> PointerInput::HitAt(const Vec2& pixel) {
  // Static to keep its memory between calls. The hit points into it, so just the owner is handed
  // out.
  static std::vector<UiItem> items;
  CollectUiItems(items, false);
  const UiItem* hit = HitUiItem(items, pixel);
  return hit ? &hit->graphic->Owner() : nullptr;
}

Ref<SceneObject> PointerInput::HandlerOf(const Ref<SceneObject>& object, PointerAction action) {
  return NearestHandler(object, {action});
}

bool PointerInput::WasPressedOutside(const SceneObject& object) {
  return std::ranges::any_of(Input::Touches(), [&object](const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return false;
    Ref<SceneObject> hit = HitAt(touch.position);
    // A press that hits no graphic counts as outside.
    return !hit || !hit->IsInside(object);
  });
}

}  // namespace Pelorix
