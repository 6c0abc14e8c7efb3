/*
 * Tests casts, overlaps, falling bodies and triggers in a world prepared anew for each test.
 * AddBox and AddSheet place the shapes, and a Witness on an object writes down the trigger and
 * contact calls it gets, in order. Queries are asked right after a change, with no frame played
 * between, while bodies and triggers need Playtest to play time before their notes or positions
 * are read.
 */
#include "engine/physics/physics.h"

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/triangle_source.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using Notes = std::vector<std::string>;

// Writes down what it meets.
class Witness : public Component, public TriggerListener, public ContactListener {
 public:
  void TriggerEntered(Collider& other) override { notes.push_back("enter " + other.Owner().Name()); }
  void TriggerExited(Collider& other) override { notes.push_back("exit " + other.Owner().Name()); }
  void ContactBegan(const Contact& contact) override {
    notes.push_back("touch " + contact.other.Owner().Name());
    normal = contact.normal;
  }

  Notes notes;
  Vec3 normal{0};
};

// One flat triangle without thickness: there is no depth to catch a body that moves far in a
// single step.
class Sheet : public Component, public TriangleSource {
  std::vector<Vec3> CollisionTriangles() override { return {{-50, 0, -50}, {0, 0, 50}, {50, 0, -50}}; }
};

Ref<BoxCollider> AddBox(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                        int layer = 0) {
  const Ref<SceneObject> object = SceneObject::Create(name);
  object->SetPosition(position);
  object->SetLayer(layer);
  const Ref<BoxCollider> box = object->Add<BoxCollider>();
  box->SetSize(size);
  return box;
}

void AddSheet(const Vec3& position) {
  const Ref<SceneObject> object = SceneObject::Create("Sheet");
  object->SetPosition(position);
  object->Add<Sheet>();
  object->Add<MeshCollider>();
}

class PhysicsTest : public testing::Test {
  void SetUp() override { Playtest::Prepare({}); }
};

TEST_F(PhysicsTest, CastsFindSolidsByLayerWhereTheyAreNow) {
  AddBox("Around", {0, 0, 0});
  AddBox("Trigger", {0, 0, 2})->SetTrigger(true);
  const Ref<BoxCollider> near = AddBox("Near", {0, 0, 5}, Vec3(1), 3);
  AddBox("Far", {0, 0, 300}, Vec3(2), 4);
  // The ray starts inside Around, which is not hit, and its direction has length 2, yet distances
  // are in world units: Near's face is at 5 - 0.5 = 4.5.
  const Ray ray{{0, 0, 0}, {0, 0, 2}};

  const std::vector<RayHit> hits = Physics::RaycastAll(ray, kInfinity);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object->Name(), "Near");
  EXPECT_NEAR(hits[0].distance, 4.5f, 0.02f);
  EXPECT_NEAR(hits[0].normal.z, -1, 0.01f);
  EXPECT_EQ(Physics::Raycast(ray, kInfinity, {1 << 4}).value().object->Name(), "Far");
  EXPECT_FALSE(Physics::Raycast(ray, 4));
  EXPECT_FALSE(Physics::Raycast(ray, 0));

  // Near now spans x 0.5 to 1.5: the ray at 0 misses it, a sphere of 0.7 does not.
  near->Owner().SetPosition({1, 0, 5});
  EXPECT_FALSE(Physics::Raycast(ray, 10));
  EXPECT_TRUE(Physics::SphereCast(ray, 0.7f, 10, {1 << 3}));
  near->Owner().SetLocalScale(Vec3(4));
  EXPECT_NEAR(Physics::Raycast(ray, 10).value().distance, 3, 0.02f);
  EXPECT_EQ(near->WorldBounds().min, Vec3(-1, -2, 3));
  near->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray, 10));
}

TEST_F(PhysicsTest, OverlapsUseTheTrueShapeAndFillHills) {
  AddBox("Box", {100, 0, 0}, Vec3(2));
  AddSheet({0, 0, 0});
  EXPECT_EQ(Physics::OverlapSphere({102, 0, 0}, 1.1f).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere({100, 0, 0}, 0.1f).size(), 1u);
  // The gap to the box is 1 along all three axes but 1.73 to its corner, so a test of bounding
  // boxes alone would report a hit.
  EXPECT_TRUE(Physics::OverlapSphere({102, 2, 2}, 1.1f).empty());
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.1f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 0.9f).empty());
  EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 2, {1 << 5}).empty());

  const Ref<SceneObject> slope = SceneObject::Create("Slope");
  slope->SetPosition({0, 0, 500});
  slope->SetRotation(FromEuler({20, 0, 0}));
  slope->Add<Sheet>();
  slope->Add<MeshCollider>();
  // The centre is about 5 * cos 20 = 4.7 below the tilted sheet, out of reach of a radius of 1; it
  // is found because the ground counts as filled beneath.
  EXPECT_EQ(Physics::OverlapSphere({0, -5, 500}, 1).size(), 1u);
}

