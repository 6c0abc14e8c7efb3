#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Pelorix {

// Offers its object's pointer events as callbacks. An event that nobody listens to passes on to the objects
// above, so a trigger on a button does not stop a list from scrolling.
class PointerTrigger final : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerClickHandler,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public DragHandler {
 public:
  static void Describe(Type<PointerTrigger>& type);

  Callback<PointerEvent> Down;
  Callback<PointerEvent> Up;
  Callback<PointerEvent> Click;
  Callback<PointerEvent> Enter;
  Callback<PointerEvent> Exit;
  Callback<PointerEvent> BeginDrag;
  Callback<PointerEvent> Drag;
  Callback<PointerEvent> EndDrag;

 private:
  bool Wants(PointerAction action) const override;
  void OnPointerDown(const PointerEvent& event) override { Down.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { Up.Raise(event); }
  void OnPointerClick(const PointerEvent& event) override { Click.Raise(event); }
  void OnPointerEnter(const PointerEvent& event) override { Enter.Raise(event); }
  void OnPointerExit(const PointerEvent& event) override { Exit.Raise(event); }
  void OnBeginDrag(const PointerEvent& event) override { BeginDrag.Raise(event); }
  void OnDrag(const PointerEvent& event) override { Drag.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { EndDrag.Raise(event); }
};

}  // namespace Pelorix
