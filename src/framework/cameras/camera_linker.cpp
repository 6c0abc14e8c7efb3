/*
 * Finds its camera on waking and, if told to, hands it to the CameraManager.
 */
#include "framework/cameras/camera_linker.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "framework/cameras/camera_manager.h"

namespace Pelorix {

REGISTER_TYPE(CameraLinker);

void CameraLinker::Describe(Type<CameraLinker>& type) {
  type.Optional("_camera", &CameraLinker::_camera)
      .Field("_onAwakeSetAsUICamera", &CameraLinker::_onAwakeSetAsUICamera);
}

void CameraLinker::Wake() {
  if (!_camera) _camera = Owner().Get<Camera>();
  if (!_onAwakeSetAsUICamera) return;
  // Instance searches the loaded scenes, so the manager need not have woken before this.
  if (Ref<CameraManager> manager = CameraManager::Instance()) manager->SetUICamera(_camera);
}

}  // namespace Pelorix
