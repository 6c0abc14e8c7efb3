/*
 * Tests mesh queries and moving agents on a small world of boxes that the fixture builds anew for
 * each test: two islands, a hut, a bridge with an area of its own and a sea bed that must not
 * become walkable. The queries are asked straight of Navigation. The agents are driven in two
 * ways: by SetDestination, with frames played while they follow the path, or by Move and Warp,
 * whose effect can be read without playing a frame. An agent's areaMask decides whether the bridge
 * is open to its paths.
 */
#include "engine/navigation/navigation.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr int kGround = 3, kObstacle = 4, kBridgeArea = 31;
constexpr float kShore = 9.5f;  // From an island's middle to the edge of its mesh.
const Vec3 kWest(0, 1, 0), kEast(30, 1, 0), kHut(0, 1, 3);

// Two square islands with a hut on the western one, a bridge, and a sea bed under it all.
class NavigationTest : public testing::Test {
 protected:
  NavigationTest() {
    Playtest::Prepare({});
    // A box is placed by its middle: at y 0 with height 2 its top is at 1, so kWest and kEast are
    // points on the ground. The sea bed's top is at -1.1 + 1 = -0.1.
    AddBox(kGround, kWest - kUp, {20, 2, 20});
    AddBox(kGround, kEast - kUp, {20, 2, 20});
    AddBox(kGround, {15, -1.1f, 0}, {90, 2, 60});
    AddBox(kObstacle, kHut + kUp, {3, 2, 2});
    // The bridge spans x 9 to 21 and overlaps both islands by 1, with its top at 1.2. The area is
    // shorter, 15 - 4 = 11 to 19, so an agent that may not enter it is stopped near x 11.
    const Ref<NavArea> area = AddBox(kGround, {15, 1, 0}, {12, 0.4f, 3})->Add<NavArea>();
    area->area = kBridgeArea;
    area->size = {8, 4, 6};
    const Ref<NavSurface> surface = SceneObject::Create("Surface")->Add<NavSurface>();
    surface->groundLayers = {1 << kGround};
    surface->obstacleLayers = {1 << kObstacle};
  }

  static Ref<SceneObject> AddBox(int layer, const Vec3& position, const Vec3& size) {
    const Ref<SceneObject> object = SceneObject::Create("Box");
    object->SetLayer(layer);
    object->SetPosition(position);
    object->Add<BoxCollider>()->SetSize(size);
    return object;
  }

  static Ref<NavAgent> AddAgent(const Vec3& position, NavAreaMask mask = kAllNavAreas) {
    const Ref<NavAgent> agent = SceneObject::Create("Agent")->Add<NavAgent>();
    agent->areaMask = mask;
    agent->Warp(position);
    return agent;
  }

  static Vec3 At(const Ref<NavAgent>& agent) { return agent->Owner().Position(); }
};

TEST_F(NavigationTest, SamplesByTrueDistanceAndArea) {
  EXPECT_TRUE(Navigation::Sample({0, 1, -kShore - 1}, 1.5f));
  // 1.3 off along both axes is 1.84 in a straight line, beyond 1.5, though neither axis alone
  // would rule it out.
  EXPECT_FALSE(Navigation::Sample({-kShore - 1.3f, 1, -kShore - 1.3f}, 1.5f));
  EXPECT_FALSE(Navigation::Sample(kWest + kUp * 2.0f, 1.5f));
  EXPECT_FALSE(Navigation::Sample({15, 0, 20}, 5)) << "the sea bed";
  EXPECT_FALSE(Navigation::Sample(kHut, 1));
  EXPECT_TRUE(Navigation::Sample({15, 1, 0}, 1, NavAreaBit(kBridgeArea)));
  EXPECT_FALSE(Navigation::Sample({15, 1, 0}, 1, ~NavAreaBit(kBridgeArea)));
}

