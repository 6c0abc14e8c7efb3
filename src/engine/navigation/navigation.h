#pragma once

#include <optional>

#include "engine/navigation/nav_mesh.h"

namespace Pelorix {

// Questions about the walkable ground of the current NavSurface. Without one, nothing is found.
class Navigation {
 public:
  // Null when there is nothing to walk on. For passing on, never for storing.
  static NavMesh* Mesh();

  // The nearest walkable point, if it is within `maxDistance` in a straight line.
  static std::optional<Vec3> Sample(const Vec3& position, float maxDistance, NavAreaMask mask = kAllNavAreas);
  // The nearest point on the outer edge of the ground that can be walked to from `position`. The outlines of
  // obstacles and the borders of closed areas count only where no edge faces open space.
  static std::optional<Vec3> ClosestEdge(const Vec3& position, NavAreaMask mask = kAllNavAreas);
  // Both ends are first moved to the nearest walkable point.
  static NavPath FindPath(const Vec3& from, const Vec3& to, NavAreaMask mask = kAllNavAreas);
};

}  // namespace Pelorix
