/*
 * Plays the island scene as a player would, first by dragging on the screen and then by holding a
 * key. It compares the walker's animation state, its leg and the camera's position before and
 * after each move, and checks the drawing cost on the way.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(IslandSample, TheCameraFollowsAWalkByJoystickAndKeysWithinTheBudget) {
  Playtest::Launch({.scene = "IslandSample"});
  Playtest::Until("the island", [] { return bool(Camera::Main()); });
  Playtest::Wait(3);
  const auto eye = [] { return Camera::Main()->Owner().Position(); };
  const Ref<SceneObject> walker = Scenes::FindNamed("Walker");
  const auto pose = [&] { return walker->Find("Hips/LeftLeg")->LocalRotation(); };
  const auto state = [&] { return walker->Get<Animator>()->StateName(); };
  const Vec3 start = eye();
  EXPECT_EQ(state(), "Idle");

  // The pointer stays down after the drag, so the walk goes on until the release.
  Playtest::Run("press 270 840; move 270 730; wait 1");
  EXPECT_EQ(state(), "Walk");
  const Quat stride = pose();
  Playtest::Run("wait 0.2");
  EXPECT_NE(pose(), stride) << "the legs swing";
  Playtest::Run("release; wait 1");
  EXPECT_EQ(state(), "Idle");
  EXPECT_LT(eye().z, start.z - 3) << "up the path";
  EXPECT_LE(Renderer::Cost().drawCalls, 60);
  EXPECT_LE(Renderer::Cost().triangles, 40000);

  Playtest::Run("key S down; wait 1");
  EXPECT_EQ(state(), "Walk");
  EXPECT_GT((walker->Rotation() * Vec3(0, 0, 1)).z, 0.9f) << "facing the camera";
  // The key is held for five seconds in all, longer than the way back takes, so the end of the
  // pier has to stop the walker.
  Playtest::Run("wait 4; key S up; wait 1");
  EXPECT_NEAR(eye().z, start.z + 3, 0.6f) << "back down it, to the end of the pier and no further";
}

}  // namespace
}  // namespace Pelorix
