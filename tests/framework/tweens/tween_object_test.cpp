/*
 * Plays the animations of one banner and checks them against the clock: first placement,
 * completion callbacks, chaining and switching off. The waits within a test add up, and the checks
 * fall shortly before and after the moments at which an animation should end.
 */
#include "framework/tweens/tween_object.h"

#include "engine/ui/canvas_group.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using Tag = TweenAnimation::TYPE;

// The settings continue the TweenObject entry, so their further lines need an indent of four
// spaces; the first gets its indent from the text before it. SCALE_UP ends after 0.5 + 0.5 = 1
// second, and PULSE with its follower after 0.5 + 0.5 + 1 = 2 seconds.
Ref<TweenObject> SpawnBanner(const std::string& settings = "") {
  Playtest::Prepare({});
  return Spawn(R"(
- name: Banner
  CanvasGroup: {}
  TweenObject:
    _animations:
      - {_type: SCALE_UP, _scale: LOCAL, ScaleLocalTo: 2, _position: LOCAL_OFFSET_FROM,
         PositionLocalOffsetFrom: [0, 50, 0], Delay: 0.5, Duration: 0.5}
      - {_type: SCALE_DOWN, _scale: LOCAL_TO, ScaleLocalToValue: 0, Duration: 1}
      - {_type: PULSE, _scale: LOCAL_X_TO, ScaleLocalXTo: 3, Duration: 0.5, OnCompleteAnimation: SCALE_DOWN,
         OnCompleteAnimationDelay: 0.5}
    )" + settings)
      ->Get<TweenObject>();
}

TEST(TweenObject, JumpsAtOnceShowsAfterTheDelayAndIgnoresRequestsMeanwhile) {
  const auto banner = SpawnBanner("_canvasGroup: .\n    _canvasGroupAlphaDuringAnimation: 1");
  banner->Animate(Tag::SCALE_UP);
  banner->Animate(Tag::SCALE_DOWN);
  // Still within the delay: the offset is applied but the banner is invisible. At 1.2 seconds a
  // scale of 2 shows that the SCALE_DOWN request was dropped, not queued.
  Playtest::Wait(0.4);
  EXPECT_EQ(banner->Owner().LocalPosition().y, 50);
  EXPECT_EQ(banner->GetCanvasGroup()->Alpha(), 0);
  Playtest::Wait(0.8);
  EXPECT_EQ(banner->Owner().LocalPosition().y, 0);
  EXPECT_EQ(banner->Owner().LocalScale(), Vec3(2));
  EXPECT_EQ(banner->GetCanvasGroup()->Alpha(), 1);
  EXPECT_FALSE(banner->Animating());
}

TEST(TweenObject, AnAnimationStartedByTheCallbackRunsItsFullLength) {
  const auto banner = SpawnBanner();
  int completions = 0;
  banner->OnCompleteAction = [&](TweenObject& self) {
    // Replaces the callback from inside itself, so that the end of the second animation is counted
    // and does not start a third.
    self.OnCompleteAction = [&](TweenObject&) { ++completions; };
    self.Animate(Tag::SCALE_DOWN);
  };
  banner->Animate(Tag::SCALE_UP);
  // SCALE_DOWN runs from 1 to 2 seconds, so it must still be going at 1.8 and be done at 2.3.
  Playtest::Wait(1.8);
  EXPECT_TRUE(banner->Animating());
  EXPECT_EQ(completions, 0);
  Playtest::Wait(0.5);
  EXPECT_EQ(completions, 1);
}

TEST(TweenObject, AChainCompletesOnceAndThenSwitchesOffRestored) {
  const auto banner = SpawnBanner("_disableObjectOnAnimationComplete: true\n    _disableDelay: 0.5");
  int completions = 0;
  banner->OnCompleteAction = [&](TweenObject&) { ++completions; };
  banner->Animate(Tag::PULSE);
  // The end of PULSE itself, at 0.5 seconds, must not count; the chain completes at 2. The object
  // goes off half a second later, with its scale back at 1 although SCALE_DOWN ended on 0.
  Playtest::Wait(1.8);
  EXPECT_EQ(completions, 0);
  Playtest::Wait(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(banner->Owner().IsActiveSelf());
  Playtest::Wait(0.5);
  EXPECT_FALSE(banner->Owner().IsActiveSelf());
  EXPECT_EQ(banner->Owner().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Pelorix
