/*
 * Runs a single routine while enabled, which eases height and scale together towards one end. Once
 * the height is within the offset of that end, the routine flips the direction and rests. The
 * direction is kept in a field, so a new enabling goes on the way it was last heading.
 */
#include "framework/motion/move_up_and_down.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(MoveUpAndDown);

void MoveUpAndDown::Describe(Type<MoveUpAndDown>& type) {
  type.Field("_posYMin", &MoveUpAndDown::_posYMin)
      .Field("_posYMax", &MoveUpAndDown::_posYMax)
      .Field("_movingSpeed", &MoveUpAndDown::_movingSpeed)
      .Field("_targetScaleWhileMovingUp", &MoveUpAndDown::_targetScaleWhileMovingUp)
      .Field("_targetScaleWhileMovingDown", &MoveUpAndDown::_targetScaleWhileMovingDown)
      .Field("_waitTimeInBottom", &MoveUpAndDown::_waitTimeInBottom)
      .Field("_waitTimeInTop", &MoveUpAndDown::_waitTimeInTop)
      .Field("_offset", &MoveUpAndDown::_offset)
      .Field("_movingUp", &MoveUpAndDown::_movingUp);
}

Routine MoveUpAndDown::Bob() {
  while (true) {
    // With a top of 10 and an offset of 0.5, it climbs while below 9.5 and turns from there on.
    if (_movingUp && Owner().LocalPosition().y < _posYMax - _offset) {
      Approach(_posYMax, _targetScaleWhileMovingUp);
    } else if (_movingUp) {
      _movingUp = false;
      co_await Seconds(_waitTimeInTop);
    }
    // Tested separately and not as an else, so that after the rest at the top the descent begins
    // in the same pass.
    if (!_movingUp && Owner().LocalPosition().y > _posYMin + _offset) {
      Approach(_posYMin, _targetScaleWhileMovingDown);
    } else if (!_movingUp) {
      _movingUp = true;
      co_await Seconds(_waitTimeInBottom);
      co_await NextFrame();
    }
    co_await NextFrame();
  }
}

void MoveUpAndDown::Approach(float height, const Vec3& scale) {
  // A share of the remaining gap, not a fixed step. With a speed of 5 and a frame of 0.02 seconds
  // it is 0.1, so a climb from 0 to 10 goes to 1, then 1.9, and slows as it nears the end.
  const float share = GameTime::Delta() * _movingSpeed;
  Vec3 position = Owner().LocalPosition();
  position.y = Lerp(position.y, height, share);
  Owner().SetLocalPosition(position);
  Owner().SetLocalScale(Lerp(Owner().LocalScale(), scale, share));
}

}  // namespace Pelorix
