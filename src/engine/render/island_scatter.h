#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/shared.h"
#include "engine/render/mesh_data.h"

namespace Pelorix {

class IslandTerrain;
class Model;
template <class T>
class Type;

// Copies of a small model strewn over one kind of ground: tufts, flowers, shells. Nothing collides with them.
struct IslandScatter {
  NESTED_ENUM(Ground, grass, beach, crag, shallows);

  static void Describe(Type<IslandScatter>& type);

  // The copies' transforms from the island's position: fewer than `count` where there is no room for them.
  // Each keeps its distance from the points in `taken`, and joins them.
  std::vector<Mat4> Place(const IslandTerrain& terrain, int seed, std::vector<Vec2>& taken) const;

  Shared<Model> model;
  SlotColors colors;
  Ground on = Ground::grass;
  int count = 10;
  int clump = 1;  // How many grow together.
  Vec2 scale{0.8f, 1.2f};
  float spacing = 0.5f;
  float sway = 0;
};

}  // namespace Pelorix
