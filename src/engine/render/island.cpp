/*
 * Builds an island's terrain and ground mesh on first need, keeps them, and hands them to the
 * StillWorld while the island is enabled. Waking, enabling and collision all reach them through
 * Terrain and Ground, so whichever comes first does the work. Disabling takes the island out of
 * the StillWorld but keeps what was built.
 */
#include "engine/render/island.h"

#include "engine/engine.h"
#include "engine/reflect/content_check.h"
#include "engine/render/island_mesh.h"
#include "engine/render/island_terrain.h"
#include "engine/render/model_renderer.h"
#include "engine/render/still_world.h"

namespace Pelorix {
namespace {

constexpr const char* kUnsound = "an island needs three outline points, a beach, and rises with a radius";
constexpr int kSeedsPerIsland = 100;

}  // namespace

REGISTER_TYPE(Island);

void Island::Describe(Type<Island>& type) {
  type.Field("land", &Island::_land).Field("scatter", &Island::_scatter);
}

void Island::Check(ContentCheck& check) const {
  if (!_land.IsSound()) check.Problem(kUnsound);
}

// Throws on an unsound design, so nothing is built from one. Once built, later changes to _land
// have no effect.
const IslandTerrain& Island::Terrain() {
  if (_terrain) return *_terrain;
  if (!_land.IsSound()) throw EngineError(kUnsound);
  _terrain = std::make_shared<IslandTerrain>(_land);
  return *_terrain;
}

const MeshData& Island::Ground() {
  if (_ground) return *_ground;
  MeshData ground = BuildIslandMesh(Terrain());
  ground.vertices.shrink_to_fit();
  _ground = std::make_shared<MeshData>(std::move(ground));
  return *_ground;
}

float Island::HeightAt(const Vec3& point) {
  const Vec3 local = point - Owner().Position();
  return std::max(Terrain().Height({local.x, local.z}), 0.0f);
}

void Island::Wake() {
  for (const Ref<SceneObject>& child : Owner().Children()) {
    // One on the island's own spot is a folder or a zone, not a thing that stands there.
    if (child->LocalPosition() == Vec3(0)) continue;
    // HeightAt looks only at x and z, so the child's written y does not affect the ground found:
    // 0.5 over ground at 1.2 becomes 1.7.
    child->SetLocalPosition(child->LocalPosition() + kUp * HeightAt(child->Position()));
  }
}

void Island::Enabling() {
  // Called for what it fills in: _ground, and through it _terrain, both read directly below and in
  // Strew.
  Ground();
  StillWorld::Get().AddLand(this, Owner().Layer(), _terrain, {_ground, Owner().WorldMatrix(), {}});
  Strew();
}

void Island::Disabling() { StillWorld::Get().Remove(this); }

void Island::Strew() {
  std::vector<Vec2> taken;
  for (const Ref<SceneObject>& child : Owner().Children()) {
    taken.emplace_back(child->LocalPosition().x, child->LocalPosition().z);
  }
  // Each strewn kind gets its own seed: island seed 3 gives 301, 302 and on, and seed 4 starts at
  // 401, so up to 100 kinds do not overlap. Entries without a model use none up.
  int seed = _land.seed * kSeedsPerIsland;
  for (const IslandScatter& scatter : _scatter) {
    if (!scatter.model) continue;
    const std::shared_ptr<const MeshData> mesh = PaintedMesh(scatter.model, scatter.colors);
    for (const Mat4& place : scatter.Place(*_terrain, ++seed, taken)) {
      StillWorld::Get().AddScenery(this, Owner().Layer(),
                                   {mesh, Owner().WorldMatrix() * place, {.sway = scatter.sway}});
    }
  }
}

}  // namespace Pelorix
