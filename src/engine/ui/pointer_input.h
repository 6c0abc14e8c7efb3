#pragma once

#include "engine/ui/pointer_events.h"

namespace Pelorix {

// Turns each frame's touches into pointer events, before any component's frame hook.
class PointerInput {
 public:
  // The object of the frontmost graphic that takes a touch at this pixel.
  static Ref<SceneObject> HitAt(const Vec2& pixel);
  // The nearest object at or above `object` that handles the action.
  static Ref<SceneObject> HandlerOf(const Ref<SceneObject>& object, PointerAction action);
  // Whether a finger went down in this frame on anything but this object and what is below it.
  static bool WasPressedOutside(const SceneObject& object);
};

}  // namespace Pelorix
