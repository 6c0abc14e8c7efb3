#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Canvas;

// Leaves an object, a canvas or both switched on in a debug build only.
class DisableInReleaseBuild : public Component {
 public:
  static void Describe(Type<DisableInReleaseBuild>& type);

 private:
  void FirstFrame() override;

  Ref<SceneObject> _object;
  Ref<Canvas> _canvas;
};

}  // namespace Pelorix
