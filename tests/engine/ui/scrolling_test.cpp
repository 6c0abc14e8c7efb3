/*
 * Drives scroll views, snapping pages and a recycling list with simulated fingers and checks where
 * the content comes to rest. Finger movements are given in screen pixels and scroll offsets in UI
 * units, so expected distances are twice the drag. DragSlowly isolates plain following from
 * coasting, while Playtest::Drag with a short duration acts as a flick. Most checks wait first,
 * because springs, snapping and coasting need game time to settle.
 */
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/scroll_view.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// On the default screen a pixel is two UI units.
const Vec2 kMiddle(270, 480);

// Drags, and rests before lifting the finger so that nothing coasts.
void DragSlowly(Vec2 by, bool release = true) {
  // The direction comes from normalizing by, so it must not be zero. The first 15 pixels only get
  // scrolling started and are not part of the distance: a drag of 200 moves the content by 400
  // units, not 430. With release false the finger stays down and the caller has to lift it.
  Playtest::Press(kMiddle);
  // Scrolling begins where the finger has clearly moved.
  const Vec2 start = kMiddle + Normalized(by) * 15.0f;
  Playtest::Move(start);
  Playtest::Move(start + by);
  Playtest::Wait(1);
  if (release) Playtest::Release();
}

class ScrollViewTest : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Prepare({});
    _view = Spawn("[{name: Screen, use: ui/canvas, children: [{name: List, use: ui/scroll_list}]}]")
                ->GetInChildren<ScrollView>();
    for (int i = 0; i < 60; ++i) {
      Instantiate(Template("ui/button"), _view->Content().Owner())
          ->Get<Button>()
          ->OnClick.SubscribeForever([this] { ++_clicks; });
    }
    Playtest::Step();
  }

  float Scrolled() const { return _view->Content().AnchoredPosition().y; }

  Ref<ScrollView> _view;
  int _clicks = 0;
};

TEST_F(ScrollViewTest, FollowsTheFingerWithoutClickingARow) {
  DragSlowly({0, 200});
  Playtest::Wait(1);
  EXPECT_NEAR(Scrolled(), 400, 1);
  EXPECT_EQ(_clicks, 0);
  Playtest::Tap(kMiddle);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ScrollViewTest, CoastsUntilAFingerStopsIt) {
  Playtest::Drag(kMiddle, kMiddle + Vec2(0, 300), 0.2);
  const float released = Scrolled();
  Playtest::Wait(0.3);
  EXPECT_GT(Scrolled(), released + 300);
  Playtest::Press(kMiddle);
  const float caught = Scrolled();
  Playtest::Wait(0.3);
  EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, SpringsBackFromItsEnds) {
  DragSlowly({0, -300}, false);
  // The finger went 600 units past the start, but beyond an end the content follows only in part.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
  Playtest::Release();
  Playtest::Wait(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  // A positive velocity runs towards the end of the list, where the vertical normalized position
  // is 0. This one is large enough to overshoot it.
  _view->SetVelocity({0, 40000});
  Playtest::Wait(3);
  EXPECT_NEAR(_view->NormalizedPosition(UiAxis::Vertical), 0, 1e-4);

  // With no rows left the content is shorter than the view, and the old offset has to return to
  // the start.
  _view->Content().Owner().DestroyChildren();
  Playtest::Wait(2);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, GoesWhereCodeOrTheWheelSendsIt) {
  const auto last = Instantiate(Template("ui/button"), _view->Content().Owner());
  // No step separates this from adding the button, so the call itself must take the new row into
  // account.
  _view->SetNormalizedPosition(UiAxis::Vertical, 0);
  EXPECT_NEAR(UiRect::Of(*last).ScreenRect().min.y, 8, 0.1);

  const UiRect& row = UiRect::Of(*_view->Content().Owner().Child(30));
  _view->CenterOn(row);
  EXPECT_NEAR(row.ScreenRect().Center().y, kMiddle.y, 0.1);

  // The tap leaves the pointer's last position over the list before the wheel turns.
  Playtest::Tap(kMiddle);
  InputQueue::Wheel(1);
  Playtest::Step();
  EXPECT_LT(row.ScreenRect().Center().y, kMiddle.y - 10);
}

TEST(ScrollSnap, RestsOnAPage) {
  Playtest::Prepare({});
  const auto snap = Spawn(R"([{name: Screen, use: ui/canvas, children: [
      {name: Pager, Image: {}, ScrollView: {content: ./Pages}, ScrollSnap: {startingPage: 1}, children: [
        {name: Pages, UiRect: {anchor: left}, ListLayout: {axis: horizontal}, ContentFit: {width: true}, children: [
          {name: A, UiRect: &page {size: [1080, 100]}}, {name: B, UiRect: *page}, {name: C, UiRect: *page}]}]}]}])")
                        ->GetInChildren<ScrollSnap>();
  auto expectPage = [&](int page) {
    Playtest::Wait(1);
    EXPECT_EQ(snap->CurrentPage(), page);
    // A page is 1080 units wide, the full 540 pixels of the screen, so the current one is centred
    // at x 0.
    EXPECT_NEAR(snap->Owner().Child(0)->Child(page)->Position().x, 0, 0.01);
  };
  expectPage(1);
  // 100 pixels are 200 units, less than half a page, so a slow drag falls back. The same distance
  // as a flick turns the page.
  DragSlowly({-100, 0});
  expectPage(1);
  // The second flick starts on the last page and must stay there.
  for (int flick = 0; flick < 2; ++flick) {
    Playtest::Drag(kMiddle, kMiddle - Vec2(100, 0), 0.15);
    expectPage(2);
  }
  snap->SetTakesInput(false);
  Playtest::Drag(kMiddle, kMiddle + Vec2(200, 0), 0.15);
  expectPage(2);
}

