/*
 * Runs motion components on simulated frames and compares the transforms, offsets or particle
 * counts they leave with figures worked out from their fields. SpawnWith resets the playtest and
 * builds the object under test; Step then advances by frames and Wait by seconds, so that a
 * gradual motion has time to show. Tests that need a further object add it with Spawn, since a
 * second SpawnWith would begin anew.
 */
#include "framework/motion/scale_pulse.h"

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/ui_rect.h"
#include "framework/motion/particle_random_interval.h"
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
  // The pulse swells from one, not from the starting size, and keeps the sign: -(1 + 0.2) = -1.2,
  // where -2 * 1.2 would be -2.4.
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
  // Both start at zero, so a swing that stayed on one side would fail a check below.
  Vec2 least(0), most(0);
  for (int frame = 0; frame < 120; ++frame) {
    Playtest::Step();
    // DeltaAngle turns a heading of 300 into -60, so that the least and most are ordered across
    // zero.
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

float Heading(const Ref<SceneObject>& object) { return ToEuler(object->LocalRotation()).y; }

TEST(Motion, RotatorsTurnByTheFrameWhateverTheTime) {
  const auto world = SpawnWith(R"(children: [
      {name: Top, RotateAroundSelf: {_axis: [0, 1, 0], _speed: 9, _resetToInitRotationOnDisable: true}},
      {name: Moon, position: [0, 0, 2], RotateAroundTarget: {_axis: [0, 1, 0], _speed: 9, _targetToRotateAround: ../Top}}])");
  const auto top = world->Find("Top"), moon = world->Find("Moon");
  // At half speed a rotator that used scaled time would turn 45 degrees, not 9 * 10 = 90.
  GameTime::SetScale(0.5f);
  Playtest::Step(10);
  EXPECT_NEAR(Heading(top), 90, 0.1f);
  EXPECT_NEAR(Heading(moon), 90, 0.1f);
  // A quarter turn about Top, at the origin, carries (0, 0, 2) to (2, 0, 0).
  EXPECT_LT(glm::distance(moon->Position(), Vec3(2, 0, 0)), 0.01f);
  top->SetActive(false);
  EXPECT_EQ(Heading(top), 0);
}

TEST(Motion, ARotatorShakesOnlyWhileItPauses) {
  const auto thing = SpawnWith(R"(RotateAroundSelfWithPauses: {_axis: [0, 1, 0], _speed: 2, _minDelay: 1,
      _maxDelay: 1, _stopTimeMin: 1, _stopTimeMax: 1, _shakeSpeed: 7, _shakeAmountPerAxis: [1, 0, 0]})");
  const struct {
    const char* phase;
    bool spins;
  } phases[] = {{"spin", true}, {"pause", false}, {"next spin", true}};
  for (const auto& [phase, spins] : phases) {
    // Each phase lasts one second, 8 + 15 + 7 = 30 frames; measuring the middle 15 keeps clear of
    // the switches, and 15 * 2 gives 30 degrees.
    Playtest::Step(8);
    const float heading = Heading(thing);
    const Vec3 place = thing->LocalPosition();
    Playtest::Step(15);
    EXPECT_NEAR(Heading(thing) - heading, spins ? 30 : 0, 0.1f) << phase;
    EXPECT_EQ(thing->LocalPosition() == place, spins) << phase;
    Playtest::Step(7);
  }
}

TEST(Motion, ASignStaysUprightAndFacesTheCamera) {
  const auto sign = SpawnWith("LookTowardsCamera: {_offset: [0, 10, 0]}");
  const auto eye = Spawn("[{name: Eye, Camera: {main: true}}]");
  // From the origin the camera lies at 90 and 180 degrees; the offset adds 10, and the camera's
  // height must not tilt the sign.
  for (const auto& [place, heading] : {std::pair(Vec3(5, 8, 0), 100), std::pair(Vec3(0, -3, -5), 190)}) {
    eye->SetPosition(place);
    Playtest::Step();
    EXPECT_LT(AngleBetween(sign->Rotation(), AngleAxis(heading, kUp)), 0.5f);
  }
}

TEST(Motion, ASwayFollowsItsCurveOnOneAxisWhileTheGameIsPaused) {
  const auto hand = SpawnWith(R"(UiRect: {at: [5, 20]},
      AnimateAnchoredPosition: {_speed: 1, _amplitude: 100, _curve: [0, 1], _moveVertically: true})");
  GameTime::SetScale(0);
  Playtest::Wait(1.5);
  // Half the amplitude is added to the starting height, 20 + 100 * 0.5 = 70, though scaled time
  // stands still.
  EXPECT_LT(glm::distance(UiRect::Of(*hand).AnchoredPosition(), Vec2(5, 70)), 6);
}

TEST(Motion, APatternScrollsOnItsOwnMaterialAndNeedsOne) {
  const auto belt = SpawnWith(
      "ModelRenderer: {model: models/items/bobber}, UVScroller: {frameRate: 0.49, direction: [2, 0]}");
  Playtest::Wait(1.2);
  // Two steps of 2 * 0.49 fit into 1.2 seconds, giving 1.96; a steady scroll would give 2.4.
  EXPECT_NEAR(belt->Get<ModelRenderer>()->OwnMaterial()->TextureOffset.x, 1.96f, 1e-4f);
  Spawn("[{name: Bare, UVScroller: {}}]");
  EXPECT_TRUE(Log::Contains("Scroll material not set"));
}

TEST(Motion, RandomPuffsEndWithTheFirstSwitchingOff) {
  const auto chimney = SpawnWith(R"(ParticleEmitter: {playOnEnable: false, life: [60, 60]},
      ParticleRandomInterval: {minWaitTime: 1, maxWaitTime: 1, minParticles: 3, maxParticles: 3, ParticleSystems: [.]})");
  Playtest::Wait(2.5);
  chimney->Get<ParticleRandomInterval>()->SetEnabled(false);
  chimney->Get<ParticleRandomInterval>()->SetEnabled(true);
  Playtest::Wait(2);
  // Two puffs of 3 came before the switch-off; with lives of 60 seconds none has faded, so a
  // restarted cycle would show as more.
  EXPECT_EQ(chimney->Get<ParticleEmitter>()->ParticleCount(), 6);
}

TEST(Motion, ATouchLeavesItsEffectBehindWhenItsTimeIsUp) {
  const auto touch = SpawnWith(
      "position: [1, 2, 3], TouchEffect: {Effect: effects/campfire}, DisableObjectAfter: {_timer: 1, "
      "_destroy: true}");
  Playtest::Wait(0.9);
  EXPECT_TRUE(touch);
  Playtest::Wait(0.2);
  EXPECT_FALSE(touch);
  // The effect is no child of the destroyed touch, or it would have gone with it.
  EXPECT_EQ(Scenes::FindNamed("Fire(Clone)")->Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace Pelorix
