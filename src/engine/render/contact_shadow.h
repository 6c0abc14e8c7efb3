#pragma once

#include "engine/render/renderable.h"

namespace Pelorix {

// A soft dark patch at its object's position, which seats a moving thing on the ground.
class ContactShadow : public Renderable {
 public:
  static void Describe(Type<ContactShadow>& type);

  void Collect(ViewList& list) override;

 private:
  float _radius = 0.6f;
  float _opacity = 0.3f;
  // For a thing that flies: the patch lies on the land or sea below it, and fades as it climbs.
  bool _dropped = false;
};

}  // namespace Pelorix
