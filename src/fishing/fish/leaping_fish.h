#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

class Fish;

// How a landed fish looks: it bursts out of the water, flaps side-on to the camera however its object is
// turned, and ends above the fisher's head rather than at their feet. More stars make it bigger.
class LeapingFish : public Component {
 public:
  static void Describe(Type<LeapingFish>& type);

 private:
  void FirstFrame() override;
  void LateFrame() override;

  Ref<Fish> _fish;
  Ref<SceneObject> _body;
  Template _splashEffect;
  float _age = 0;
};

}  // namespace Pelorix
