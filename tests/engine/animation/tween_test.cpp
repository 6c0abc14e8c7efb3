/*
 * Runs tweens on a single box and checks where they start, which clock they follow and what their
 * callbacks may do. Each test lets game time pass and then compares the box with the value worked
 * out for that moment.
 */
#include "engine/animation/tween.h"

#include "support/testing.h"

namespace Pelorix {
namespace {

class Tweens : public testing::Test {
 protected:
  Tweens() {
    Playtest::Prepare({});
    box = SceneObject::Create("Box");
  }

  Ref<SceneObject> box;
};

TEST_F(Tweens, DelayedOneStartsFromWhatItFindsAndLandsExactly) {
  Tween::Scale(box, Vec3(3), 0.5f);
  // The start value is read when the delay ends, so the scale falls from 3 and not from 1: half a
  // second later it is about 1.5.
  Tween::Scale(box, Vec3(0.01f), 1).SetDelay(0.5f);
  Playtest::Wait(1);
  EXPECT_NEAR(box->LocalScale().x, 1.5f, 0.15f);
  Playtest::Wait(0.6);
  EXPECT_EQ(box->LocalScale(), Vec3(0.01f));
  EXPECT_FALSE(Tween::IsTweening(box));
}

TEST_F(Tweens, PingPongEndsWhereItBeganAndOnlyRealTimeRunsWhilePaused) {
  int completions = 0;
  GameTime::SetScale(0);
  const Tween paused = Tween::Scale(box, Vec3(2), 0.1f);
  // Two round trips of 0.25 seconds each way take one second, so at 0.75 the box is at the top for
  // the second time.
  Tween::MoveLocal(box, kUp, 0.25f).SetRealTime().SetPingPong(2).OnComplete([&] { ++completions; });
  Playtest::Wait(0.75);
  EXPECT_GT(box->LocalPosition().y, 0.8f);
  Playtest::Wait(1);
  EXPECT_EQ(box->LocalPosition(), Vec3(0));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Tween::Find(paused.Id()).IsRunning());
}

TEST_F(Tweens, CallbacksMayCancelStartAndDestroy) {
  Tween::Number(box, 0, 1, 0.1f).OnComplete([&] {
    // This cancels the sibling due at the same moment, then adds many tweens from within the
    // callback; the first of those to finish destroys the box they all belong to.
    Tween::CancelAll(box);
    for (int i = 0; i < 100; ++i) Tween::Number(box, 0, 1, 0.1f).OnComplete([&] { box->DestroyNow(); });
  });
  Tween::Number(box, 0, 1, 0.1f).OnComplete([] { ADD_FAILURE() << "a cancelled tween completed"; });
  Playtest::Wait(1);
  EXPECT_FALSE(box);
}

TEST_F(Tweens, RotationTakesTheShorterWay) {
  // The way from -20 to 20 degrees passes through 0 at half time; the long way round would be near
  // 180.
  box->SetLocalRotation(FromEuler({0, 0, -20}));
  Tween::RotateLocal(box, {0, 0, 20}, 1);
  Playtest::Wait(0.5);
  EXPECT_LT(AngleBetween(box->LocalRotation(), kNoRotation), 3);
}

}  // namespace
}  // namespace Pelorix
