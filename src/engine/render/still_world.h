#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/model_batch.h"

namespace Pelorix {

class IslandTerrain;
class View;

// Everything that never moves: land, and scenery merged by square regions that are culled as wholes.
// An owner is any address under which things were added.
class StillWorld {
 public:
  struct Batch {
    int layer = 0;
    Bounds bounds;
    ModelBatch models;
    std::vector<const void*> owners;  // One for each model.

    void Add(const void* owner, ModelInstance instance);
  };

  struct Land {
    std::shared_ptr<const IslandTerrain> terrain;
    Vec2 origin{0};
    Batch batch;
  };

  static StillWorld& Get();

  void AddScenery(const void* owner, int layer, ModelInstance instance);
  void AddLand(const void* owner, int layer, std::shared_ptr<const IslandTerrain> terrain,
               ModelInstance mesh);
  void Remove(const void* owner);

  void FindVisible(const View& view, std::vector<ModelBatch*>& lands, std::vector<ModelBatch*>& scenery);

  // Of the land under a point, or of the sea.
  float SurfaceHeight(const Vec3& point) const;

  // Goes up with every change.
  int Revision() const { return _revision; }
  const auto& Lands() const { return _lands; }
  const auto& Regions() const { return _regions; }

 private:
  using RegionKey = std::tuple<int, int, int>;  // Layer, column, row.

  void RemoveFromRegion(const void* owner, const RegionKey& key);

  std::map<const void*, Land> _lands;
  std::map<RegionKey, Batch> _regions;
  std::map<const void*, std::vector<RegionKey>> _regionsByOwner;
  int _revision = 0;
};

}  // namespace Pelorix
