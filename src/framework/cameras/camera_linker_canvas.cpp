#include "framework/cameras/camera_linker_canvas.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/cameras/camera_manager.h"

namespace Pelorix {

REGISTER_TYPE(CameraLinkerCanvas);

void CameraLinkerCanvas::Describe(Type<CameraLinkerCanvas>& type) {
  type.Optional("_canvas", &CameraLinkerCanvas::_canvas)
      .Field("_getUICameraAutomatically", &CameraLinkerCanvas::_getUICameraAutomatically);
}

void CameraLinkerCanvas::Enabling() {
  ListenWhileEnabled(CameraManager::OnUICameraUpdated, &CameraLinkerCanvas::ApplyUICamera);
  // It may have been announced while this was not listening: by a neighbour that woke later, for one.
  ApplyUICamera();
}

void CameraLinkerCanvas::ApplyUICamera() {
  if (!_canvas) _canvas = Owner().Get<Canvas>();
  Ref<Camera> camera = CameraManager::FindUICamera();
  if (_getUICameraAutomatically && _canvas && camera) _canvas->SetCamera(camera);
}

}  // namespace Pelorix
