#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Canvas;

// Gives a canvas the UI camera, as soon as there is one.
class CameraLinkerCanvas final : public Component {
 public:
  static void Describe(Type<CameraLinkerCanvas>& type);

 private:
  void Wake() override { ApplyUICamera(); }
  void Enabling() override;

  void ApplyUICamera();

  // By default the one on this object.
  Ref<Canvas> _canvas;
  bool _getUICameraAutomatically = true;
};

}  // namespace Pelorix
