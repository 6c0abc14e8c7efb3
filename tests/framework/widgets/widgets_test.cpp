/*
 * Checks the small widgets on objects spawned from text: bars and counters, particle showers,
 * floating texts, markers that follow a target, and hiders worked by a key. The marker tests share
 * one pattern: a table gives world positions and the expected place or alpha, and the loop moves
 * the targets, steps a frame and compares. Objects live on from one row to the next, so each row
 * sets everything that an earlier one may have changed. The expected places follow from the canvas
 * size, the borders and the camera's height.
 */
#include "engine/render/particle_emitter.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/widgets/fill_bar.h"
#include "framework/widgets/floating_text.h"
#include "framework/widgets/number_animator.h"
#include "framework/widgets/particle_shower.h"
#include "framework/widgets/simple_fill_bar.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// Puts several widgets on one object, all writing to the same label, so that an animation left
// running would show up by overwriting a later value.
class Bars : public testing::Test {
 protected:
  Bars() {
    Playtest::Prepare({});
    bar = Spawn(R"(
- name: Bar
  FillBar: {_currencyText: $Label, _bar: $Fill, _moveToZeroBeforeDecreasing: true}
  SimpleFillBar: {_text: $Label, _filler: $Fill, _fullImage: $Full}
  NumberAnimator: {numberText: $Label}
  children: [{name: Fill, Image: {fill: left}}, {name: Full, Image: {}}, {name: Label, Text: {}}])");
  }

  float Fill() const { return bar->Find("Fill")->Get<Image>()->FillAmount(); }
  bool ShowsFull() const { return bar->Find("Full")->Get<Image>()->IsEnabled(); }
  std::string Label() const { return bar->Find("Label")->Get<Text>()->GetText(); }

  Ref<SceneObject> bar;
};

TEST_F(Bars, AFallingBarRefillsFromZeroAndOnlyTheNewestFillRuns) {
  const auto fillBar = bar->Get<FillBar>();
  fillBar->SetFill(50, 100);
  fillBar->Fill(90, 100);
  // 30 lies below the 50 set before, so the bar drops to zero at once and fills from there within
  // a second: 15 at the half, 30 at the end. Had the fill towards 90 gone on, the label would show
  // it.
  fillBar->Fill(30, 100);
  EXPECT_EQ(Label(), "0 / 100");
  Playtest::Wait(0.5);
  EXPECT_EQ(Label(), "15 / 100");
  Playtest::Wait(1);
  EXPECT_EQ(Label(), "30 / 100");
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
}

TEST_F(Bars, SettingAValueSupersedesTheAnimation) {
  bar->Get<FillBar>()->Fill(30, 100);
  bar->Get<FillBar>()->SetValues(1, "Max");
  // Longer than the one-second fill, so an animation that had survived SetValues would have
  // replaced the text by now.
  Playtest::Wait(2);
  EXPECT_EQ(Label(), "Max");

  bar->Get<NumberAnimator>()->Animate(1000);
  Playtest::Wait(0.5);
  EXPECT_EQ(Label(), "500");
  bar->Get<NumberAnimator>()->SetNumber(7);
  Playtest::Wait(1);
  EXPECT_EQ(Label(), "7");
}

TEST_F(Bars, ATotalOfZeroIsFull) {
  // Nothing out of nothing must not come out as a division by zero; both kinds of bar treat it as
  // complete.
  bar->Get<FillBar>()->SetFill(0, 0);
  EXPECT_EQ(Fill(), 1);
  bar->Get<SimpleFillBar>()->SetFillAmout(0, 0);
  EXPECT_TRUE(ShowsFull());
}

TEST_F(Bars, OneThatIsHiddenMeanwhileStillEndsOnItsValue) {
  bar->Get<SimpleFillBar>()->SetFillAmout(3, 10);
  // Hidden before a single frame has passed, so the animation gets no chance to run, yet the final
  // fill and label must be in place.
  bar->SetActive(false);
  Playtest::Wait(0.5);
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
  EXPECT_EQ(Label(), "3 / 10");
  EXPECT_FALSE(ShowsFull());
}

