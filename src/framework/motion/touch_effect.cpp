/*
 * Places one unrotated copy of the effect at the owner's position on the first frame, or nothing
 * when no template is set.
 */
#include "framework/motion/touch_effect.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(TouchEffect);

void TouchEffect::Describe(Type<TouchEffect>& type) { type.Field("Effect", &TouchEffect::Effect); }

void TouchEffect::FirstFrame() {
  if (Effect) Instantiate(Effect, Owner().Position(), kNoRotation);
}

}  // namespace Pelorix
