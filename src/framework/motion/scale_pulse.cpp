/*
 * Drives the local scale from one routine, which both ways of starting a pulse replace with a
 * fresh one. StopPulse only clears a flag that the routine reads, so the routine itself still sets
 * the scale to 1 on its way out. The scale from before is taken on enabling and put back on
 * destruction.
 */
#include "framework/motion/scale_pulse.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(ScalePulse);

void ScalePulse::Describe(Type<ScalePulse>& type) {
  type.Field("multiplier", &ScalePulse::_multiplier)
      .Field("time", &ScalePulse::_time)
      .Field("startAutomatically", &ScalePulse::_startAutomatically)
      .Field("continousPulsing", &ScalePulse::_continousPulsing)
      .Field("_useUnscaledTime", &ScalePulse::_useUnscaledTime)
      .Action("DoPulse", &ScalePulse::DoPulse)
      .Action("DoPulseOnce", &ScalePulse::DoPulseOnce)
      .Action("StopPulse", &ScalePulse::StopPulse);
}

void ScalePulse::Setup(float multiplier, float time, bool startAutomatically, bool continousPulsing) {
  _multiplier = multiplier;
  _time = time;
  _startAutomatically = startAutomatically;
  _continousPulsing = continousPulsing;
}

void ScalePulse::DoPulse() {
  _continousPulsing = true;
  Restart();
}

void ScalePulse::DoPulseOnce() {
  _continousPulsing = false;
  Restart();
}

void ScalePulse::Enabling() {
  _orgScale = Owner().LocalScale();
  if (_startAutomatically) Restart();
}

void ScalePulse::Destroying() {
  // Stopped first, so that the routine cannot write over the restored scale.
  _pulse.Stop();
  Owner().SetLocalScale(_orgScale);
}

void ScalePulse::Restart() {
  // A pulse that was told to stop may still be waiting for its next frame. Left alone, it would
  // find the flag set again by the new one, and both would write the scale.
  _pulse.Stop();
  if (Owner().IsActiveInHierarchy()) _pulse = Start(Pulse());
}

Routine ScalePulse::Pulse() {
  _isRunning = true;
  for (float elapsed = 0; _isRunning;) {
    while (CurrentGate() == Gate::Wait) co_await NextFrame();
    // Asked again after the waiting, since the gate may have gone from Wait to Shut.
    if (CurrentGate() == Gate::Shut) break;
    elapsed += _useUnscaledTime ? GameTime::RealDelta() : GameTime::Delta();
    if (elapsed > _time) {
      if (!_continousPulsing) break;
      elapsed = 0;
    }
    // Rises for the first half of the time and falls for the second. With a multiplier of 0.1 and
    // a time of 1, the size is 1.1 at 0.5 and 1.05 at 0.75.
    const float size = 1 + 2 * _multiplier * std::min(elapsed, _time - elapsed);
    // A negative x mirrors the object, so its sign is kept during the pulse.
    Owner().SetLocalScale({_orgScale.x < 0 ? -size : size, size, size});
    co_await NextFrame();
  }
  Owner().SetLocalScale(Vec3(1));
}

}  // namespace Pelorix
