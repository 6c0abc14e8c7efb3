#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Pelorix::FishingGame {

struct LevelGrid;

// Builds a level code out of copies of pieces. The cell in column x and row r lies at (x, 0, -r) under the
// parent, and whatever the parent holds already stays.
class LevelPrefabCreator {
 public:
  using Pieces = std::vector<Ref<SceneObject>>;

  // Ground pieces go by tool value, and the eighth is the floor's other colour. The water pieces are the
  // plane, the shorelines, and a last one that is never placed. A malformed code builds nothing; one that
  // only has the wrong number of tiles gets its water and its physics floor.
  static void LoadLevel(std::string_view levelCode, const Pieces& groundPieces, const Pieces& waterPieces,
                        const Ref<SceneObject>& parent);

 private:
  LevelPrefabCreator(const LevelGrid& grid, const Pieces& groundPieces, const Pieces& waterPieces,
                     const Ref<SceneObject>& parent)
      : _grid(grid), _groundPieces(groundPieces), _waterPieces(waterPieces), _parent(parent) {}

  void ReadLevelData();
  void BuildCell(int column, int row);
  void PlaceShoreline(int column, int row) const;
  void PlacePiece(int column, int row);
  Ref<SceneObject> InstantiateGround(int column, int row) const;
  Ref<SceneObject> Place(const Ref<SceneObject>& original, int column, int row) const;
  void CreateWater() const;
  void PlacePhysicsFloor() const;

  const LevelGrid& _grid;
  const Pieces& _groundPieces;
  const Pieces& _waterPieces;
  Ref<SceneObject> _parent;
  Ref<SceneObject> _lastPiece;
};

}  // namespace Pelorix::FishingGame
