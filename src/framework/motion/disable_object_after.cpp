/*
 * Ends the object's stay through Disable, which is reached by the timer, directly on enabling, or
 * from outside as a described action.
 */
#include "framework/motion/disable_object_after.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(DisableObjectAfter);

void DisableObjectAfter::Describe(Type<DisableObjectAfter>& type) {
  type.Field("_timer", &DisableObjectAfter::_timer)
      .Field("_destroy", &DisableObjectAfter::_destroy)
      .Action("Disable", &DisableObjectAfter::Disable);
}

void DisableObjectAfter::Disable() {
  if (_destroy) return Owner().Destroy();
  Owner().SetActive(false);
}

void DisableObjectAfter::Enabling() {
  // A timer of zero or less acts at once, without scheduling a call.
  if (_timer <= 0) return Disable();
  CallAfter(_timer, [this] { Disable(); });
}

}  // namespace Pelorix