TEST(Widgets, EachBurstOfAShowerHasOneExtraParticle) {
  Playtest::Prepare({});
  const auto shower =
      Spawn("[{name: Coins, ParticleEmitter: {life: 9}, ParticleShower: {}}]")->Get<ParticleShower>();
  shower->EmitParticles(Vec3(0), 100, 0.5f);
  Playtest::Wait(2);
  // 100 for half a second makes 50 particles, and five bursts add one each. The life of 9 outlasts
  // the wait, so none has gone yet.
  EXPECT_EQ(shower->GetParticleSystem()->ParticleCount(), 55);
}

TEST(Widgets, AFloatingTextSwellsAndThenGoes) {
  Playtest::Prepare({});
  const auto floating =
      Spawn("[{name: Plus, FloatingText: {_text: ./Label}, children: [{name: Label, Text: {}}]}]");
  floating->Get<FloatingText>()->AnimateText(Vec3(0), kUp, 0, 1, 2, 1);
  Playtest::Wait(0.5);
  // Halfway through its second the label has reached twice its size; after 1.1 seconds the object
  // is destroyed and the reference reads as empty.
  EXPECT_NEAR(floating->Child(0)->LocalScale().x, 2, 0.1f);
  Playtest::Wait(0.6);
  EXPECT_FALSE(floating);
}

TEST(Widgets, AFollowerKeepsToTheBordersOfATallScreenAndPointsTheWay) {
  Playtest::Prepare({.size = "540x1200"});
  const auto canvas = Spawn(R"(
- name: Hud
  Canvas: {}
  children:
    - name: Marker
      UiRect: {}
      CanvasGroup: {}
      UIFollower: {_target: /Market, _canvas: /Hud, _worldCamera: /Eye, _allowOffScreen: false,
                   _hideWhenOnScreen: true, _screenBorder: [100, 40, 0, 0], _useDirectionPointers: true,
                   _pointerObjects: [./Arrow], _pointerRotationUp: [0, 0, 90], _pointerRotationLeft: [0, 0, 180]}
      children: [{name: Arrow}]
- {name: Eye, Camera: {orthographic: true, orthographicSize: 12}}
- {name: Market})");
  const auto marker = canvas->Child(0);
  const auto market = Scenes::FindNamed("Market");
  // The camera shows 24 units of height on a canvas 2400 high, so a unit is 100. The border keeps
  // x to 540 - 40 = 500 and y to 1200 - 100 = 1100. A target at 11.5 is still inside the view but
  // within the border, so the marker is held at 1100 and shown. The arrow has no rotation of its
  // own for the right and stays at 0 there.
  const struct {
    Vec2 target, shownAt;
    float alpha, arrowDegrees;
  } cases[] = {{{1, 2}, {100, 200}, 0, 0},
               {{30, 0}, {500, 0}, 1, 0},
               {{-1, 11.5f}, {-100, 1100}, 1, 180},
               {{0, 30}, {0, 1100}, 1, 90}};
  for (const auto& expected : cases) {
    market->SetPosition(Vec3(expected.target, 10));
    Playtest::Step();
    EXPECT_LT(glm::distance(Vec2(marker->LocalPosition()), expected.shownAt), 0.1f);
    EXPECT_EQ(marker->Get<CanvasGroup>()->Alpha(), expected.alpha);
    EXPECT_LT(AngleBetween(marker->Child(0)->LocalRotation(), AngleAxis(expected.arrowDegrees, kForward)),
              0.5f);
  }
}

