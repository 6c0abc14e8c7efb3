#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Camera;

// Offers a camera to the CameraManager as the UI camera.
class CameraLinker final : public Component {
 public:
  static void Describe(Type<CameraLinker>& type);

 private:
  void Wake() override;

  // By default the one on this object.
  Ref<Camera> _camera;
  bool _onAwakeSetAsUICamera = false;
};

}  // namespace Pelorix
