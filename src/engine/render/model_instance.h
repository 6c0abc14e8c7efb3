#pragma once

#include <memory>

#include "engine/core/math.h"

namespace Pelorix {

struct MeshData;

// What is done to a mesh's own colours and shape as it is drawn.
struct ModelLook {
  Color tint{};
  float glow = 0;
  float stripes = 0;
  Vec2 stripeScale{1};
  float stripeOffset = 0;
  float sway = 0;
  float wriggle = 0;
  float wrigglePhase = 0;  // Radians.
};

// A mesh at a place in the world.
struct ModelInstance {
  std::shared_ptr<const MeshData> mesh;
  Mat4 toWorld{1};
  ModelLook look;

  Bounds WorldBounds() const;
};

}  // namespace Pelorix
