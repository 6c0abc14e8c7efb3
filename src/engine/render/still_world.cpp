/*
 * Sorts unmoving models into square cells for each layer. A cell is one batch with one box round
 * it, so FindVisible tests a cell at a time and not a model at a time. Land is kept by owner
 * instead, beside the terrain that SurfaceHeight asks. The list of cells kept for each owner lets
 * Remove rebuild just the cells that owner is in.
 */
#include "engine/render/still_world.h"

#include "engine/render/island_terrain.h"
#include "engine/render/view.h"

namespace Pelorix {
namespace {

// A phone's view spans two or three of these each way. Smaller ones cull better but cost more calls.
constexpr float kRegionSize = 11;

}  // namespace

void StillWorld::Batch::Add(const void* owner, ModelInstance instance) {
  const Bounds added = instance.WorldBounds();
  // The first model sets the box, so the default bounds are never merged in.
  bounds = owners.empty() ? added : Bounds{glm::min(bounds.min, added.min), glm::max(bounds.max, added.max)};
  models.Add(std::move(instance));
  owners.push_back(owner);
}

StillWorld& StillWorld::Get() {
  // Never freed: by the time statics are destroyed the GL context is gone.
  static StillWorld& world = *new StillWorld();
  return world;
}

void StillWorld::AddScenery(const void* owner, int layer, ModelInstance instance) {
  // The centre alone picks the cell; a model that sticks out of it widens the region's bounds.
  // Flooring matters below zero: x = -3 gives -0.27 and column -1, while x = 3 gives column 0.
  const Vec3 cell = instance.WorldBounds().Center() / kRegionSize;
  const RegionKey key(layer, FloorToInt(cell.x), FloorToInt(cell.z));
  _regions[key].layer = layer;
  _regions[key].Add(owner, std::move(instance));
  std::vector<RegionKey>& keys = _regionsByOwner[owner];
  // Each cell is listed once however many models the owner has there. A repeat could make Remove
  // extract a region that is already gone.
  if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
  ++_revision;
}

void StillWorld::AddLand(const void* owner, int layer, std::shared_ptr<const IslandTerrain> terrain,
                         ModelInstance mesh) {
  Land& land = _lands[owner];
  land.terrain = std::move(terrain);
  land.origin = {mesh.toWorld[3].x, mesh.toWorld[3].z};
  land.batch.layer = layer;
  land.batch.Add(owner, std::move(mesh));
  ++_revision;
}

void StillWorld::Remove(const void* owner) {
  // Erasing gives 0 or 1, so an owner without land leaves the revision alone here.
  _revision += int(_lands.erase(owner));
  const auto entry = _regionsByOwner.extract(owner);
  if (!entry) return;
  for (const RegionKey& key : entry.mapped()) RemoveFromRegion(owner, key);
  ++_revision;
}

// Rebuilds the region rather than erasing from it, because a box that only grows could not shrink
// again. A region left empty is dropped.
void StillWorld::RemoveFromRegion(const void* owner, const RegionKey& key) {
  const auto old = _regions.extract(key);
  const Batch& before = old.mapped();
  Batch after;
  after.layer = before.layer;
  for (size_t i = 0; i < before.owners.size(); ++i) {
    if (before.owners[i] != owner) after.Add(before.owners[i], before.models.Instances()[i]);
  }
  if (!after.owners.empty()) _regions.emplace(key, std::move(after));
}

float StillWorld::SurfaceHeight(const Vec3& point) const {
  // Sea level is 0, the answer wherever no land rises above it. Where lands overlap, the highest
  // wins.
  float height = 0;
  for (const auto& [owner, land] : _lands) {
    height = std::max(height, land.terrain->Height(Vec2(point.x, point.z) - land.origin));
  }
  return height;
}

void StillWorld::FindVisible(const View& view, std::vector<ModelBatch*>& lands,
                             std::vector<ModelBatch*>& scenery) {
  const auto isVisible = [&](const Batch& batch) {
    return view.Shows(batch.layer) && view.Sees(batch.bounds);
  };
  for (auto& [owner, land] : _lands) {
    if (isVisible(land.batch)) lands.push_back(&land.batch.models);
  }
  for (auto& [key, region] : _regions) {
    if (isVisible(region)) scenery.push_back(&region.models);
  }
}

}  // namespace Pelorix
