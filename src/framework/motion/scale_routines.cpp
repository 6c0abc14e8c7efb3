/*
 * Builds pulses out of one timed step: PulseOnce awaits AnimateSize twice, and PulseAnimation
 * repeats PulseOnce.
 */
#include "framework/motion/scale_routines.h"

#include "engine/scene/game_time.h"

namespace Pelorix {

Routine AnimateSize(Ref<SceneObject> object, float targetScale, float seconds) {
  const Vec3 start = object->LocalScale();
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += GameTime::Delta();
    object->SetLocalScale(Lerp(start, Vec3(targetScale), elapsed / seconds));
    co_await NextFrame();
  }
  // Lands exactly on the target, also when seconds is zero and the loop never ran.
  object->SetLocalScale(Vec3(targetScale));
}

Routine PulseOnce(Ref<SceneObject> object, float bigSize, float smallSize, float seconds) {
  co_await AnimateSize(object, bigSize, seconds);
  co_await AnimateSize(object, smallSize, seconds);
}

// A time of zero or less ends it at once, as its steps would never wait for a frame and the loop
// would not yield.
Routine PulseAnimation(Ref<SceneObject> object, float bigSize, float smallSize, float seconds) {
  while (seconds > 0) co_await PulseOnce(object, bigSize, smallSize, seconds);
}

}  // namespace Pelorix
