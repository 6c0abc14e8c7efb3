/*
 * Sends taps, drags and presses at a small screen and checks who hears of them and in what order.
 * The fixture's listeners append words to one string, _heard, and a test compares that string with
 * the expected sequence. Since the string only grows until it is exchanged for an empty one, a
 * test that goes on to a second gesture has to clear it first. The later tests turn to UiInspector
 * and scripted taps, which must agree with real touches about what is covered or out of sight.
 */
#include "engine/ui/pointer_input.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

const Vec2 kCenter(270, 480);

// A button in a clipped list; the button's right half lies outside the list.
class Pointers : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Prepare({});
    _root = Spawn(R"([{name: C, Canvas: {}, Raycaster: {}, children: [
        {name: List, UiRect: {size: [200, 800]}, Image: {}, RectClip: {}, PointerTrigger: {}, CanvasGroup: {}, children: [
            {name: Buy, UiRect: {at: [100, 0], size: [400, 200]}, Button: {}, PointerTrigger: {}, children: [
                {name: Face, Image: {}},
                {name: Label, Text: {text: "<b>Buy now</b>"}}]}]},
        {name: Cover, active: false, Canvas: {overrideSorting: true, order: 8}, Raycaster: {}, Image: {}}]}])");
    _buy = _root->Find("List/Buy");
    _buy->Get<Button>()->OnClick.SubscribeForever([this] { _heard += "click "; });
    Playtest::Step();
  }

  void Hear(Event<PointerEvent>& event, const char* word) {
    event.SubscribeForever([this, word] { _heard += std::string(word) + " "; });
  }

  // True only if the tap produced exactly one click and no other word, so a test that also uses
  // Hear cannot rely on it. It empties _heard either way, which lets calls follow one another.
  bool Clicks(Vec2 place) {
    Playtest::Tap(place);
    return std::exchange(_heard, "") == "click ";
  }

  Ref<SceneObject> _root;
  Ref<SceneObject> _buy;
  std::string _heard;
};

TEST_F(Pointers, FollowDrawOrderClippingAndLiftedCanvases) {
  // The list reaches 100 units to each side of the centre. At two units to a pixel this point is
  // 200 units out, beyond the list but within the button.
  const Vec2 clipped = kCenter + Vec2(100, 0);
  EXPECT_TRUE(Clicks(kCenter));
  EXPECT_FALSE(Clicks(clipped));
  _root->Find("Cover")->SetActive(true);
  EXPECT_FALSE(Clicks(kCenter));

  const auto lifted = _buy->Add<Canvas>();
  lifted->SetOverrideSorting(true);
  // Above the cover's order of 8. With its own sorting the button also escapes the list's
  // clipping, which is why the clipped point is clickable below.
  lifted->SetSortingOrder(10);
  EXPECT_FALSE(Clicks(kCenter)) << "it has no raycaster";
  _buy->Add<Raycaster>();
  // A zero scale in depth leaves the full transform without an inverse, and the flat button must
  // be hit all the same.
  _buy->SetLocalScale({1, 1, 0});
  EXPECT_TRUE(Clicks(clipped));
  lifted->SetEnabled(false);
  EXPECT_FALSE(Clicks(kCenter));
  // The raycaster stays behind on the button without a canvas of its own, and the button has to
  // answer through its parent canvas again.
  lifted->DestroyComponentNow();
  _root->Find("Cover")->Get<Canvas>()->SetEnabled(false);
  EXPECT_TRUE(Clicks(kCenter));
}

TEST_F(Pointers, ClickOnlyWhatIsInteractableAndStillUnderTheFinger) {
  const auto group = _root->GetInChildren<CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(Clicks(kCenter));
  group->SetInteractable(true);
  // The button reaches 100 units up from the centre, and 150 pixels are 300 units, so the finger
  // lifts well outside it.
  Playtest::Drag(kCenter, kCenter + Vec2(0, 150));
  Playtest::Press(kCenter);
  InputQueue::CancelAll();
  Playtest::Step();
  EXPECT_EQ(_heard, "");
  EXPECT_FALSE(_buy->Get<Button>()->IsHeld());
}

TEST_F(Pointers, AnAncestorsDragCancelsTheClick) {
  const auto list = _root->Find("List")->Get<PointerTrigger>();
  Hear(_buy->Get<PointerTrigger>()->Up, "up");
  Hear(list->BeginDrag, "begin");
  Hear(list->EndDrag, "end");
  // 30 pixels are 60 units, so the finger never leaves the button and only the list's drag can
  // have taken the click away. Nothing listens for drags on the button's own trigger here; where
  // something does, as in the next test, the click survives.
  Playtest::Drag(kCenter, kCenter + Vec2(0, 30));
  EXPECT_EQ(std::exchange(_heard, ""), "begin up end ");
  // Three pixels are too few to begin a drag, so this still counts as a tap.
  Playtest::Drag(kCenter, kCenter + Vec2(0, 3));
  EXPECT_EQ(_heard, "up click ");
}

