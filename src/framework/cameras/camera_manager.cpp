/*
 * Keeps the first UI camera offered and announces it once stored, so listeners can already look it
 * up.
 */
#include "framework/cameras/camera_manager.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace Pelorix {

REGISTER_TYPE(CameraManager);

void CameraManager::SetUICamera(const Ref<Camera>& camera) {
  if (_uiCamera) return;
  _uiCamera = camera;
  OnUICameraUpdated.Raise(camera);
}

// Checks InstanceExists first, because Instance would log an error without a manager.
Ref<Camera> CameraManager::FindUICamera() { return InstanceExists() ? Instance()->GetUICamera() : nullptr; }

}  // namespace Pelorix
