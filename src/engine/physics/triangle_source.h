#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Pelorix {

// A component that gives its form to a MeshCollider on the same object.
class TriangleSource {
 public:
  virtual ~TriangleSource() = default;
  // Three corners for each triangle, in the object's own space. May be called before the component wakes.
  virtual std::vector<Vec3> CollisionTriangles() = 0;
};

}  // namespace Pelorix
