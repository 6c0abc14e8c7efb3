#pragma once

#include "engine/core/math.h"
#include "engine/reflect/asset.h"

namespace Pelorix {

// A finish that is laid over a model's own colours. A change shows on every model that shares the material.
class Material : public Asset {
 public:
  static void Describe(Type<Material>& type);

  Color Tint;      // An alpha below 1 makes the model see-through.
  float Glow = 0;  // 1 shows the colours whatever the light.
  // Models have no pictures on them. Their one pattern is pale diagonal stripes of this strength, 0..1.
  float Stripes = 0;
  Vec2 TextureScale{1};   // Stripes to a unit, along the model's x and z.
  Vec2 TextureOffset{0};  // Slides the stripes; 1 is a whole stripe.
};

}  // namespace Pelorix
