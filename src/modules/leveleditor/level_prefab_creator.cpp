/*
 * Turns a level code into objects under a parent: pieces for the cells, one sheet of water, and a
 * fitted floor for physics. Cells are visited row by row from left to right, and _lastPiece
 * carries the latest piece along so that a run of equal tiles can stretch it. Columns run along x
 * and rows along negative z, one unit to a cell.
 */
#include "modules/leveleditor/level_prefab_creator.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "modules/leveleditor/level_grid.h"
#include "modules/leveleditor/shoreline.h"

namespace Pelorix::FishingGame {
namespace {

// These cells get only the floor under them.
constexpr std::string_view kTilesWithoutPiece = "E1234567";
// 'F' is absent because PlacePiece itself lays its ground.
constexpr std::string_view kTilesOnFloor = "E1234567PAXGS";
// A run of these along a row becomes one stretched piece.
constexpr std::string_view kTilesThatMerge = "RNPAX";

constexpr int kFloorPiece = 1;
// This is the position of 'E' among the tool characters. It is free for a second floor because 'E'
// never places a piece of its own.
constexpr int kSecondFloorPiece = 7;
constexpr float kTallestStone = 1.25f;
constexpr float kSmallestWaterSize = 100;
constexpr float kWaterPatternsPerCell = 0.8f;
// Its width and depth at scale 1.
constexpr float kPhysicsFloorSize = 7;

bool IsAmong(char tile, std::string_view tiles) { return tiles.find(tile) != tiles.npos; }

}  // namespace

void LevelPrefabCreator::LoadLevel(std::string_view levelCode, const Pieces& groundPieces,
                                   const Pieces& waterPieces, const Ref<SceneObject>& parent) {
  const std::optional<LevelGrid> grid = LevelGrid::Parse(levelCode);
  if (!grid) return;
  LevelPrefabCreator creator(*grid, groundPieces, waterPieces, parent);
  creator.ReadLevelData();
  creator.CreateWater();
  creator.PlacePhysicsFloor();
}

void LevelPrefabCreator::ReadLevelData() {
  // Without a tile for each cell no pieces are placed; the water and the physics floor need only
  // the size.
  if (!_grid.IsComplete()) return;
  for (int row = 0; row < _grid.height; ++row) {
    for (int column = 0; column < _grid.width; ++column) BuildCell(column, row);
  }
}

void LevelPrefabCreator::BuildCell(int column, int row) {
  const char tile = _grid.At(column, row);
  if (tile == 'W') return PlaceShoreline(column, row);
  if (!IsAmong(tile, kTilesWithoutPiece)) PlacePiece(column, row);
  if (!IsAmong(tile, kTilesOnFloor)) return;
  const Ref<SceneObject> floor = InstantiateGround(column, row);
  // Only the floor under a stone changes its layer, not the stone.
  if (tile == 'S') floor->SetLayer(LayerMask::LayerNamed("AINotWalkable"));
}

void LevelPrefabCreator::PlaceShoreline(int column, int row) const {
  const int index = ChooseHollowPiece(_grid, column, row);
  // Piece 0 is the sheet that CreateWater uses, so it is not placed in a cell. The last index
  // places nothing either.
  if (index != 0 && index < std::ssize(_waterPieces) - 1) Place(_waterPieces.at(index), column, row);
}

void LevelPrefabCreator::PlacePiece(int column, int row) {
  const char tile = _grid.At(column, row);
  // In column 0 the last piece would belong to the row above, so a run never continues across
  // rows.
  if (column > 0 && _grid.At(column - 1, row) == tile && IsAmong(tile, kTilesThatMerge)) {
    const Vec3 position = _lastPiece->LocalPosition();
    _lastPiece->SetLocalScale(_lastPiece->LocalScale() + kRight);
    // Half a unit per added cell keeps the left edge in place. A run of three from column 4 grows
    // by 2 in scale and has its centre at x 5.
    _lastPiece->SetLocalPosition({position.x + 0.5f, 0, position.z});
    return;
  }
  // Other tiles use their position in drawToolCharacters as the index, so the ground pieces must
  // be in that order: 'B' takes piece 5.
  _lastPiece = tile == 'F' ? InstantiateGround(column, row)
                           : Place(_groundPieces.at(drawToolCharacters.find(tile)), column, row);
  // Quarter turns vary the look while the piece stays aligned with its cell.
  if (tile == 'G' || tile == 'S')
    _lastPiece->SetLocalRotation(AngleAxis(90 * float(Random::Range(0, 4)), kUp));
  if (tile == 'S') _lastPiece->SetLocalScale({1, Random::Range(1.0f, kTallestStone), 1});
}

// A checkerboard, whose colours change places when the width is odd.
Ref<SceneObject> LevelPrefabCreator::InstantiateGround(int column, int row) const {
  // At width 4 the first cell has the first colour, at width 3 the second.
  const bool isFirstColor = (column + row) % 2 == _grid.width % 2;
  return Place(_groundPieces.at(isFirstColor ? kFloorPiece : kSecondFloorPiece), column, row);
}

Ref<SceneObject> LevelPrefabCreator::Place(const Ref<SceneObject>& original, int column, int row) const {
  const Ref<SceneObject> piece = Instantiate(*original, _parent);
  piece->SetLocalPosition(Vec3(column, 0, -row));
  piece->SetLocalRotation(kNoRotation);
  return piece;
}

void LevelPrefabCreator::CreateWater() const {
  const Vec2 size(_grid.width, _grid.height);
  // The water is twice the grid in each direction but at least 100: 30 cells give 100, and 60 give
  // 120.
  const Vec2 extent = glm::max(2.0f * size, kSmallestWaterSize);
  const Ref<SceneObject> water = Instantiate(*_waterPieces.at(0), _parent);
  water->SetLocalScale({extent.x, water->LocalScale().y, extent.y});
  water->SetLocalPosition({size.x / 2, water->LocalPosition().y, -size.y / 2});
  if (const auto renderer = water->Get<ModelRenderer>()) {
    // The pattern count follows the grid, not the larger sheet: 50 cells give 40.
    renderer->OwnMaterial()->TextureScale = size * kWaterPatternsPerCell;
  }
}

void LevelPrefabCreator::PlacePhysicsFloor() const {
  // An existing object of the scene is moved and resized; a scene without one is left alone.
  const Ref<SceneObject> floor = Scenes::FindNamed("Floor");
  if (!floor) return;
  const Vec2 size(_grid.width, _grid.height);
  floor->SetLocalPosition({size.x / 2, 0, -size.y / 2});
  // The scale is relative to the floor's own size, so 21 cells need a scale of 3.
  floor->SetLocalScale({size.x / kPhysicsFloorSize, 1, size.y / kPhysicsFloorSize});
}

}  // namespace Pelorix::FishingGame
