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
  const Vec3 start = eye();

  Playtest::Run("press 270 840; move 270 730; wait 1; release; wait 1");
  EXPECT_LT(eye().z, start.z - 3) << "up the path";
  EXPECT_LE(Renderer::Cost().drawCalls, 60);
  EXPECT_LE(Renderer::Cost().triangles, 40000);

  Playtest::Run("key S down; wait 5; key S up; wait 1");
  EXPECT_NEAR(eye().z, start.z + 3, 0.6f) << "back down it, to the end of the pier and no further";
}

}  // namespace
}  // namespace Pelorix
