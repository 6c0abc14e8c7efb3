/*
 * Moves a UI rect around the position it had on waking, by a looping curve times an amplitude.
 * Time counts from the latest enabling, so the curve then starts anew.
 */
#include "framework/motion/animate_anchored_position.h"

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {

REGISTER_TYPE(AnimateAnchoredPosition);

void AnimateAnchoredPosition::Describe(Type<AnimateAnchoredPosition>& type) {
  type.Field("_speed", &AnimateAnchoredPosition::_speed)
      .Field("_amplitude", &AnimateAnchoredPosition::_amplitude)
      .Field("_curve", &AnimateAnchoredPosition::_curve)
      .Field("_moveVertically", &AnimateAnchoredPosition::_moveVertically)
      .Field("_moveHorizontally", &AnimateAnchoredPosition::_moveHorizontally);
}

void AnimateAnchoredPosition::Wake() { _originalAnchoredPos = UiRect::Of(Owner()).AnchoredPosition(); }

void AnimateAnchoredPosition::Enabling() { _startTime = GameTime::PreciseReal(); }

void AnimateAnchoredPosition::Frame() {
  // The difference is taken in double and narrowed afterwards, which keeps it precise after a long
  // run. With a speed of 0.5, 3 seconds give 1.5 cycles, and the curve is read at 0.5.
  const float cycles = static_cast<float>(GameTime::PreciseReal() - _startTime) * _speed;
  const Vec2 swayed = _originalAnchoredPos + _curve.Evaluate(Repeat(cycles, 1)) * _amplitude;
  UiRect& rect = UiRect::Of(Owner());
  const Vec2 present = rect.AnchoredPosition();
  // An axis that is not animated keeps its present value, so other code can move the rect along
  // it.
  rect.SetAnchoredPosition(
      {_moveHorizontally ? swayed.x : present.x, _moveVertically ? swayed.y : present.y});
}

}  // namespace Pelorix
