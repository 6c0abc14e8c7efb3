/*
 * Alternates between a fast phase, which counts _delay down, and a slow one, which counts
 * _stopTimer up to _stopTime. The lengths of both are drawn on enabling and again at the end of
 * each slow phase. The shaking is a routine of its own that runs beside the slow turning and moves
 * the position, not the rotation.
 */
#include "framework/motion/rotate_around_self_with_pauses.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(RotateAroundSelfWithPauses);

void RotateAroundSelfWithPauses::Describe(Type<RotateAroundSelfWithPauses>& type) {
  type.Field("_axis", &RotateAroundSelfWithPauses::_axis)
      .Field("_speed", &RotateAroundSelfWithPauses::_speed)
      .Field("_slowSpeed", &RotateAroundSelfWithPauses::_slowSpeed)
      .Field("_space", &RotateAroundSelfWithPauses::_space)
      .Field("_minDelay", &RotateAroundSelfWithPauses::_minDelay)
      .Field("_maxDelay", &RotateAroundSelfWithPauses::_maxDelay)
      .Field("_stopTimeMin", &RotateAroundSelfWithPauses::_stopTimeMin)
      .Field("_stopTimeMax", &RotateAroundSelfWithPauses::_stopTimeMax)
      .Field("_shakeWhileSlow", &RotateAroundSelfWithPauses::_shakeWhileSlow)
      .Field("_shakeSpeed", &RotateAroundSelfWithPauses::_shakeSpeed)
      .Field("_shakeAmountPerAxis", &RotateAroundSelfWithPauses::_shakeAmountPerAxis);
}

void RotateAroundSelfWithPauses::Frame() {
  _delay -= GameTime::Delta();
  // While the delay lasts, nothing below runs. With a delay of 2 and a stop time of 1, it spins
  // fast for about 2 seconds and slowly for about 1.
  if (_delay > 0) return Turn(Owner(), _axis, _speed, _space);

  _stopTimer += GameTime::Delta();
  if (_stopTimer > _stopTime) {
    // The new delay is what leads back to the fast phase, and the timer must start from zero for
    // the next slow one.
    DrawTimes();
    _stopTimer = 0;
  } else if (_shakeWhileSlow && !_shake.IsRunning()) {
    _shake = Start(Shake(_stopTime));
  }
  Turn(Owner(), _axis, _slowSpeed, _space);
}

void RotateAroundSelfWithPauses::DrawTimes() {
  _delay = Random::Range(_minDelay, _maxDelay);
  _stopTime = Random::Range(_stopTimeMin, _stopTimeMax);
}

Routine RotateAroundSelfWithPauses::Shake(float seconds) {
  for (float shaken = 0; shaken < seconds; shaken += GameTime::Delta()) {
    const Vec3 step = _shakeAmountPerAxis * std::sin(GameTime::Now() * _shakeSpeed);
    // Added to the present position, so movement from elsewhere is kept.
    Owner().SetLocalPosition(Owner().LocalPosition() + step);
    co_await NextFrame();
  }
}

}  // namespace Pelorix
