#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

// Shows, once, the objects that are meant for the way the screen is held, and hides the others.
class OrientationSetter final : public Component {
 public:
  static void Describe(Type<OrientationSetter>& type);

 private:
  void Wake() override;

  std::vector<Ref<SceneObject>> _portrait;
  std::vector<Ref<SceneObject>> _landscape;
};

}  // namespace Pelorix