TEST_F(PhysicsTest, ThrownBodyLandsOnThinGroundAtAnySpeed) {
  AddSheet({0, 0, 0});
  // The box's top is at -0.05 + 0.05 = 0, level with the sheet, so a lure 0.2 high rests at y 0.1
  // on both.
  AddBox("Water", {300, -0.05f, 0}, {400, 0.1f, 400});
  for (const auto& [x, ground] : {std::pair(0.0f, "Sheet"), std::pair(310.0f, "Water")}) {
    for (const float carriedSeconds : {0.0f, 0.7f, 1.1f, 1.5f, 8.0f}) {
      SceneObject& lure = AddBox("Lure", {x, 3, 0}, Vec3(0.2f))->Owner();
      lure.Add<RigidBody>();
      const Ref<Witness> witness = lure.Add<Witness>();
      // The lure is put back to y 3 in each step but its velocity is left alone, so whatever speed
      // has built up must not carry it through the ground.
      for (const float end = GameTime::Now() + carriedSeconds; GameTime::Now() < end; Playtest::Step()) {
        lure.SetPosition({x, 3, 0});
      }
      Playtest::Wait(1.5f);
      EXPECT_EQ(witness->notes.at(0), std::string("touch ") + ground) << carriedSeconds;
      EXPECT_GT(witness->normal.y, 0.9f);
      EXPECT_NEAR(lure.Position().y, 0.1f, 0.06f) << ground << carriedSeconds;
      lure.DestroyNow();
    }
  }
}

TEST_F(PhysicsTest, BodyPassesWhatItIgnoresAndHaltsWhenKinematic) {
  const Ref<BoxCollider> roof = AddBox("Roof", {0, 5, 0});
  const Ref<BoxCollider> box = AddBox("Box", {0, 7, 0});
  const Ref<RigidBody> body = box->Owner().Add<RigidBody>();
  const Ref<Witness> witness = box->Owner().Add<Witness>();
  roof->Ignore(*box);
  Playtest::Wait(1.2f);
  EXPECT_EQ(witness->notes, Notes{});
  const Vec3 position = box->Owner().Position();
  EXPECT_LT(position.y, 1);
  body->isKinematic = true;
  Playtest::Wait(1);
  EXPECT_EQ(box->Owner().Position(), position);
}

TEST_F(PhysicsTest, ForceActsForExactlyOneStep) {
  const Ref<RigidBody> body = AddBox("Box", {0, 0, 0})->Owner().Add<RigidBody>();
  body->useGravity = false;
  body->mass = 2;
  body->Owner().SetRotation(FromEuler({0, 90, 0}));
  // A push of 100 on a mass of 2 gives an acceleration of 50 for one fixed step. The turn by 90
  // points local z along world x.
  body->AddLocalForce({0, 0, 100});
  Playtest::Wait(1);
  EXPECT_NEAR(body->velocity.x, 100 / 2.0f * GameTime::kFixedStep, 1e-4f);
  EXPECT_NEAR(body->Owner().Position().x, 1, 0.05f);
}

TEST_F(PhysicsTest, TriggerTellsBothSidesWhicheverMovesButNotOfItsOwnBody) {
  const Ref<BoxCollider> area = AddBox("Area", {0, 0, 0}, Vec3(4));
  area->SetTrigger(true);
  // As a child of Area it belongs to the same body, so its overlap leaves no note.
  AddBox("Own", {0, 0, 0})->Owner().SetParent(area->Owner());
  const Ref<BoxCollider> visitor = AddBox("Visitor", {10, 0, 0});
  const Ref<Witness> inArea = area->Owner().Add<Witness>(), inVisitor = visitor->Owner().Add<Witness>();

  // Disabling the visitor inside the area writes no exit, while enabling it writes another enter,
  // hence two enters in a row at the end; the last move stays inside and writes nothing.
  const std::function<void()> moves[] = {
      [&] { visitor->Owner().SetPosition({1, 0, 0}); },
      [&] { area->Owner().SetPosition({0, 0, 20}); },
      [&] { area->Owner().SetPosition({0, 0, 0}); },
      [&] { visitor->SetEnabled(false); },
      [&] { visitor->SetEnabled(true); },
      [&] { visitor->Owner().SetPosition({1, 0, 0.5f}); },
  };
  for (const auto& move : moves) {
    move();
    Playtest::Wait(0.1f);
  }
  EXPECT_EQ(inArea->notes, (Notes{"enter Visitor", "exit Visitor", "enter Visitor", "enter Visitor"}));
  EXPECT_EQ(inVisitor->notes, (Notes{"enter Area", "exit Area", "enter Area", "enter Area"}));
  // Destroying, like disabling, tells of no exit, so the count stays at 4.
  visitor->Owner().Destroy();
  Playtest::Wait(0.1f);
  EXPECT_EQ(inArea->notes.size(), 4u);
}

}  // namespace
}  // namespace Pelorix
