/*
 * Checks that a highlighted item is the one thing on the screen that takes touches, and that a
 * reset puts everything back. The fixture builds a screen of buttons and images with different
 * sorting, and writes each click and each highlight callback into one string, so a single
 * comparison shows both who heard a tap and in which order. The last test builds its own screen to
 * see that scrolling is held during a highlight.
 */
#include "framework/highlight/highlighter.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scroller.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr char kHighlighter[] = "[{name: Highlighter, use: tutorial/highlighter}]";

class HighlighterTest : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Prepare({});
    _first = Spawn(kHighlighter);
    _screen = Spawn(R"([{name: Screen, use: ui/canvas, Canvas: {order: 2}, children: [
        {name: Cast, use: ui/button, UiRect: {at: [0, 400]}},
        {name: Shop, use: ui/button, Canvas: {overrideSorting: true, order: 3}, Raycaster: {}},
        {name: Card, UiRect: {at: [0, -400]}, Image: {}},
        {name: Badge, UiRect: {at: [200, -400]}, Canvas: {overrideSorting: true, order: 5}, Image: {}}]}])");
    // A button adds its own name when clicked, so a name missing from the string means that the
    // tap was blocked.
    for (const auto& button : _screen->GetAllInChildren<Button>()) {
      button->OnClick.SubscribeForever([this, button] { _heard += button->Owner().Name() + " "; });
    }
    Playtest::Step();
  }

  void Highlight(const std::string& name, const std::vector<Ref<SceneObject>>& extras = {}) {
    Highlighter::Instance()->HighlightItem(
        _screen->Find(name), [this] { _heard += "lifted "; }, true, extras);
  }
  // Taps the centre of each direct child in turn, then returns what was heard and clears it for
  // the next round.
  std::string TapEverything() {
    for (const auto& child : _screen->Children()) Playtest::Tap(UiRect::Of(*child).ScreenRect().Center());
    return std::exchange(_heard, "");
  }

  Ref<SceneObject> _first;
  Ref<SceneObject> _screen;
  std::string _heard;
};

TEST_F(HighlighterTest, OnlyTheItemTakesTouchesUntilTheReset) {
  Highlight("Cast");
  // The button's own click comes before the callback. Shop hears nothing, although it has a canvas
  // and a raycaster of its own.
  EXPECT_EQ(TapEverything(), "Cast lifted ");
  Highlighter::ResetHighlight();
  EXPECT_EQ(TapEverything(), "Cast Shop ");
}

TEST_F(HighlighterTest, OneResetUndoesSeveralHighlights) {
  // Counted before any highlight, so that a component left behind after the reset shows up as a
  // difference.
  const size_t components = _screen->GetAllInChildren<Component>().size();
  // The badge is lifted with the card alone, and must get back its own sorting, not the card's.
  for (const char* name : {"Card", "Shop", "Shop"}) {
    // Cast goes along as an extra each time. Extras take no touches, which is why its name is
    // missing from the string below.
    std::vector<Ref<SceneObject>> extras = {_screen->Find("Cast")};
    if (name == std::string("Card")) extras.push_back(_screen->Find("Badge"));
    Highlight(name, extras);
    Playtest::Wait(0.3);
  }
  EXPECT_GT(_screen->Find("Shop")->LocalScale().x, 1);
  // Each of the three highlights kept its callback, even the two on the same item, while the
  // button itself clicked once.
  EXPECT_EQ(TapEverything(), "Shop lifted lifted lifted ");

  Highlighter::ResetHighlight();
  EXPECT_EQ(TapEverything(), "Cast Shop ");
  // Everything added for the highlights has to be gone, and the canvas that Shop had from the
  // start must keep its order of 3.
  EXPECT_EQ(_screen->GetAllInChildren<Component>().size(), components);
  EXPECT_EQ(_screen->Find("Shop")->Get<Canvas>()->SortingOrder(), 3);
  const auto badge = _screen->Find("Badge")->Get<Canvas>();
  EXPECT_TRUE(badge->OverridesSorting());
  EXPECT_EQ(badge->SortingOrder(), 5);
  EXPECT_FALSE(badge->GetCamera());
  for (const auto& child : _screen->Children()) EXPECT_EQ(child->LocalScale(), Vec3(1));
}

