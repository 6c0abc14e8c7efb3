/*
 * Builds small scenes from text and checks where cameras, canvases and images end up. Some tests
 * cover the link between canvases and the UI camera, the fitting to screen and orientation, and
 * the mapping of world points to a canvas. Others let the flat and the perspective follow script
 * run until they settle, then compare position and zoom with figures worked out by hand.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_clip.h"
#include "framework/cameras/camera_follow_script.h"
#include "framework/cameras/camera_follow_script_perspective.h"
#include "framework/cameras/canvas_world_camera_helper.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(CameraManager, GivesEarlyAndLateCanvasesTheFirstUICamera) {
  Playtest::Prepare({});
  const std::string screen = "[{name: Screen, Canvas: {mode: camera}, CameraLinkerCanvas: {}}]";
  const std::string eye = "[{name: Eye, Camera: {}, CameraLinker: {_onAwakeSetAsUICamera: true}}]";
  // The manager comes first, then a canvas while there is no camera yet, then two cameras that
  // both ask to be the UI camera. The early canvas has to be linked afterwards, and the second
  // camera must not take over.
  Spawn("[{name: Cameras, CameraManager: {}}]");
  const auto early = Spawn(screen);
  const auto first = Spawn(eye)->Get<Camera>();
  Spawn(eye);
  EXPECT_EQ(early->Get<Canvas>()->GetCamera(), first);
  EXPECT_EQ(Spawn(screen)->Get<Canvas>()->GetCamera(), first);
}

TEST(CanvasTools, FitTheSafeAreaAndCoverTheScreen) {
  Playtest::Prepare({.size = "1080x2340"});
  // Heights count from the bottom: 60 is cut off below and 90 above, which leaves 60 to 2340 - 90
  // = 2250.
  Screen::SetUnsafeMargins(90, 60);
  const auto screen = Spawn(R"([{name: Screen, UiRect: {}, Canvas: {}, children: [
      {name: Safe, UiRect: {anchor: fill}, CanvasSafeAreaObject: {}},
      {name: Picture, UiRect: {size: 1000}, ScaleImageToFillCanvas: {_canvas: .., _image: ., _fillType: AutoSelect}}]}])");
  Playtest::Step();
  const Rect safe = UiRect::Of(*screen->Find("Safe")).ScreenRect();
  EXPECT_NEAR(safe.min.y, 60, 0.1);
  EXPECT_NEAR(safe.max.y, 2250, 0.1);
  // Covering takes the larger of the two ratios, 2340 / 1000 and not 1080 / 1000, so the picture
  // overflows at the sides and leaves no gap.
  EXPECT_NEAR(screen->Find("Picture")->LocalScale().x, 2.34, 1e-4);
}

TEST(CanvasTools, KeepAPointBehindTheCameraOnItsOwnSide) {
  Playtest::Prepare({});
  const auto camera = Spawn("[{name: Eye, Camera: {fieldOfView: 90}}]")->Get<Camera>();
  const UiRect& canvas = UiRect::Of(*Spawn("[{name: Screen, Canvas: {}}]"));
  // A 90 degree view reaches 10 up at a depth of 10, so a height of 5 lies half way from the
  // middle to the top edge.
  EXPECT_NEAR(CanvasWorldCameraHelper::WorldToCanvasPosition(canvas, {0, 5, 10}, *camera).y, 480, 0.1);
  // Dividing by the negative depth would mirror the point to the left. It has to come out on the
  // right, where it really is.
  EXPECT_GT(CanvasWorldCameraHelper::WorldToCanvasPosition(canvas, {1, 0, -2}, *camera).x, 540);
}

TEST(CameraFollow, CentresItsTargetsAndZoomsOutWithTheirSpread) {
  Playtest::Prepare({.size = "500x500"});
  // Four fifths of the view at the far plane are 160 units.
  const auto world = Spawn(R"([{name: World, children: [
      {name: A, position: [0, 0, 0]}, {name: B, position: [80, 0, 20]},
      {name: Flat, position: [0, 10, 0], Camera: &lens {fieldOfView: 90, farClip: 100}, CameraFollowScript: &follow {
        _camera: ., TargetsToFollow: [../A, ../B], FollowSpeed: 10, _inCameraZoom: 5, _outCameraZoom: 8}},
      {name: Deep, position: [0, 10, 0], Camera: *lens, CameraFollowScriptPerspective: *follow}]}])");
  Playtest::Wait(3);
  // The middle of A and B is (40, 0, 10); the camera keeps its own height of 10.
  EXPECT_LT(glm::distance(world->Find("Flat")->Position(), Vec3(40, 10, 10)), 0.01f);
  // The targets are 80 apart on x, half of the 160 units. Half of the out zoom of 8 is added to
  // the in zoom of 5, which makes 9.
  EXPECT_NEAR(world->Find("Flat")->Get<Camera>()->OrthographicSize, 9, 0.01);
  // The perspective camera zooms by moving away: the same 9 is added to its height of 10.
  EXPECT_LT(glm::distance(world->Find("Deep")->Position(), Vec3(40, 19, 10)), 0.01f);

  world->Find("A")->DestroyNow();
  world->Find("B")->DestroyNow();
  Playtest::Wait(3);
  // With every target destroyed the camera stays where it was and does not drift to the origin.
  EXPECT_LT(glm::distance(world->Find("Flat")->Position(), Vec3(40, 10, 10)), 0.01f);
}

TEST(CameraFollow, LeadsTheLatestMovementOfEachSenderAndJumpsOutOnce) {
  Playtest::Prepare({});
  const auto world = Spawn(R"([{name: World, children: [{name: A}, {name: B},
      {name: Rig, Camera: {}, CameraFollowScriptPerspective: {
        _camera: ., TargetsToFollow: [../A], FollowSpeed: 100, PredictTowardsMovement: true, PredictAmount: 2}}]}])");
  using Rig = CameraFollowScriptPerspective;
  Playtest::Step();
  Rig::SetPredictionVector(world->Find("A"), {0, 0, 9});
  // Replaces A's first vector; a z of 0 in the expected position shows that the 9 is gone. B's
  // vector stands beside it, though B is no target.
  Rig::SetPredictionVector(world->Find("A"), {5, 0, 0});
  Rig::SetPredictionVector(world->Find("B"), {1, 0, 0});
  Rig::SetForcedZoomOut(4);
  Playtest::Step();
  // The x is the logarithm of 3 times the PredictAmount of 2, about 2.2, and the forced zoom gives
  // the height of 4. The high follow speed gets the rig there in a single step.
  EXPECT_LT(glm::distance(world->Find("Rig")->Position(), Vec3(2 * std::log(3), 4, 0)), 1e-4f);
  Rig::ResetPredictions();
  Playtest::Step();
  // Only the predictions were reset, yet the height is back at 0 too: a forced zoom lasts for one
  // update.
  EXPECT_LT(glm::length(world->Find("Rig")->Position()), 1e-4f);
}

TEST(CanvasTools, ShowTheObjectsOfTheScreensOrientationAndSwitchAClipOn) {
  Playtest::Prepare({});
  for (const bool portrait : {true, false}) {
    // Resized before the spawn, so the objects meet the orientation as they wake. Tall starts
    // inactive and Wide active, so the portrait pass has to flip both.
    Screen::Resize(portrait ? 540 : 1200, 960);
    const auto screen = Spawn(R"([{name: Screen, UiRect: {}, RectClip: {enabled: false},
        TurnMaskOnWithDevice: {_mask: .}, OrientationSetter: {_portrait: [./Tall], _landscape: [./Wide]},
        children: [{name: Tall, active: false}, {name: Wide}]}])");
    EXPECT_EQ(screen->Find("Tall")->IsActiveSelf(), portrait);
    EXPECT_EQ(screen->Find("Wide")->IsActiveSelf(), !portrait);
    EXPECT_TRUE(screen->Get<RectClip>()->IsEnabled());
  }
}

}  // namespace
}  // namespace Pelorix
