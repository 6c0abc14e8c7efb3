#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

// A component hears of touches by implementing these. An event goes to the nearest object, at or above what
// was touched, that has an enabled handler for it, and there to every such handler in component order.
namespace Pelorix {

class SceneObject;

// Positions are pixels from the bottom left; UiRect::ScreenToLocal turns them into UI units.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};
  // Since the last frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  // Notches of the wheel; up is positive.
  float scroll = 0;
  bool dragging = false;
  // The graphics under the pointer when it went down, and now.
  Ref<SceneObject> pressed;
  Ref<SceneObject> hovered;
};

enum class PointerAction { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll };

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Lets a handler pass an event on to the objects above it.
  virtual bool Wants(PointerAction) const { return true; }
};

class PointerDownHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is and even if that object has been hidden
// since. It comes early when another object starts a drag.
class PointerUpHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Pressed and released over the same object.
class PointerClickHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// These two go to every object above the pointer, during drags too. A lifted finger exits.
class PointerEnterHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// All three go to the object where the drag began.
class DragHandler : public virtual PointerHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  // Otherwise a drag begins once the finger has clearly moved.
  virtual bool DragsAtOnce() const { return false; }
};

class ScrollHandler : public virtual PointerHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace Pelorix
