/*
 * Builds a chain of seven islands from YAML text, sends sixteen walkers across it three times and
 * checks where their feet end up. IslandWithBridge writes one island with its palms and the bridge
 * to the next place in the chain; the test joins these pieces, spawns them in one go and first
 * probes the ground and the mesh. After that, a new round starts once the walkers of the last one
 * have no path left.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr int kIslandCount = 7;
constexpr float kSpacing = 42;

// A winding chain, so that the bridges run along both axes.
Vec3 IslandCenter(int index) { return Vec3((index + 1) / 2, 0, index / 2) * kSpacing; }

std::string IslandWithBridge(int index, RandomSequence& random) {
  std::string props;
  for (int i = 0; i < 40; ++i) {
    props += fmt::format(
        "{{name: Palm, layer: Obstacle, position: [{}, 1, {}], CapsuleCollider: {{radius: 0.3}}}},",
        random.Range(-11.0f, 11.0f), random.Range(-11.0f, 11.0f));
  }
  // The outlines reach 17 from the centre along both axes, which leaves 42 - 17 - 17 = 8 between
  // neighbours; the bridge of 13 lies 2.5 over the land at both ends. It is modelled along z, so
  // even indices, whose next island lies along x, turn it by 90 degrees.
  const Vec3 center = IslandCenter(index), bridge = (center + IslandCenter(index + 1)) / 2.0f;
  return fmt::format(R"(
- name: Island
  layer: Ground
  position: [{0}, 0, {1}]
  Island:
    land:
      outline: [[0, 17], [12, 13], [17, 0], [13, -14], [0, -17], [-11, -12], [-17, 0], [-14, 12]]
      hills: [{{at: [0, -2], radius: 8, height: 1}}]
      crags: [{{at: [-5, -5], radius: 3, height: 1.5}}]
      seed: {2}
  MeshCollider: {{}}
  children: [{3}]
- name: Bridge
  layer: Ground
  position: [{4}, 0.3, {5}]
  rotation: [0, {6}, 0]
  BoxCollider: {{size: [2.6, 0.2, 13]}}
  NavArea: {{area: {2}, size: [5, 4, 6]}})",
                     center.x, center.z, index + 1, props, bridge.x, bridge.z, index % 2 == 0 ? 90 : 0);
}

TEST(Archipelago, WalkersReachEveryGoalWithTheirFeetOnDryGround) {
  Playtest::Prepare({});
  RandomSequence random;
  std::string world = R"(
- {name: Navigation, NavSurface: {groundLayers: [Ground], obstacleLayers: [Obstacle], settings: {smallestPatch: 80}}}
- {name: Water, layer: Water, position: [0, -1, 0], BoxCollider: {size: [600, 2, 600]}})";
  for (int i = 0; i < kIslandCount; ++i) world += IslandWithBridge(i, random);
  for (int i = 0; i < 16; ++i) {
    world += R"(
- name: Walker
  NavAgent: {speed: 5}
  SphereCollider: {radius: 3, isTrigger: true}
  children: [{name: Body, CapsuleCollider: {center: [0, 1, 0]}}])";
  }
  Spawn(world);
  const std::vector<Ref<NavAgent>> walkers = Scenes::FindAll<NavAgent>();
  const LayerMask ground = LayerMask::Of({"Ground"});
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, -21}, 3, ground).empty()) << "the sea bed is not ground";
  // The sphere lies inside the hill rather than on its surface, and must be found all the same.
  EXPECT_FALSE(Physics::OverlapSphere({0, 0, -2}, 0.2f, ground).empty());

  EXPECT_FALSE(Navigation::Sample({-5, 2.5f, -5}, 1.5f)) << "the top of the crag";

  for (int round = 0; round < 3; ++round) {
    for (const Ref<NavAgent>& walker : walkers) {
      // At 20 from the centre the goal lies beyond the outline, whose farthest corner [13, -14] is
      // about 19.1 away; the path must still count as complete, to the nearest point of the mesh.
      const Vec3 shore = AngleAxis(random.Range(0.0f, 360.0f), kUp) * kForward * 20.0f;
      walker->SetDestination(IslandCenter(random.Range(0, kIslandCount)) + shore);
      EXPECT_FALSE(walker->IsPathPartial());
    }
    Playtest::Until("all have arrived", [&] {
      return std::ranges::none_of(walkers, [](const Ref<NavAgent>& walker) { return walker->HasPath(); });
    });
    for (const Ref<NavAgent>& walker : walkers) {
      const Vec3 feet = walker->Owner().Position();
      EXPECT_LT(glm::distance(feet, Navigation::Sample(walker->Destination(), 10).value()), 1.3f);
      EXPECT_GT(feet.y, 0);
      EXPECT_LT(Physics::Raycast({feet, -kUp}, kInfinity, ground).value().distance, 0.05f);
      EXPECT_LT(glm::distance(feet, Navigation::ClosestEdge(feet).value()), 3);
    }
  }
}

}  // namespace
}  // namespace Pelorix
