/*
 * Each frame copies the world position of the rectangle's first corner to the object, and does
 * nothing while either of the two is unset.
 */
#include "framework/widgets/screen_point_follower.h"

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {

REGISTER_TYPE(ScreenPointFollower);

void ScreenPointFollower::Describe(Type<ScreenPointFollower>& type) {
  type.Field("target", &ScreenPointFollower::_target)
      .Field("thisFollows", &ScreenPointFollower::_thisFollows);
}

void ScreenPointFollower::Frame() {
  if (_target && _thisFollows) _thisFollows->SetPosition(_target->WorldCorners().front());
}

}  // namespace Pelorix
