#include "framework/highlight/highlighter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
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
    for (const auto& button : _screen->GetAllInChildren<Button>()) {
      button->OnClick.SubscribeForever([this, button] { _heard += button->Owner().Name() + " "; });
    }
    Playtest::Step();
  }

  void Highlight(const std::string& name, const std::vector<Ref<SceneObject>>& extras = {}) {
    Highlighter::Instance()->HighlightItem(
        _screen->Find(name), [this] { _heard += "lifted "; }, true, extras);
  }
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
  EXPECT_EQ(TapEverything(), "Cast lifted ");
  Highlighter::ResetHighlight();
  EXPECT_EQ(TapEverything(), "Cast Shop ");
}

TEST_F(HighlighterTest, OneResetUndoesSeveralHighlights) {
  const size_t components = _screen->GetAllInChildren<Component>().size();
  // The badge is lifted with the card alone, and must get back its own sorting, not the card's.
  for (const char* name : {"Card", "Shop", "Shop"}) {
    std::vector<Ref<SceneObject>> extras = {_screen->Find("Cast")};
    if (name == std::string("Card")) extras.push_back(_screen->Find("Badge"));
    Highlight(name, extras);
    Playtest::Wait(0.3);
  }
  EXPECT_GT(_screen->Find("Shop")->LocalScale().x, 1);
  EXPECT_EQ(TapEverything(), "Shop lifted lifted lifted ");

  Highlighter::ResetHighlight();
  EXPECT_EQ(TapEverything(), "Cast Shop ");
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
  Spawn(kHighlighter);
  EXPECT_EQ(TapEverything(), "Cast lifted ");
  Highlighter::ResetHighlight();
  EXPECT_EQ(TapEverything(), "Cast Shop ");

  Highlight("Cast");
  Highlighter::Instance()->Owner().DestroyNow();
  EXPECT_EQ(TapEverything(), "Cast lifted ");
  _screen->Find("Cast")->DestroyNow();
  Highlighter::ResetHighlight();
  EXPECT_EQ(TapEverything(), "Shop ");
}

}  // namespace
}  // namespace Pelorix
