#pragma once

#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

class Camera;

// Knows the one camera that the UI is seen through.
class CameraManager final : public GenericSingleton<CameraManager> {
 public:
  static inline Event<Ref<Camera>> OnUICameraUpdated;

  // The first one stays.
  void SetUICamera(const Ref<Camera>& camera);
  const Ref<Camera>& GetUICamera() const { return _uiCamera; }
  // The same, and empty when there is no manager.
  static Ref<Camera> FindUICamera();

 private:
  Ref<Camera> _uiCamera;
};

}  // namespace Pelorix