// The list's context, shared with its cells, so a count raised in a cell can be read through the
// list.
struct Tally {
  int cellsMade = 0;
};

class NumberCell : public RecyclingCell<int, Tally> {
 public:
  void Initialize() override { ++Context->cellsMade; }
  void UpdateContent(const int& item) override { number = item; }
  int number = -1;
};

class NumberList : public RecyclingList<int, Tally> {
 public:
  using RecyclingList::Context;
  using RecyclingList::SetItems;
};

REGISTER_TYPE(NumberList);

TEST(RecyclingList, ShowsManyItemsThroughAFewCells) {
  Playtest::Prepare({});
  // The test's own cell class joins a template in memory.
  RegisterType<NumberCell>();
  // This has to come before the spawn, because the list makes its cells from this template.
  Template("ui/icon").Root().Add<NumberCell>();
  const auto list =
      Spawn(
          R"([{name: Screen, use: ui/canvas, children: [{name: Strip, UiRect: {anchor: fill}, Image: {}, Scroller: {snap: true},
      NumberList: {scroller: ., cellContainer: ., cellTemplate: ui/icon, cellInterval: 0.25}}]}])")
          ->GetInChildren<NumberList>();
  const auto scroller = list->Owner().Get<Scroller>();
  auto numberAt = [&](int index) { return list->CellAt(index).As<NumberCell>()->number; };
  auto pixelOf = [&](int index) { return list->CellAt(index)->Area().ScreenRect().Center().x; };
  std::vector<int> items;
  for (int i = 0; i < 100; ++i) items.push_back(i * 10);
  list->SetItems(items);
  // An interval of 0.25 is a quarter of 540 pixels, 135, so item 1 lies at 270 + 135 = 405. Item 5
  // would be at 945, off the screen, and has no cell.
  EXPECT_NEAR(pixelOf(1), 405, 0.1);
  EXPECT_FALSE(list->CellAt(5));

  DragSlowly({-230, 0}, false);
  EXPECT_NEAR(pixelOf(1), 175, 0.1);
  Playtest::Release();
  Playtest::Wait(1);
  // 230 pixels are about 1.7 intervals, which snaps to 2.
  EXPECT_EQ(scroller->Position(), 2);

  scroller->ScrollTo(80, 0.35f);
  Playtest::Wait(0.5);
  EXPECT_NEAR(pixelOf(80), kMiddle.x, 0.1);
  EXPECT_EQ(numberAt(81), 810);
  // About 80 items went past, yet the cells that left the screen were used again instead of new
  // ones being made.
  EXPECT_LE(list->Context->cellsMade, 7);

  // The list stands at item 80, which no longer exists, so it has to come back into range by
  // itself.
  list->SetItems({7, 8});
  Playtest::Wait(2);
  EXPECT_EQ(numberAt(1), 8);
  EXPECT_FALSE(list->CellAt(2));
}

}  // namespace
}  // namespace Pelorix
