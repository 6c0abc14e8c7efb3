/*
 * Keeps the last water verdict for one aim point, shows it as a tint, and pulses the image while
 * it is visible.
 */
#include "fishing/rod/rod_target_point.h"

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "framework/motion/scale_routines.h"

namespace Pelorix {

REGISTER_TYPE(RodTargetPoint);

void RodTargetPoint::Describe(Type<RodTargetPoint>& type) {
  type.Field("_pointImage", &RodTargetPoint::_pointImage)
      .Field("_positiveColor", &RodTargetPoint::_positiveColor)
      .Field("_negativeColor", &RodTargetPoint::_negativeColor);
}

void RodTargetPoint::SetTargetHitsWater(bool value) {
  _hitsWater = value;
  _pointImage->Tint = value ? _positiveColor : _negativeColor;
}

void RodTargetPoint::SetVisibility(bool value) {
  _pointImage->SetEnabled(value);
  // Stopped on showing as well as on hiding, so that repeated calls never leave two pulses scaling
  // the same image.
  StopAllRoutines();
  if (value) Start(PulseAnimation(_pointImage->Owner(), 1.2f, 0.8f, 0.5f));
}

}  // namespace Pelorix
