/*
 * Turns a collider's form into points in its own space: boxes and meshes hand out triangle corners
 * for both uses, and round forms are sampled for the hull alone.
 */
#include "engine/physics/collision_shape.h"

namespace Pelorix {

std::vector<Vec3> CollisionShape::HullPoints() const {
  if (kind == Kind::Box || kind == Kind::Mesh) return SurfaceTriangles();
  constexpr int kSides = 12;
  const float radius = halfSize.x;
  std::vector<Vec3> points{kUp * halfSize.y, -kUp * halfSize.y};
  for (int side = 0; side < kSides; ++side) {
    const Vec3 rim = AngleAxis(360.0f * static_cast<float>(side) / kSides, kUp) * kForward * radius;
    // The rings lie where a capsule's caps begin: radius 0.5 and half height 2 put them at 1.5 and
    // -1.5. With half height equal to the radius, both fall on the equator.
    points.push_back(rim + kUp * (halfSize.y - radius));
    points.push_back(rim - kUp * (halfSize.y - radius));
  }
  return points;
}

std::vector<Vec3> CollisionShape::SurfaceTriangles() const {
  if (kind != Kind::Box) return triangles;
  std::vector<Vec3> corners;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 out(0), u(0), v(0);
    out[axis] = halfSize[axis];
    u[(axis + 1) % 3] = halfSize[(axis + 1) % 3];
    v[(axis + 2) % 3] = halfSize[(axis + 2) % 3];
    for (const Vec3& face : {out, -out}) {
      corners.insert(corners.end(),
                     {face - u - v, face + u - v, face + u + v, face - u - v, face + u + v, face - u + v});
    }
  }
  return corners;
}

}  // namespace Pelorix
