/*
 * Enables the clip in `_mask` as the component wakes; the field is optional, and without it
 * nothing happens.
 */
#include "framework/tutorial/turn_mask_on_with_device.h"

#include "engine/reflect/type.h"
#include "engine/ui/rect_clip.h"

namespace Pelorix {

REGISTER_TYPE(TurnMaskOnWithDevice);

void TurnMaskOnWithDevice::Describe(Type<TurnMaskOnWithDevice>& type) {
  type.Optional("_mask", &TurnMaskOnWithDevice::_mask);
}

void TurnMaskOnWithDevice::Wake() {
  if (_mask) _mask->SetEnabled(true);
}

}  // namespace Pelorix