TEST(Widgets, FollowersWithAFootprintMakeRoomByRankAndThenByDistance) {
  Playtest::Prepare({});
  // The boxes are 200 units wide, and a unit of the world is 80 of the screen.
  Spawn(R"(
- name: Hud
  Canvas: {}
  children:
    - name: Chief
      UiRect: {}
      CanvasGroup: {}
      UIFollower: {_target: /ForChief, _canvas: /Hud, _worldCamera: /Eye, _footprint: [./Box], _rank: 1}
      children: [{name: Box, UiRect: {size: [200, 60]}, Image: {}}]
    - name: Under
      UiRect: {}
      CanvasGroup: {}
      UIFollower: {_target: /ForUnder, _canvas: /Hud, _worldCamera: /Eye, _footprint: [./Box]}
      children: [{name: Box, UiRect: {size: [200, 60]}, Image: {}}]
    - name: Beside
      UiRect: {}
      CanvasGroup: {}
      UIFollower: {_target: /ForBeside, _canvas: /Hud, _worldCamera: /Eye, _footprint: [./Box]}
      children: [{name: Box, UiRect: {size: [200, 60]}, Image: {}}]
    - name: Plain
      UiRect: {}
      CanvasGroup: {}
      UIFollower: {_target: /ForUnder, _canvas: /Hud, _worldCamera: /Eye}
      children: [{name: Box, UiRect: {size: [200, 60]}, Image: {}}]
- {name: Eye, Camera: {orthographic: true, orthographicSize: 12}}
- {name: ForChief}
- {name: ForUnder}
- {name: ForBeside})");
  // A box is 2.5 units of the world wide. Neighbours 1.5 apart therefore overlap, while Chief at
  // -1.5 and Beside at 1.5 are 3 apart and do not. In the other rows Chief stands 6 units off, out
  // of the contest, and the distance from the camera decides.
  const struct {
    Vec3 chief, under, beside;
    float chiefAlpha, underAlpha, besideAlpha;
  } cases[] = {
      // The lower rank gives way, nearer though it is; then the one beside it is in nobody's way.
      {{-1.5f, 0, 20}, {0, 0, 10}, {1.5f, 0, 10}, 1, 0, 1},
      // Of one rank, the farther gives way.
      {{-6, 0, 10}, {0, 0, 10}, {1.5f, 0, 20}, 1, 1, 0},
      {{-6, 0, 10}, {0, 0, 20}, {1.5f, 0, 10}, 1, 0, 1},
  };
  const auto alpha = [](const char* name) { return Scenes::FindNamed(name)->Get<CanvasGroup>()->Alpha(); };
  for (const auto& expected : cases) {
    Scenes::FindNamed("ForChief")->SetPosition(expected.chief);
    Scenes::FindNamed("ForUnder")->SetPosition(expected.under);
    Scenes::FindNamed("ForBeside")->SetPosition(expected.beside);
    Playtest::Step();
    EXPECT_EQ(alpha("Chief"), expected.chiefAlpha);
    EXPECT_EQ(alpha("Under"), expected.underAlpha);
    EXPECT_EQ(alpha("Beside"), expected.besideAlpha);
    // Plain follows the same target as Under, so this also shows that Under is not pushed out by a
    // marker that has no footprint.
    EXPECT_EQ(alpha("Plain"), 1) << "one without a footprint takes no part";
  }
}

// One that keeps whole slides in from a side while its target is on the screen, and hides under what it keeps
// clear of while that is shown.
TEST(Widgets, AFollowerThatKeepsWholeSlidesInFromASideAndHidesOnlyUnderItsCovers) {
  Playtest::Prepare({});
  // The marker is 200 units wide, and a unit of the world is 80 of the screen; the bar covers the top 300.
  Spawn(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Bar, UiRect: {anchor: top, pivot: [0.5, 1], size: [1080, 300]}}
    - name: Marker
      UiRect: {size: [200, 60]}
      CanvasGroup: {}
      UIFollower: {_target: /Target, _canvas: /Hud, _worldCamera: /Eye, _hideWhenOffScreen: true, _keepWhole: true,
                   _screenBorder: [0, 200, 0, 200], _footprint: [.], _keptClearOf: [../Bar]}
- {name: Eye, Camera: {orthographic: true, orthographicSize: 12}}
- {name: Target})");
  const Ref<SceneObject> marker = Scenes::FindNamed("Marker");
  // Half the canvas is 540; less the border of 200 and half the marker, 100, this leaves 240 as
  // the farthest x. A target at 6 units is at 480, still on the screen, while 7 units is 560 and
  // off it. The bar reaches down to 960 - 300 = 660: a marker at 600 ends at 630 and stays clear,
  // one at 800 lies under it.
  const struct {
    Vec2 target;
    bool barShown;
    float shownAtX, alpha;
  } cases[] = {
      {{0, 0}, true, 0, 1},
      // Near the right edge it slides in to keep clear of the border...
      {{6, 0}, true, 240, 1},
      {{-6, 0}, true, -240, 1},
      // ...and only a target off the screen hides it there.
      {{7, 0}, true, 240, 0},
      {{0, 10}, true, 0, 0},
      {{0, 7.5f}, true, 0, 1},
      {{0, 10}, false, 0, 1},
  };
  for (const auto& expected : cases) {
    Scenes::FindNamed("Target")->SetPosition(Vec3(expected.target, 10));
    Scenes::FindNamed("Bar")->SetActive(expected.barShown);
    Playtest::Step();
    EXPECT_NEAR(marker->LocalPosition().x, expected.shownAtX, 0.1f)
        << expected.target.x << ", " << expected.target.y;
    EXPECT_EQ(marker->Get<CanvasGroup>()->Alpha(), expected.alpha)
        << expected.target.x << ", " << expected.target.y;
  }
}

