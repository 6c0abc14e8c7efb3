#pragma once

#include "engine/render/renderable.h"

namespace Pelorix {

// Opens a peephole in whatever scenery stands between the camera and its object. One counts at a time.
class KeptInSight : public Renderable {
 public:
  static void Describe(Type<KeptInSight>& type);

  void Collect(ViewList& list) override;

 private:
  Vec3 _center{0};  // From the object's position.
  float _radius = 1.5f;
};

}  // namespace Pelorix
