/*
 * Turns a box in the scene into the world-space corners and area number that the navigation
 * geometry takes.
 */
#include "engine/navigation/nav_area.h"

#include "engine/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collision_shape.h"
#include "engine/reflect/content_check.h"

namespace Pelorix {

REGISTER_TYPE(NavArea);

void NavArea::Describe(Type<NavArea>& type) {
  type.Field("area", &NavArea::area).Field("center", &NavArea::center).Field("size", &NavArea::size);
}

void NavArea::Check(ContentCheck& check) const {
  if (area < 0 || area >= kNavAreaCount) check.Problem("area must be 0 to 31");
}

NavGeometry::Volume NavArea::WorldVolume() const {
  std::vector<Vec3> corners = CollisionShape{.halfSize = size / 2.0f}.HullPoints();
  for (Vec3& corner : corners) corner = Owner().ToWorld(center + corner);
  // Check only reports a bad number, so it is clamped here as well: 40 becomes 31 and -1 becomes
  // 0.
  return {corners, Clamp(area, 0, kNavAreaCount - 1)};
}

}  // namespace Pelorix