TEST_F(NavigationTest, ClosestEdgeIsTheShoreRatherThanTheHut) {
  // The hut's hole in the mesh is far nearer than the shore, 8.5 away, but counts as no edge here.
  const Vec3 edge = Navigation::ClosestEdge({-1, 1, 0}, NavAreaBit(0)).value();
  EXPECT_NEAR(edge.x, -kShore, 0.4f);
  EXPECT_NEAR(edge.z, 0, 0.4f);
  EXPECT_FALSE(Navigation::ClosestEdge({15, 0, 25}));
}

TEST_F(NavigationTest, ClosedBridgeEndsThePathAndOpenOneIsCrossed) {
  const Ref<NavAgent> agent = AddAgent({-5, 1, 4}, NavAreaBit(0));
  const Vec3 goal = kEast + Vec3(-8, 0, 8);
  agent->SetDestination(goal);
  EXPECT_TRUE(agent->IsPathPartial());
  Playtest::Wait(10);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_NEAR(At(agent).x, 10, 1.3f);

  agent->areaMask |= NavAreaBit(kBridgeArea);
  agent->SetDestination(goal);
  Playtest::Wait(1);
  EXPECT_NEAR(glm::length(agent->velocity), agent->speed, 0.3f);
  Playtest::Wait(9);
  EXPECT_LT(glm::distance(At(agent), goal), 0.15f);
  EXPECT_EQ(agent->velocity, Vec3(0));
  EXPECT_LT(Physics::Raycast({At(agent), -kUp}, kInfinity).value().distance, 0.05f);

  agent->Owner().SetRotation(FromEuler({0, 123, 0}));
  Playtest::Wait(0.2f);
  EXPECT_NEAR(ToEuler(agent->Owner().Rotation()).y, 123, 0.01f);
}

TEST_F(NavigationTest, MoveSlidesAlongEdgesAndNeverLeaksIntoAClosedArea) {
  const Ref<NavAgent> agent = AddAgent({0, 1, -8}, NavAreaBit(0));
  agent->Move({4, 0, -4});
  EXPECT_NEAR(At(agent).x, 4, 0.2f);
  EXPECT_NEAR(At(agent).z, -kShore, 0.3f);

  agent->Owner().SetPosition({8, 1, 0});
  // The pushes add up to 100 * 0.2 = 20, far past the area's edge at x 11. Warp ignores the mask,
  // so warping to its own position would let the agent slip into the area if Move had left it even
  // slightly beyond the edge.
  for (int push = 0; push < 100; ++push) {
    agent->Move({0.2f, 0, push % 2 == 0 ? 0.05f : -0.05f});
    agent->Warp(At(agent));
  }
  EXPECT_NEAR(At(agent).x, 11, 0.4f);
}

TEST_F(NavigationTest, WarpIgnoresTheMaskAndWorksWhileInactive) {
  const Ref<NavAgent> agent = AddAgent(kWest, NavAreaBit(0));
  agent->Owner().SetActive(false);
  agent->Warp({15, 0, 0});
  agent->Owner().SetActive(true);
  Playtest::Step();
  EXPECT_LT(glm::distance(At(agent), Vec3(15, 1.2f, 0)), 0.1f);
  agent->Move({10, 0, 0});
  EXPECT_NEAR(At(agent).x, 25, 0.1f);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndStopBesideOneWhoStands) {
  const Ref<NavAgent> left = AddAgent({-6, 1, -4}), right = AddAgent({6, 1, -4}),
                      standing = AddAgent({8, 1, -4});
  left->SetDestination(At(standing));
  right->SetDestination(At(left));
  float closest = kInfinity;
  // The time limit ends the loop if a path is not dropped; left's goal is taken by another, so it
  // has to give up beside it.
  while ((left->HasPath() || right->HasPath()) && GameTime::Now() < 10) {
    Playtest::Step();
    closest = std::min({closest, glm::distance(At(left), At(right)), glm::distance(At(left), At(standing))});
  }
  EXPECT_GT(closest, 0.65f);
  EXPECT_LT(glm::distance(At(left), At(standing)), 1.2f);
  EXPECT_NEAR(At(right).x, -6, 0.1f);
}

