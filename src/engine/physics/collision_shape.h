#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Pelorix {

// The form of a collider around its own centre, with the object's scale already applied.
struct CollisionShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Kind kind = Kind::Box;
  Vec3 halfSize{0};  // Of the box around it. A round shape's radius is x; a capsule stands along y.
  std::vector<Vec3> triangles;  // Of a mesh: three corners each.

  // Points whose convex hull is about the shape.
  std::vector<Vec3> HullPoints() const;
  // Three corners each. Round shapes have none: nobody walks on them.
  std::vector<Vec3> SurfaceTriangles() const;
};

}  // namespace Pelorix
