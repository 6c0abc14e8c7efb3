/*
 * Sets the owner's world position in the late hook of each frame, and leaves it where it is
 * without a target.
 */
#include "framework/widgets/ui_follow_target.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(UIFollowTarget);

void UIFollowTarget::Describe(Type<UIFollowTarget>& type) {
  type.Optional("_target", &UIFollowTarget::_target).Field("_offset", &UIFollowTarget::_offset);
}

void UIFollowTarget::LateFrame() {
  if (_target) Owner().SetPosition(_target->Position() + _offset);
}

}  // namespace Pelorix
