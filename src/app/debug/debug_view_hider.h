#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Shows and hides the whole debug view, its handle included, with the key H.
class DebugViewHider : public Component {
 public:
  static void Describe(Type<DebugViewHider>& type);

  void ToggleDebugMenu() const;

 private:
  void FirstFrame() override;
  void Frame() override;

  Ref<SceneObject> _debugCanvas;
  bool _hideOnStart = false;
};

}  // namespace Pelorix
