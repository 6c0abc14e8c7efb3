/*
 * Answers walking queries by passing them to the mesh of the current surface, which the first
 * query may have to build. A missing surface, mesh or starting point gives an empty answer, not an
 * error.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_surface.h"

namespace Pelorix {

NavMesh* Navigation::Mesh() {
  const Ref<NavSurface> surface = NavSurface::Current();
  return surface ? surface->Mesh() : nullptr;
}

std::optional<Vec3> Navigation::Sample(const Vec3& position, float maxDistance, NavAreaMask mask) {
  NavMesh* mesh = Mesh();
  const std::optional<NavPoint> point = mesh ? mesh->Nearest(position, maxDistance, mask) : std::nullopt;
  return point ? std::optional(point->position) : std::nullopt;
}

std::optional<Vec3> Navigation::ClosestEdge(const Vec3& position, NavAreaMask mask) {
  constexpr float kReach = 3;
  NavMesh* mesh = Mesh();
  const std::optional<NavPoint> point = mesh ? mesh->Nearest(position, kReach, mask) : std::nullopt;
  // A point can only have come from a mesh, so the mesh needs no second test.
  return point ? mesh->ClosestEdge(*point, mask) : std::nullopt;
}

NavPath Navigation::FindPath(const Vec3& from, const Vec3& to, NavAreaMask mask) {
  NavMesh* mesh = Mesh();
  const std::optional<NavPoint> start = mesh ? mesh->Locate(from, mask) : std::nullopt;
  // Without a start the path has no points but is marked partial, so it does not pass for a
  // complete one.
  return start ? mesh->FindPath(*start, to, mask) : NavPath{.partial = true};
}

}  // namespace Pelorix
