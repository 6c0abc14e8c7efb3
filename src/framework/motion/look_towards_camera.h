#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Keeps its object's heading towards the main camera.
class LookTowardsCamera : public Component {
 public:
  static void Describe(Type<LookTowardsCamera>& type);

 private:
  void Frame() override;

  // Euler degrees: y is added to the heading, and the other two are taken as they are.
  Vec3 _offset{0};
};

}  // namespace Pelorix