TEST_F(HighlighterTest, AHighlightLivesOnAsHighlightersComeAndGo) {
  Highlight("Cast");
  // A second highlighter arrives while the item is lifted; it must not end the highlight, and the
  // static reset must still be able to undo it.
  Spawn(kHighlighter);
  EXPECT_EQ(TapEverything(), "Cast lifted ");
  Highlighter::ResetHighlight();
  EXPECT_EQ(TapEverything(), "Cast Shop ");

  Highlight("Cast");
  // The highlight even outlives the highlighter that is the current instance.
  Highlighter::Instance()->Owner().DestroyNow();
  EXPECT_EQ(TapEverything(), "Cast lifted ");
  _screen->Find("Cast")->DestroyNow();
  // The lifted item no longer exists here. The reset has to get past it and still give the touches
  // back to Shop.
  Highlighter::ResetHighlight();
  EXPECT_EQ(TapEverything(), "Shop ");
}

// A drag or the wheel that begins on the lifted item would otherwise carry it, the one thing that can be
// touched, out of sight.
TEST(Highlighter, HoldsStillWhatScrollsTheItemUntilTheReset) {
  Playtest::Prepare({});
  Spawn(kHighlighter);
  const auto screen = Spawn(R"([{name: Screen, use: ui/canvas, children: [
      {name: Left, UiRect: {anchor: fill, anchorMax: [0.5, 1]}, children: [{name: List, use: ui/scroll_list}]},
      {name: Strip, UiRect: {anchor: fill, anchorMin: [0.5, 0]}, Image: {}, Scroller: {},
       children: [{name: Prize, use: ui/button}]}]}])");
  const auto list = screen->GetInChildren<ScrollView>();
  // Forty rows overfill the list, so that it has somewhere to scroll; otherwise the row would hold
  // still with or without the highlight.
  for (int i = 0; i < 40; ++i) Instantiate(Template("ui/button"), list->Content().Owner());
  const auto strip = screen->Find("Strip")->Get<Scroller>();
  strip->SetItemCount(10);
  Playtest::Step();
  const Ref<SceneObject> row = list->Content().Owner().Child(3);
  int clicks = 0;
  row->Get<Button>()->OnClick.SubscribeForever([&] { ++clicks; });
  const auto centre = [](const Ref<SceneObject>& object) {
    return UiRect::Of(*object).ScreenRect().Center();
  };
  // Tries both ways of scrolling on both items: a drag that goes sideways and up, since the test
  // does not rely on one axis, then the wheel with a finger held down. The wait of a second lets
  // any motion run out before positions are compared.
  const auto push = [&] {
    for (const Ref<SceneObject>& item : {row, screen->Find("Strip/Prize")}) {
      Playtest::Drag(centre(item), centre(item) + Vec2(-150, 200), 0.4);
      Playtest::Press(centre(item));
      InputQueue::Wheel(-3);
      Playtest::Step();
      Playtest::Release();
      Playtest::Wait(1);
    }
  };

  // The row is the item and the prize an extra, so the list and the strip both have to be held,
  // each through a different argument.
  Highlighter::Instance()->HighlightItem(row, [&] { ++clicks; }, false, {screen->Find("Strip/Prize")});
  const Vec2 rowAt = centre(row);
  push();
  EXPECT_EQ(centre(row), rowAt);
  EXPECT_EQ(strip->Position(), 0);
  // The press under the wheel was a tap, heard by the row and by the highlight.
  EXPECT_EQ(clicks, 2);
  // Only touches and the wheel are held back; code can still scroll the strip. It also gives the
  // strip a new position to be moved away from below.
  strip->ScrollTo(2);
  EXPECT_EQ(strip->Position(), 2);

  Highlighter::ResetHighlight();
  push();
  // The same gestures now move both, which proves that they were able to scroll and that only the
  // highlight had stopped them.
  EXPECT_NE(centre(row), rowAt);
  EXPECT_NE(strip->Position(), 2);
}

}  // namespace
}  // namespace Pelorix
