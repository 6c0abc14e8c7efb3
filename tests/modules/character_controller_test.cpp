/*
 * Drives a character through a sample scene with simulated stick and keys, then checks what its
 * controller and rigid body report. The fixture launches the scene and gives it a second before
 * looking the walker up, so a test begins with a settled character. One test walks it along +z off
 * a pier, the other along -z until something holds it.
 */
#include "modules/charactercontroller/character_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_inspector.h"
#include "support/testing.h"

namespace Pelorix::FishingGame {
namespace {

class CharacterSample : public testing::Test {
 protected:
  CharacterSample() {
    Playtest::Launch({.scene = "CharacterSample"});
    Playtest::Wait(1);
    _walker = Scenes::FindNamed("Walker");
  }

  bool IsGrounded() const { return _walker->Get<CharacterController>()->IsGrounded(); }
  Vec3 Velocity() const { return _walker->Get<RigidBody>()->velocity; }

  Ref<SceneObject> _walker;
};

TEST_F(CharacterSample, WalksDownThePierFallsOffItsEndAndStops) {
  EXPECT_TRUE(IsGrounded());
  const Vec2 stick = UiInspector::Locate("Joystick").value();
  Playtest::Press(stick);
  Playtest::Move(stick - Vec2(0, 80));
  // Stick and key together are no faster than one of them.
  Playtest::Run("key Down down");
  float topSpeed = 0;
  // The peak over a second of frames is compared, so a slow start does no harm, while a single
  // frame above 4.2 fails.
  for (int frame = 0; frame < Playtest::kFramesPerSecond; ++frame) {
    Playtest::Step();
    topSpeed = std::max(topSpeed, Velocity().z);
  }
  EXPECT_NEAR(topSpeed, 4, 0.2f);
  EXPECT_GT(_walker->Forward().z, 0.99f);

  Playtest::Until("the end of the pier", [&] { return _walker->Position().z > 8.5f && !IsGrounded(); }, 3);
  Playtest::Until("the fall to quicken", [&] { return Velocity().y < -1.5f; }, 0.3);
  Playtest::Release();
  Playtest::Run("key Down up; wait 3");
  EXPECT_TRUE(IsGrounded());
  EXPECT_LT(_walker->Position().y, 0);
  EXPECT_LT(glm::length(Vec2(Velocity().x, Velocity().z)), 0.01f);
  // The camera has heard of it, and followed.
  EXPECT_NEAR(Camera::Main()->WorldToViewport(_walker->Position()).y, 0.5f, 0.1f);
}

TEST_F(CharacterSample, TheHutStopsIt) {
  Playtest::Run("key Up down; wait 3");
  // The key is still held after three seconds, so a z between -4 and -1 means the walker set off
  // and was held up.
  EXPECT_LT(_walker->Position().z, -1);
  EXPECT_GT(_walker->Position().z, -4);
}

}  // namespace
}  // namespace Pelorix::FishingGame
