/*
 * Checks the projection of the camera and the way follow cameras steer it. Each follow camera
 * frames a target group, and the one with the highest priority moves the main camera. The tests
 * move or add members, let frames pass, and then measure in viewport units, from 0 to 1 across the
 * screen, where things have come to lie. Nothing can be measured before a first step has placed
 * the camera.
 */
#include "engine/render/camera.h"

#include "engine/render/follow_camera.h"
#include "engine/render/target_group.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// Near wins at first through its priority and looks at the Player; Far looks at the Lure and
// waits. Both refer to the TargetGroup on their own object.
constexpr const char* kRig = R"(
- name: Rig
  children:
    - {name: Eye, Camera: {}}
    - {name: Player}
    - {name: Lure, position: [9, 0, 0]}
    - {name: Near, rotation: [50, 180, 0], FollowCamera: {group: ., priority: 1}, TargetGroup: {members: [{target: ../Player}]}}
    - {name: Far, rotation: [80, 90, 0], FollowCamera: {group: .}, TargetGroup: {members: [{target: ../Lure}]}}
)";

// Distance from the middle of the screen in viewport units, leaving out the depth: 0 is dead
// centre, 0.5 the middle of an edge.
float OffCenter(const Ref<SceneObject>& object) {
  return glm::distance(Vec2(Camera::Main()->WorldToViewport(object->Position())), Vec2(0.5f));
}

TEST(Camera, ScreenPositionsAgreeWithWhatIsDrawn) {
  Playtest::Prepare({});
  const Ref<Camera> camera =
      Spawn("[{name: Eye, position: [0, 10, 10], rotation: [45, 180, 0], Camera: {}}]")->Get<Camera>();
  const Vec3 point(-1, 0.5f, -2);
  for (const bool orthographic : {false, true}) {
    camera->Orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreen(point);
    EXPECT_GT(onScreen.x, 270) << "looking along -z, -x is to the right";
    const Vec4 clip = camera->WorldToClip() * Vec4(point, 1);
    // After the division by w the screen runs from -1 to 1. Adding 1 and multiplying by half of
    // 540 by 960 gives pixels, so 0, 0 becomes 270, 480.
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * Vec2(270, 480), Vec2(onScreen)), 0.01f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-4f);
    const Ray ray = camera->ScreenRay(onScreen);
    // The cross product vanishes where the point lies on the line of the ray.
    EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3f);
    // This point is level with the camera, at depth zero, where a plain perspective division would
    // divide by zero.
    EXPECT_TRUE(std::isfinite(camera->WorldToViewport(camera->Owner().Position() + kRight).x));
  }
}

TEST(FollowCamera, FramesItsWholeGroupAndForgetsTheDead) {
  Playtest::Prepare({});
  const Ref<SceneObject> rig = Spawn(kRig);
  const Ref<SceneObject> player = rig->Find("Player");
  const Ref<SceneObject> lure = rig->Find("Lure");
  Playtest::Step();
  EXPECT_LT(OffCenter(player), 1e-3f) << "the first frame does not glide";

  rig->Find("Near")->Get<TargetGroup>()->AddMember(lure, 1, 2);
  Playtest::Wait(1);
  // Near looks along -z, so +x lies to the left: the player's side of the group ends at the right
  // edge, 1, and the lure's side at the left edge, 0.
  EXPECT_NEAR(Camera::Main()->WorldToViewport(player->Position() - kRight * 2.0f).x, 1, 0.01f);
  EXPECT_NEAR(Camera::Main()->WorldToViewport(lure->Position() + kRight * 2.0f).x, 0, 0.01f);

  lure->Destroy();
  Playtest::Wait(1);
  EXPECT_LT(OffCenter(player), 1e-3f);
}

TEST(FollowCamera, DampsEachAxisAndYieldsToAHigherPriority) {
  Playtest::Prepare({});
  const Ref<SceneObject> rig = Spawn(kRig);
  rig->Find("Near")->Get<FollowCamera>()->Damping = {8, 0, 0};
  Playtest::Step();
  rig->Find("Player")->SetPosition({2, 0, 2});
  Playtest::Wait(0.5);
  const Vec3 lagging = Camera::Main()->WorldToViewport({2, 0, 2});
  // The target went towards +x, which is to the left, and the damped axis has not caught up. The
  // axis without damping is back at the middle.
  EXPECT_LT(lagging.x, 0.35f);
  EXPECT_NEAR(lagging.y, 0.5f, 1e-3f);

  rig->Find("Far")->Get<FollowCamera>()->Priority = 2;
  Playtest::Step();
  EXPECT_GT(OffCenter(rig->Find("Lure")), 0.3f) << "it glides over";
  Playtest::Wait(1.1);
  EXPECT_LT(OffCenter(rig->Find("Lure")), 1e-3f);
}

// A band across the middle of a screen of 1080 by 1920 units, and a column down it.
const std::string kFrames = R"(
- name: Hud
  use: ui/canvas
  children:
    - name: Frames
      UiRect: {anchor: fill}
      children:
        - {name: Band, UiRect: {anchor: fill, inset: [100, 700, 100, 700]}}
        - {name: Column, UiRect: {anchor: fill, inset: [300, 200, 300, 200]}}
)";

