#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

// For taking clean pictures: each press of U hides one more layer of the UI, and one past the last shows all
// again. The first touch switches it off for good, and the mouse counts as a finger.
class UIHider : public Component {
 public:
  static void Describe(Type<UIHider>& type);
  // It never lowers the maximum.
  static void SetMaxLayer(int layer) { _maxLayer = std::max(_maxLayer, layer); }

 private:
  void FirstFrame() override { SetMaxLayer(_layer); }
  void Frame() override;

  static inline int _maxLayer = 0;

  int _layer = 0;
  std::vector<Ref<SceneObject>> _objectsToHide;

  int _currentLayer = 0;
};

}  // namespace Pelorix
