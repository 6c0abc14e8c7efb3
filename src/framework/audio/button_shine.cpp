/*
 * Sweeps an image sideways over and over by moving its anchors, and hides it for an interval
 * between sweeps. Wake has to run before Shine, because it finds the rect that SetAnchorX moves.
 */
#include "framework/audio/button_shine.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {

REGISTER_TYPE(ButtonShine);

void ButtonShine::Describe(Type<ButtonShine>& type) {
  type.Field("_shineImage", &ButtonShine::_shineImage)
      .Field("_shineInterval", &ButtonShine::_shineInterval)
      .Field("_shineMoveSpeed", &ButtonShine::_shineMoveSpeed)
      .Field("_startAnchorX", &ButtonShine::_startAnchorX)
      .Field("_endAnchorX", &ButtonShine::_endAnchorX);
}

void ButtonShine::Wake() { _shineTransform = _shineImage->Owner().Get<UiRect>(); }

Routine ButtonShine::Shine() {
  while (true) {
    _shineImage->SetEnabled(false);
    co_await RealSeconds(_shineInterval);
    float x = _startAnchorX;
    // Moved back while still hidden, so the image does not flash where the last sweep ended.
    SetAnchorX(x);
    _shineImage->SetEnabled(true);
    while (x < _endAnchorX) {
      co_await NextFrame();
      // The speed is in anchor units per second: from -0.5 to 1.5 at speed 2 takes about one
      // second.
      x += GameTime::Delta() * _shineMoveSpeed;
      SetAnchorX(x);
    }
  }
}

void ButtonShine::SetAnchorX(float x) {
  _shineTransform->SetAnchors({x, _shineTransform->AnchorMin().y}, {x, _shineTransform->AnchorMax().y});
}

}  // namespace Pelorix
