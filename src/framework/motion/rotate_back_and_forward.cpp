/*
 * Eases the heading towards one bound and swaps to the other on arrival. The goal holds the
 * current bound in y, and in x and z the tilt found on enabling, which is written back in every
 * frame.
 */
#include "framework/motion/rotate_back_and_forward.h"

#include "engine/engine.h"
#include "engine/reflect/content_check.h"

namespace Pelorix {

namespace {

constexpr float kArrivedDegrees = 0.5f;

}  // namespace

REGISTER_TYPE(RotateBackAndForward);

void RotateBackAndForward::Describe(Type<RotateBackAndForward>& type) {
  type.Field("_speed", &RotateBackAndForward::_speed)
      .Field("_minY", &RotateBackAndForward::_minY)
      .Field("_maxY", &RotateBackAndForward::_maxY);
}

void RotateBackAndForward::Check(ContentCheck& check) const {
  // The bounds may be given in either order, hence the min and max.
  if (std::min(_minY, _maxY) < 0 || std::max(_minY, _maxY) > 360)
    check.Problem("its bounds must lie in 0..360");
}

void RotateBackAndForward::Enabling() {
  _goal = ToEuler(Owner().LocalRotation());
  _goal.y = _minY;
}

void RotateBackAndForward::Frame() {
  float heading = ToEuler(Owner().LocalRotation()).y;
  // From 350 to 10 the difference is 20, not -340, so a share of 0.1 leads to 352. The clamp keeps
  // a long frame from overshooting.
  heading += DeltaAngle(heading, _goal.y) * Clamp01(GameTime::Delta() * _speed);
  Owner().SetLocalRotation(FromEuler({_goal.x, heading, _goal.z}));
  // The easing covers only a share of the gap, so being near has to count as arriving.
  if (std::abs(DeltaAngle(heading, _goal.y)) < kArrivedDegrees) _goal.y = _goal.y == _minY ? _maxY : _minY;
}

}  // namespace Pelorix
