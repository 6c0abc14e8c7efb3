/*
 * Aims the object at the main camera in every frame, then keeps only the heading of that aim and
 * rebuilds the local rotation from it and the offset. Without a main camera the rotation stays as
 * it is.
 */
#include "framework/motion/look_towards_camera.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace Pelorix {

REGISTER_TYPE(LookTowardsCamera);

void LookTowardsCamera::Describe(Type<LookTowardsCamera>& type) {
  type.Field("_offset", &LookTowardsCamera::_offset);
}

void LookTowardsCamera::Frame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Owner().SetRotation(LookRotation(camera->Owner().Position() - Owner().Position(), -kUp));
  Owner().SetLocalRotation(FromEuler(_offset + kUp * ToEuler(Owner().LocalRotation()).y));
}

}  // namespace Pelorix
