#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class UiRect;

// Pins an object to the bottom left corner of a rectangle.
class ScreenPointFollower : public Component {
 public:
  static void Describe(Type<ScreenPointFollower>& type);

 private:
  void Frame() override;

  Ref<UiRect> _target;
  Ref<SceneObject> _thisFollows;
};

}  // namespace Pelorix
