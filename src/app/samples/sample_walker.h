#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Animator;
class Joystick;
class NavAgent;

// Walks the person of the island sample, in the directions that the screen shows.
class SampleWalker : public Component {
 public:
  static void Describe(Type<SampleWalker>& type);

 private:
  void Frame() override;

  Ref<NavAgent> _agent;
  Ref<Animator> _animator;
  Ref<Joystick> _joystick;
  Vec3 _velocity{0};
  Vec3 _acceleration{0};
};

}  // namespace Pelorix