TEST(Widgets, FollowersLeaveASignClearGoingRoundItOrGivingWay) {
  Playtest::Prepare({});
  // The sign is 400 by 100 units in the middle, and a unit of the world is 80 of the screen. The pointer
  // keeps 40 units above the middle at the most. The words below, of a lower rank than the pointer, are kept
  // clear only by the tag.
  Spawn(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Sign, UiRect: {size: [400, 100]}, MarkerFreeArea: {}}
    - {name: Words, UiRect: {at: [0, -300], size: [400, 100]}, CanvasGroup: {}, MarkerFreeArea: {_rank: 1}}
    - name: Pointer
      UiRect: {}
      CanvasGroup: {}
      UIFollower: {_target: /ForPointer, _canvas: /Hud, _worldCamera: /Eye, _footprint: [./Box], _rank: 5,
                   _movesAside: true, _allowOffScreen: false, _screenBorder: [920, 0, 0, 0]}
      children: [{name: Box, UiRect: {size: [200, 60]}, Image: {}}]
    - name: Tag
      UiRect: {}
      CanvasGroup: {}
      UIFollower: {_target: /ForTag, _canvas: /Hud, _worldCamera: /Eye, _footprint: [./Box]}
      children: [{name: Box, UiRect: {size: [200, 60]}, Image: {}}]
- {name: Eye, Camera: {orthographic: true, orthographicSize: 12}}
- {name: ForPointer}
- {name: ForTag})");
  const Ref<SceneObject> sign = Scenes::FindNamed("Sign");
  const Ref<SceneObject> pointer = Scenes::FindNamed("Pointer");
  // Measures the box and not the marker, whose own rectangle is not what the footprint uses; the
  // result is in the same screen space as the sign's rectangle.
  const auto pixels = [](const char* name) {
    return UiRect::Of(*Scenes::FindNamed(name)->Find("Box")).ScreenRect();
  };
  const auto alpha = [](const char* name) { return Scenes::FindNamed(name)->Get<CanvasGroup>()->Alpha(); };
  // Going below the sign takes at least 50 + 30 = 80 units, half of each height, and going past
  // its end 200 + 100 = 300; the expected -90 and -310 lie just beyond. Going above would need 80
  // as well, more than the 40 allowed, so the third row ends below. The tag does not move aside,
  // so it can only disappear. Over the words, pointer and tag are 320 apart and their boxes 200
  // wide, so it is the words that hide the tag.
  const struct {
    const char* what;
    Vec2 pointer;
    Vec2 tag;
    bool signShown;
    // Where the pointer goes, to the nearest ten units.
    Vec2 pointerAt;
    float tagAlpha;
    // Rows that leave this out get visible words, and the loop sets the alpha every time, so a
    // faded state does not leak into another row.
    float wordsAlpha = 1;
  } cases[] = {
      {"over the sign's bottom: below it", {0, -0.25f}, {0, -6}, true, {0, -90}, 1},
      {"over its left end: past that end", {-3, 0}, {0, -6}, true, {-310, 0}, 1},
      {"where the nearest way is past its border: another", {0, 3}, {0, -6}, true, {0, -90}, 1},
      {"the tag over the sign gives way", {0, -6}, {1, 0}, true, {0, -480}, 0},
      {"a sign put away leaves them be", {-3, 0}, {1, 0}, false, {-240, 0}, 1},
      {"over the words the tag gives way, the pointer stays",
       {-2, -3.75f},
       {2, -3.75f},
       false,
       {-160, -300},
       0},
      {"words faded out leave the tag be", {-2, -3.75f}, {2, -3.75f}, false, {-160, -300}, 1, 0},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.what);
    sign->SetActive(expected.signShown);
    Scenes::FindNamed("Words")->Get<CanvasGroup>()->SetAlpha(expected.wordsAlpha);
    Scenes::FindNamed("ForPointer")->SetPosition(Vec3(expected.pointer, 10));
    Scenes::FindNamed("ForTag")->SetPosition(Vec3(expected.tag, 10));
    Playtest::Step();
    EXPECT_LT(glm::distance(Vec2(pointer->LocalPosition()), expected.pointerAt), 10);
    EXPECT_EQ(alpha("Pointer"), 1);
    EXPECT_EQ(alpha("Tag"), expected.tagAlpha);
    // A hidden sign claims no room: in the row that puts it away, the pointer at -240 lies across
    // its left end on purpose.
    if (expected.signShown) EXPECT_FALSE(Overlap(pixels("Pointer"), UiRect::Of(*sign).ScreenRect()));
  }
}