TEST_F(Pointers, ReleaseComesInOrderAndReachesWhatWasHiddenMeanwhile) {
  const auto trigger = _buy->Get<PointerTrigger>();
  Hear(trigger->Enter, "enter");
  Hear(trigger->Up, "up");
  Hear(trigger->EndDrag, "end");
  Hear(trigger->Exit, "exit");
  Playtest::Drag(kCenter, kCenter + Vec2(0, 30));
  EXPECT_EQ(std::exchange(_heard, ""), "enter up click end exit ");

  Playtest::Press(kCenter);
  // Hiding the face takes the finger off the button, so Exit comes before the release. Up still
  // goes to the object that was pressed, but no click follows.
  _buy->Find("Face")->SetActive(false);
  Playtest::Release();
  EXPECT_EQ(_heard, "enter exit up ");
}

TEST_F(Pointers, AHandlerMayDestroyTheScreen) {
  // Up is raised before the click, so the button is already gone when its click would be due.
  _buy->Get<PointerTrigger>()->Up.SubscribeForever([this] { _root->DestroyNow(); });
  EXPECT_FALSE(Clicks(kCenter));
}

TEST_F(Pointers, ScriptsTapByLabelOrNameAndHitWhatCovers) {
  Playtest::Run("until text Buy now; tap Buy now; tap List/Buy");
  EXPECT_EQ(std::exchange(_heard, ""), "click click ");
  EXPECT_THROW(Playtest::Run("tap Cover"), PlaytestFailure);
  _root->Find("Cover")->SetActive(true);
  Playtest::Run("tap Buy now; monkey 20");
  EXPECT_EQ(_heard, "");
  for (const UiElement& element : UiInspector::Elements()) EXPECT_TRUE(element.covered);
}

// A speech bubble over the button, on a canvas that takes no touches, and a hand that points at it.
TEST_F(Pointers, ABalloonThatLetsTouchesThroughStillHidesWhatItLiesOn) {
  const Ref<SceneObject> guide =
      Spawn(R"([{name: Guide, Canvas: {overrideSorting: true, order: 9}, children: [
      {name: Hand, UiRect: {size: [120, 120]}, Image: {blocksTouches: false}},
      {name: Balloon, active: false, UiRect: {size: [300, 300]}, Image: {blocksTouches: false}, children: [
          {name: Words, UiRect: {anchor: top, size: [300, 60]}, Text: {text: "Tap it!"}}]}]}])");
  Playtest::Step();
  const auto coveredOnes = [] {
    std::vector<std::string> paths;
    for (const UiElement& element : UiInspector::Elements())
      if (element.covered) paths.push_back(element.object->Path());
    return paths;
  };
  EXPECT_THAT(coveredOnes(), testing::IsEmpty()) << "a bare hand hides nothing";

  guide->Find("Balloon")->SetActive(true);
  Playtest::Step();
  // The balloon counts as a cover because it holds text. The hand has none, and emptying the words
  // below uncovers the button again.
  EXPECT_THAT(coveredOnes(), testing::UnorderedElementsAre("C/List/Buy", "C/List/Buy/Label"));
  EXPECT_TRUE(Clicks(kCenter)) << "the touch goes through";
  EXPECT_TRUE(UiInspector::ShowsText("Tap it!"));

  guide->Find("Balloon/Words")->Get<Text>()->SetText("");
  Playtest::Step();
  EXPECT_THAT(coveredOnes(), testing::IsEmpty()) << "an empty one is a decoration";
}

// As of a page that lies beside the screen, with a rounding error for its edge.
TEST_F(Pointers, AnEdgeUnderAPixelWideIsOutOfSight) {
  // The button's left edge comes to 299.6 - 200 = 99.6 while the list ends at 100, so a strip of
  // 0.4 units remains inside.
  _buy->Get<UiRect>()->SetAnchoredPosition({299.6f, 0});
  Playtest::Step();
  for (const UiElement& element : UiInspector::Elements())
    EXPECT_FALSE(element.object->Path().starts_with("C/List/Buy")) << element.object->Path();
  EXPECT_THROW(Playtest::Run("tap Buy now"), PlaytestFailure);
}

}  // namespace
}  // namespace Pelorix