TEST(FollowCamera, KeepsItsGroupInTheFrameWhereItComesNearestAndKeepsUpWithAMemberLeavingIt) {
  // The insets of 100 on a width of 1080 leave the band from 100 to 980, about 0.093 to 0.907 of
  // the screen. It is 880 wide and 520 high, the column 480 wide and 1520 high.
  constexpr float kBandLeft = 100.0f / 1080, kBandRight = 980.0f / 1080;
  Playtest::Prepare({});
  std::string rigInFrames = kRig;
  // The 12 characters of "priority: 1}" occur once in the rig, in Near, so Far stays without
  // frames.
  rigInFrames.replace(rigInFrames.find("priority: 1}"), 12, "priority: 1, frames: [/Hud/Frames]}");
  const Ref<SceneObject> hud = Spawn(kFrames + rigInFrames);
  // Spawn hands back the Hud, which comes first in the text, so the rig has to be looked up by
  // name.
  const Ref<SceneObject> rig = Scenes::FindNamed("Rig");
  const Ref<FollowCamera> near = rig->Find("Near")->Get<FollowCamera>();
  const Ref<SceneObject> player = rig->Find("Player");
  const Ref<SceneObject> lure = rig->Find("Lure");
  Playtest::Step();
  EXPECT_LT(OffCenter(player), 1e-3f) << "a group that fits is centred";

  rig->Find("Near")->Get<TargetGroup>()->AddMember(lure, 1, 2);
  Playtest::Wait(1);
  const auto across = [](const Vec3& point) { return Camera::Main()->WorldToViewport(point).x; };
  EXPECT_NEAR(across(player->Position() - kRight * 2.0f), kBandRight, 0.01f) << "the band, which is wider";
  EXPECT_NEAR(across(lure->Position() + kRight * 2.0f), kBandLeft, 0.01f);

  hud->Find("Frames")->SetActive(false);
  Playtest::Wait(1);
  EXPECT_NEAR(across(player->Position() - kRight * 2.0f), 1, 0.01f) << "without frames, the whole screen";
  hud->Find("Frames")->SetActive(true);
  Playtest::Wait(1);

  // Still near enough that the whole group fits in the band.
  near->Damping = Vec3(20);
  for (int frame = 0; frame < 10; ++frame) {
    // Ten steps of 0.3 take the lure 3 metres to the left, towards the edge of the band, while the
    // heavy damping holds the camera back.
    lure->SetPosition(lure->Position() + kRight * 0.3f);
    Playtest::Step();
    EXPECT_GE(across(lure->Position()), kBandLeft - 1e-3f) << "it lags, but not out of the frame";
  }
}

TEST(FollowCamera, KeepsItsFrameWhileAMemberJigglesWhereTwoFramesComeOutLevel) {
  // Metres the view may move in a frame while a member moves by a centimetre; a change of frame moves it
  // much farther.
  constexpr float kSteady = 0.1f;
  constexpr float kStep = 0.01f;
  Playtest::Prepare({});
  std::string rigInFrames = kRig;
  rigInFrames.replace(rigInFrames.find("priority: 1}"), 12, "priority: 1, frames: [/Hud/Frames]}");
  Spawn(kFrames + rigInFrames);
  const Ref<SceneObject> rig = Scenes::FindNamed("Rig");
  // Without damping the view jumps at once when the frame changes, which is how the walk below
  // notices it.
  rig->Find("Near")->Get<FollowCamera>()->Damping = Vec3(0);
  const Ref<SceneObject> lure = rig->Find("Lure");
  rig->Find("Near")->Get<TargetGroup>()->AddMember(lure, 1, 2);
  Playtest::Step();

  // From across the screen, where the band frames the group nearest, to up it, where the column does.
  const Vec3 from(9, 0, 0), to(0, 0, -20);
  // The way is about 21.9 metres long, so it takes some 2190 steps of a centimetre.
  const int steps = int(glm::distance(from, to) / kStep);
  Vec3 before = from;
  std::optional<Vec3> after;
  Vec3 view = Camera::Main()->Owner().Position();
  for (int step = 1; step <= steps && !after; ++step) {
    const Vec3 place = Lerp(from, to, float(step) / float(steps));
    lure->SetPosition(place);
    Playtest::Step();
    const Vec3 now = Camera::Main()->Owner().Position();
    // The walk ends at the first jump. By then before and after are neighbouring places on either
    // side of the change, about a centimetre apart, and view is where the camera stands after it.
    if (glm::distance(now, view) > kSteady)
      after = place;
    else
      before = place;
    view = now;
  }
  ASSERT_TRUE(after) << "the view never changed its frame";

  for (int frame = 0; frame < 10; ++frame) {
    // Even frames go back to the place where the old frame was still in use. A choice made anew
    // from the place alone would jump back and forth here.
    lure->SetPosition(frame % 2 == 0 ? before : *after);
    Playtest::Step();
    const Vec3 now = Camera::Main()->Owner().Position();
    EXPECT_LT(glm::distance(now, view), kSteady) << "frame " << frame;
    view = now;
  }
}

}  // namespace
}  // namespace Pelorix
