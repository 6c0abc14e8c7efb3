#include "framework/motion/scale_pulse.h"

#include "support/testing.h"

namespace Pelorix {
namespace {

Ref<SceneObject> SpawnWith(const std::string& fields) {
  Playtest::Prepare({});
  return Spawn("[{name: Thing, " + fields + "}]");
}

TEST(Motion, APulseKeepsAMirrorEndsAtOneAndRestoresWhenDestroyed) {
  const auto thing = SpawnWith("scale: [-2, 2, 2], ScalePulse: {multiplier: 0.2, startAutomatically: false}");
  thing->Get<ScalePulse>()->DoPulseOnce();
  Playtest::Wait(0.5);
  EXPECT_NEAR(thing->LocalScale().x, -1.2f, 0.03f);
  Playtest::Wait(1);
  EXPECT_EQ(thing->LocalScale(), Vec3(1));
  thing->Get<ScalePulse>()->DestroyComponentNow();
  EXPECT_EQ(thing->LocalScale(), Vec3(-2, 2, 2));
}

TEST(Motion, ASwingPassesThroughZeroAndABobReachesBothEnds) {
  const auto thing = SpawnWith(
      "RotateBackAndForward: {_speed: 8, _minY: 300, _maxY: 60},"
      "MoveUpAndDown: {_posYMin: -3, _posYMax: 3, _movingSpeed: 5}");
  Vec2 least(0), most(0);
  for (int frame = 0; frame < 120; ++frame) {
    Playtest::Step();
    const Vec2 now(DeltaAngle(0, ToEuler(thing->LocalRotation()).y), thing->LocalPosition().y);
    least = glm::min(least, now);
    most = glm::max(most, now);
  }
  EXPECT_NEAR(least.x, -60, 1);
  EXPECT_NEAR(most.x, 60, 1);
  EXPECT_LE(least.y, -2.5f);
  EXPECT_GE(most.y, 2.5f);
}

TEST(Motion, ATimerOfNothingSwitchesOffAtOnce) {
  EXPECT_FALSE(SpawnWith("DisableObjectAfter: {_timer: 0}")->IsActiveSelf());
}

TEST(Motion, AButtonsContentSinksWhileItIsHeld) {
  const auto label = SpawnWith(R"(Canvas: {}, Raycaster: {}, children: [{name: Go, Image: {}, Button: {},
      MoveContentWithButtonPress: {_autoAddEventTriggers: true, _autoMoveChildren: true},
      children: [{name: Label, UiRect: {}}]}])")
                         ->FindDescendant("Label");
  Playtest::Step(2);
  Playtest::Press({270, 480});
  EXPECT_EQ(label->LocalPosition().y, -6);
  Playtest::Release();
  EXPECT_EQ(label->LocalPosition().y, 0);
}

}  // namespace
}  // namespace Pelorix
