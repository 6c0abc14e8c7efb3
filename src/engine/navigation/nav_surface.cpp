/*
 * Gathers the scene's colliders and areas into a navigation mesh and keeps it for the surface that
 * owns it. Enabled surfaces form a list whose last entry is the current one. Mesh builds on first
 * use through Rebuild, which passes what CollectGeometry found to the builder. Footing then
 * corrects the height of mesh points against the physics bodies.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/engine.h"
#include "engine/navigation/nav_area.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_backend.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scenes.h"

namespace Pelorix {
namespace {

std::vector<Ref<NavSurface>> enabledSurfaces;

}  // namespace

REGISTER_TYPE(NavSurface);

void NavBuildSettings::Describe(Type<NavBuildSettings>& type) {
  type.Field("cellSize", &NavBuildSettings::cellSize)
      .Field("agentRadius", &NavBuildSettings::agentRadius)
      .Field("agentHeight", &NavBuildSettings::agentHeight)
      .Field("maxStep", &NavBuildSettings::maxStep)
      .Field("maxSlopeDegrees", &NavBuildSettings::maxSlopeDegrees)
      .Field("smallestPatch", &NavBuildSettings::smallestPatch)
      .Field("waterLevel", &NavBuildSettings::waterLevel);
}

void NavSurface::Describe(Type<NavSurface>& type) {
  type.Field("groundLayers", &NavSurface::groundLayers)
      .Field("obstacleLayers", &NavSurface::obstacleLayers)
      .Field("settings", &NavSurface::settings);
}

Ref<NavSurface> NavSurface::Current() { return enabledSurfaces.empty() ? nullptr : enabledSurfaces.back(); }

void NavSurface::Enabling() { enabledSurfaces.emplace_back(this); }
// Removes the surface from wherever it stands in the list, so the one enabled before it becomes
// current again if it was last.
void NavSurface::Disabling() { std::erase(enabledSurfaces, Ref<NavSurface>(this)); }

NavMesh* NavSurface::Mesh() {
  if (!_built) Rebuild();
  return _mesh.get();
}

void NavSurface::Rebuild() {
  // Set before the work, so that a build that finds nothing or throws is not repeated at every
  // call of Mesh.
  _built = true;
  // Pointers handed out by Mesh end here.
  _mesh.reset();
  // Footing casts against the bodies without refreshing them, so they are brought up to date now.
  PhysicsWorld::UpdateBodies();
  std::vector<unsigned char> data = BuildNavMeshData(CollectGeometry(), settings);
  if (data.empty()) {
    Log::Warning("{} found no ground to walk on", Path());
    return;
  }
  _mesh = std::make_unique<NavMesh>(std::move(data));
}

NavGeometry NavSurface::CollectGeometry() const {
  NavGeometry geometry;
  for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
    if (!collider->IsEnabled() || collider->IsTrigger()) continue;
    const int layer = collider->Owner().Layer();
    // A layer in both masks counts as ground.
    if (groundLayers.Contains(layer)) {
      const std::vector<Vec3> corners = collider->WorldTriangles();
      geometry.ground.insert(geometry.ground.end(), corners.begin(), corners.end());
    } else if (obstacleLayers.Contains(layer)) {
      geometry.obstacles.push_back({collider->WorldHullPoints()});
    }
  }
  for (const Ref<NavArea>& area : Scenes::FindAll<NavArea>()) {
    if (area->IsEnabled()) geometry.areas.push_back(area->WorldVolume());
  }
  return geometry;
}

Vec3 NavSurface::Footing(const Vec3& meshPoint) const {
  // Just clear of the ground, so that a ray cast down from the feet finds it.
  constexpr float kClearance = 0.02f;
  // The cast covers half the agent's height to either side of the point, 0.8 up and 0.8 down for a
  // height of 1.6. When it hits nothing, the height of the mesh is kept.
  const Vec3 reach = kUp * (settings.agentHeight / 2);
  // The ground stands still, so this need not pay for bringing every body up to date as Physics does.
  const std::vector<BodyHit> hits =
      PhysicsBackend::Cast(meshPoint + reach, meshPoint - reach, 0, groundLayers.bits);
  return {meshPoint.x, hits.empty() ? meshPoint.y : hits.front().point.y + kClearance, meshPoint.z};
}

}  // namespace Pelorix
