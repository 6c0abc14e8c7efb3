/*
 * Checks list, grid and content-fit layout by spawning small panels from YAML and comparing the
 * boxes that come out. SpawnPanel puts the panel under a canvas and steps the game once, and Box
 * turns an object's place into whole numbers. A change made after that needs a further step before
 * a box is read again.
 */
#include "engine/ui/grid_layout.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/text.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

Ref<SceneObject> SpawnPanel(const std::string& yaml) {
  Playtest::Prepare({});
  const auto canvas = Spawn("[{name: Canvas, Canvas: {}, children: [" + yaml + "]}]");
  Playtest::Step();
  return canvas->Child(0);
}

// Left, top, width and height, measured from the parent's top left.
std::array<int, 4> Box(const Ref<SceneObject>& object) {
  const Rect &own = UiRect::Of(*object).LocalRect(), &parent = UiRect::Of(*object->Parent()).LocalRect();
  const Vec3 position = object->LocalPosition();
  // LocalPosition is the child's origin in the parent's space, and each LocalRect is measured from
  // its own object's origin. Y grows upwards, so the top is counted down from the parent's max.
  return {RoundToInt(position.x + own.min.x - parent.min.x),
          RoundToInt(parent.max.y - position.y - own.max.y), RoundToInt(own.Size().x),
          RoundToInt(own.Size().y)};
}

using testing::ElementsAre;

TEST(ListLayout, StacksActiveChildrenAndFitsThem) {
  const auto list = SpawnPanel(R"({name: List, UiRect: {size: [400, 0]}, ContentFit: {height: true},
      ListLayout: {spacing: 10, padding: [20, 5, 30, 15], stretch: true}, children: [
        {name: Backdrop, UiRect: {anchor: fill}, LayoutHint: {ignore: true}},
        {name: A, UiRect: {size: [50, 100]}},
        {name: B, active: false, UiRect: {size: [50, 70]}},
        {name: C, UiRect: {size: [50, 40]}}]})");
  // The inactive B takes neither room nor spacing, so C's top is 5 + 100 + 10 = 115. Its width is
  // 400 - 20 - 30 = 350.
  EXPECT_THAT(Box(list->Find("C")), ElementsAre(20, 115, 350, 40));
  EXPECT_THAT(Box(list->Find("Backdrop")), ElementsAre(0, 0, 400, 170));

  list->Find("B")->SetActive(true);
  list->Find("A")->Destroy();
  Playtest::Step(2);
  EXPECT_THAT(Box(list->Find("C")), ElementsAre(20, 85, 350, 40));
  EXPECT_EQ(UiRect::Of(*list).Size().y, 140);
}

TEST(ListLayout, CentresARowOrSharesItsSpareRoom) {
  const auto row =
      SpawnPanel(R"({name: Row, UiRect: {size: [1000, 200]}, ListLayout: {axis: horizontal}, children: [
      {name: A, UiRect: {}},
      {name: B, active: false, UiRect: {}, LayoutHint: {grow: 1}},
      {name: C, active: false, UiRect: {}, LayoutHint: {grow: 2}}]})");
  EXPECT_THAT(Box(row->Find("A")), ElementsAre(450, 50, 100, 100));
  for (const auto& child : row->Children()) child->SetActive(true);
  Playtest::Step();
  // A keeps its 100 and the other 900 is split 1 to 2, so B gets 300 and C 600, starting at 400.
  // The growing children's own widths are not set aside first.
  EXPECT_THAT(Box(row->Find("C")), ElementsAre(400, 50, 600, 100));
}

TEST(ContentFit, PassesAWrappedTextsHeightUpThroughNestedLists) {
  const auto page = SpawnPanel(R"({name: Page, UiRect: {size: [400, 0]}, ListLayout: {stretch: true},
      ContentFit: {height: true}, children: [
        {name: Card, ListLayout: {stretch: true, padding: 10}, ContentFit: {height: true}, children: [
          {name: Words, Text: {text: Short}, ContentFit: {height: true}}]},
        {name: Footer, UiRect: {}}]})");
  const int oneLine = Box(page->Find("Card/Words"))[3];
  EXPECT_NEAR(Box(page->Find("Footer"))[1], oneLine + 20, 1);

  page->GetInChildren<Text>()->SetText("A sentence that needs a good many more lines than one");
  Playtest::Step();
  const int manyLines = Box(page->Find("Card/Words"))[3];
  EXPECT_GT(manyLines, 2 * oneLine);
  // Card's padding adds 20 to the words and the footer adds 100.
  EXPECT_NEAR(UiRect::Of(*page).Size().y, manyLines + 120, 1);
}

TEST(GridLayout, FillsRowsOrColumns) {
  const auto grid = SpawnPanel(R"({name: Grid, UiRect: {size: [320, 0]}, ContentFit: {height: true},
      GridLayout: {cell: [100, 50], spacing: [10, 20]}, children: [{name: Cell, UiRect: {}}]})");
  for (int i = 0; i < 4; ++i) Instantiate(*grid->Child(0), grid);
  Playtest::Step();
  EXPECT_THAT(Box(grid->Child(2)), ElementsAre(220, 0, 100, 50));
  EXPECT_THAT(Box(grid->Child(4)), ElementsAre(110, 70, 100, 50));
  EXPECT_EQ(UiRect::Of(*grid).Size().y, 120);

  grid->Get<GridLayout>()->SetColumns(2);
  grid->Get<GridLayout>()->SetStartAxis(UiAxis::Vertical);
  Playtest::Step();
  // Five cells in two columns make three rows, filled downwards, so child 2 is third in the first
  // column, at 2 * 70 = 140. The block is 210 wide and centred in 320, which leaves 55 on its
  // left.
  EXPECT_THAT(Box(grid->Child(2)), ElementsAre(55, 140, 100, 50));
  EXPECT_THAT(Box(grid->Child(3)), ElementsAre(165, 0, 100, 50));
}

}  // namespace
}  // namespace Pelorix