TEST(Widgets, PlainFollowersKeepToATargetAndToACorner) {
  Playtest::Prepare({});
  const auto screen = Spawn(R"([{name: Screen, Canvas: {}, children: [
      {name: Box, UiRect: {size: [200, 100]}, ScreenPointFollower: {target: ., thisFollows: ../Pin}},
      {name: Pin, UiRect: {}}, {name: Tag, UiRect: {}, UIFollowTarget: {_target: ../Pin, _offset: [0, 7, 0]}}]}])");
  Playtest::Step();
  // Moved after a first frame, so the followers have to keep up and not merely start in the right
  // place.
  UiRect::Of(*screen->Find("Box")).SetAnchoredPosition({30, 0});
  Playtest::Step();
  // The pin keeps to the lower left corner of the box: 30 - 100 = -70 across and 0 - 50 = -50 up.
  // The tag then stands 7 world units above the pin.
  EXPECT_LT(glm::distance(screen->Find("Pin")->LocalPosition(), Vec3(-70, -50, 0)), 0.01f);
  EXPECT_LT(glm::distance(screen->Find("Tag")->Position(), screen->Find("Pin")->Position() + kUp * 7.0f),
            0.01f);
}

TEST(Widgets, HidersTakeALayerWithEachKeyPressUntilTheFirstTouch) {
  Playtest::Prepare({});
  const auto hud = Spawn(R"([{name: Hud, children: [{name: Bar}, {name: Stick},
      {name: First, UIHider: {_layer: 1, _objectsToHide: [../Bar]}},
      {name: Second, UIHider: {_layer: 2, _objectsToHide: [../Stick]}}]}])");
  const auto shownAfterPress = [&] {
    // The key is released within the same call, so that the next call counts as a new press.
    Playtest::Run("wait 0.1; key U down; wait 0.1; key U up");
    return std::pair(hud->Find("Bar")->IsActiveSelf(), hud->Find("Stick")->IsActiveSelf());
  };
  // The first press hides layer 1, the second layer 2 as well, and the third brings both back.
  EXPECT_EQ(shownAfterPress(), std::pair(false, true));
  EXPECT_EQ(shownAfterPress(), std::pair(false, false));
  EXPECT_EQ(shownAfterPress(), std::pair(true, true));
  Playtest::Tap({10, 10});
  // From this state a press would otherwise hide the bar again; after a touch the hiders no longer
  // answer the key.
  EXPECT_EQ(shownAfterPress(), std::pair(true, true));
}

}  // namespace
}  // namespace Pelorix