// As the player walks: into one who stands, past one who stands beside the way, and out of one who was put on
// it.
TEST_F(NavigationTest, MoveStopsShortOfAnotherAndSlidesPastThem) {
  constexpr float kStep = 0.05f;
  const Ref<NavAgent> walker = AddAgent({-6, 1, -4}), standing = AddAgent({0, 1, -4});
  const float room = walker->radius + standing->radius;
  for (int step = 0; step < 200; ++step) walker->Move({kStep, 0, 0});
  EXPECT_NEAR(glm::distance(At(walker), At(standing)), room, kStep) << "straight into them";

  walker->Warp({-6, 1, -4 + room / 2});
  for (int step = 0; step < 240; ++step) {
    walker->Move({kStep, 0, 0});
    EXPECT_GE(glm::distance(At(walker), At(standing)), room - 0.01f) << "at " << At(walker).x;
  }
  EXPECT_GT(At(walker).x, 4) << "it slides round them and on";

  // From 0.1 beside the middle, a free step of 1 ends 1.1 away, so the overlap must not hold it
  // back.
  walker->Warp(At(standing) + Vec3(0.1f, 0, 0));
  walker->Move({1, 0, 0});
  EXPECT_GT(glm::distance(At(walker), At(standing)), 1) << "it steps out of them";
}

// The player, to whom the others give way: one who walks goes round him, also along a shore that hems it in;
// one who is put in his room lands outside it, also while he is disabled for a frame after a jump; and one
// who stands where he lands makes way at once.
TEST_F(NavigationTest, OthersKeepOutOfTheRoomOfOneToWhomTheyGiveWay) {
  const Ref<NavAgent> player =
      Spawn("[{name: Player, NavAgent: {radius: 1.3, othersGiveWay: true}}]")->Get<NavAgent>();
  const Vec3 shore(0, 1, -kShore + 0.5f);
  player->Warp(shore);
  const Ref<NavAgent> other = AddAgent(shore - Vec3(7, 0, 0));
  const float room = player->radius + other->radius;
  const auto apart = [&] { return glm::length((At(other) - At(player)) * Vec3(1, 0, 1)); };

  other->SetDestination(shore + Vec3(7, 0, 0));
  float closest = kInfinity;
  while (other->HasPath() && GameTime::Now() < 10) {
    Playtest::Step();
    closest = std::min(closest, apart());
  }
  EXPECT_GE(closest, room - 0.01f) << "walking by";
  EXPECT_LT(glm::distance(At(other), other->Destination()), 0.2f) << "it gets round him";

  // The player moves first and other is put into his room afterwards, so it is other's Warp that
  // must find a place outside, whether or not he is enabled.
  for (const bool disabled : {false, true}) {
    player->Warp(shore);
    player->SetEnabled(!disabled);
    other->Warp(At(player) + Vec3(0.3f, 0, 0.1f));
    EXPECT_NEAR(apart(), room, 0.1f) << "put there, disabled: " << disabled;
    player->SetEnabled(true);
  }

  const Vec3 standing(5, 1, -4);
  other->Warp(standing);
  // Here the order is reversed. No frame is played before the check, so the player's Warp itself
  // must push other out.
  player->Warp(standing + Vec3(0, 0, 0.2f));
  EXPECT_NEAR(apart(), room, 0.1f) << "landed on";
  Playtest::Wait(1);
  EXPECT_GE(apart(), room - 0.01f);
}

TEST_F(NavigationTest, CrowdsCrossANarrowBridgeBothWays) {
  std::vector<Ref<NavAgent>> agents;
  for (int i = 0; i < 16; ++i) {
    // i / 2 gives both of a pair the same row, so they swap places; the last row is at 7 * -1.1 =
    // -7.7, still within the shore.
    const Vec3 offset(0, 0, -1.1f * static_cast<float>(i / 2));
    agents.push_back(AddAgent((i % 2 == 0 ? kWest : kEast) + offset));
    agents.back()->SetDestination((i % 2 == 0 ? kEast : kWest) + offset);
  }
  Playtest::Wait(16);
  for (const Ref<NavAgent>& agent : agents) {
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(glm::distance(At(agent), agent->Destination()), 1.2f);
  }
}

}  // namespace
}  // namespace Pelorix
