#pragma once

#include <memory>
#include <vector>

#include "engine/physics/triangle_source.h"
#include "engine/render/island_design.h"
#include "engine/render/island_scatter.h"
#include "engine/scene/component.h"

namespace Pelorix {

// Land in the sea, with what is strewn on it. Its object stands at y = 0 and is neither turned nor scaled.
// As it wakes it sets its children down on the ground, so that their y is written as a height above it.
class Island : public Component, public TriangleSource {
 public:
  static void Describe(Type<Island>& type);

  std::vector<Vec3> CollisionTriangles() override { return Ground().Corners(); }
  // Of the ground under a point of the world, or of the sea where that is higher.
  float HeightAt(const Vec3& point);

  void Check(ContentCheck& check) const override;

 private:
  void Wake() override;
  void Enabling() override;
  void Disabling() override;

  const IslandTerrain& Terrain();
  const MeshData& Ground();
  void Strew();

  IslandDesign _land;
  std::vector<IslandScatter> _scatter;
  std::shared_ptr<const IslandTerrain> _terrain;
  std::shared_ptr<const MeshData> _ground;
};

}  // namespace Pelorix
