/*
 * Checks UI layout, drawing, touch and picture storage against numbers worked out by hand.
 * Canvases without a mode of their own fit a page of 1080 by 1920 units to the screen, and 100 of
 * those units make one world unit. Rects can be read at once, but the tests step a frame before
 * they ask the Renderer for its cost or PointerInput for a hit. The Atlas is driven directly, with
 * no scene.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/picture_files.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// Compares x and y only, so it serves Vec2 and Vec3 alike.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f; }

float Area(const UiMesh& mesh) {
  float area = 0;
  for (const UiQuad& quad : mesh.quads) {
    Vec2 a = quad.corners[2].position - quad.corners[0].position;
    Vec2 b = quad.corners[3].position - quad.corners[1].position;
    // Half the cross product of the diagonals is the area of a quad whose corners run round it:
    // for 100 by 100, (100, 100) and (-100, 100) give 20000 / 2 = 10000. Overlapping quads count
    // twice, so a fill that covers a spot twice is noticed.
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

TEST(Canvas, ShowsTheWholePageOnEveryScreen) {
  Playtest::Prepare({});
  const auto root = Spawn(R"([{name: C, Canvas: {}, children: [
      {name: Bar, active: false, UiRect: {anchor: fillTop, size: [0, 100], inset: [20, 0, 40, 0]}}]}])");
  const UiRect& bar = UiRect::Of(*root->Child(0));
  // 1080 less 20 and 40 is 1020. The uneven insets move the middle 10 units left, -0.1 in the
  // world, and the top edge is 960 / 100 = 9.6 up. This must hold for an inactive bar and before
  // any step.
  EXPECT_THAT(bar.Size(), IsAt(1020, 100));
  EXPECT_THAT(root->Child(0)->Position(), IsAt(-0.1f, 9.6f));

  Screen::Resize(540, 1260);
  Playtest::Step();
  // The scale is the smaller of 540 / 1080 and 1260 / 1920, so 0.5. That makes 2520 units of
  // height, and the bar ends at pixel 540 - 40 * 0.5 = 520.
  EXPECT_THAT(UiRect::Of(*root).Size(), IsAt(1080, 2520));
  EXPECT_THAT(bar.ScreenRect().max, IsAt(520, 1260));

  Screen::Resize(1920, 960);
  Playtest::Step();
  // Now the height decides: 960 / 1920 is 0.5, and the width grows to 3840.
  EXPECT_THAT(UiRect::Of(*root).Size(), IsAt(3840, 1920));
}

TEST(UiRect, AgreesWithItsObjectsPosition) {
  Playtest::Prepare({});
  const auto root = Spawn(R"([{name: C, Canvas: {}, children: [
      {name: Panel, UiRect: {size: [400, 400]}, children: [{name: Pin, UiRect: {anchor: topRight, at: [-10, -10]}}]},
      {name: Other, UiRect: {at: [100, 0], size: [200, 200]}}]}])");
  const auto pin = root->Find("Panel/Pin");
  UiRect& rect = UiRect::Of(*pin);

  pin->SetLocalPosition({150, 190, 0});
  // The panel's top right corner is (200, 200) from its middle, so (150, 190) is (-50, -10) from
  // the anchor. At a width of 600 the corner moves to x 300 and takes the pin to 250.
  EXPECT_THAT(rect.AnchoredPosition(), IsAt(-50, -10));
  UiRect::Of(*root->Find("Panel")).SetSize({600, 400});
  EXPECT_THAT(pin->LocalPosition(), IsAt(250, 190));

  // A copy keeps its distance from the anchor, not its local position: the corner of Other is at
  // (100, 100), which gives (50, 90).
  EXPECT_THAT(Instantiate(*pin, root->Find("Other"))->LocalPosition(), IsAt(50, 90));
  EXPECT_THAT(Instantiate(*pin, {3, 4, 0}, kNoRotation, root)->Position(), IsAt(3, 4));
  pin->SetParent(root->Find("Other"), true);
  EXPECT_THAT(pin->Position(), IsAt(2.5f, 1.9f));

  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsets({10, 20}, {-30, -40});
  rect.SetOffsetMin({0, 0});
  // Stretched over the 200 by 200 of Other, the rect loses only its far offsets of 30 and 40;
  // setting the near offset must leave the far one alone.
  EXPECT_THAT(rect.Size(), IsAt(170, 160));
  EXPECT_THAT(rect.OffsetMax(), IsAt(-30, -40));
}

TEST(Image, FillsItsShare) {
  Playtest::Prepare({});
  const auto image =
      Spawn("[{name: C, Canvas: {}, children: [{name: I, UiRect: {}, Image: {}}]}]")->GetInChildren<Image>();
  for (ImageFill fill :
       {ImageFill::Left, ImageFill::Top, ImageFill::Clockwise, ImageFill::CounterClockwise}) {
    image->SetFill(fill);
    // Amounts outside 0 to 1 are clamped. At an eighth, a sweep that starts upright reaches a
    // corner and covers 50 * 50 / 2 = 1250 of 10000.
    for (float amount : {-1.0f, 0.125f, 0.5f, 0.875f, 2.0f}) {
      image->SetFillAmount(amount);
      EXPECT_NEAR(Area(image->Mesh(1)), Clamp01(amount) * 100 * 100, 1) << EnumName(fill) << " " << amount;
    }
  }
}

TEST(Canvas, DrawsSpritesTextAndClippedListsInOneCall) {
  Playtest::Prepare({});
  Spawn(R"([{name: C, Canvas: {}, children: [
      {name: Panel, Image: {sprite: art/ui/panel}},
      {name: Clip, UiRect: {}, RectClip: {}, children: [
          {name: Label, UiRect: {size: [300, 60]}, Text: {text: Hello}},
          {name: Flag, UiRect: {at: [50, 0]}, Image: {sprite: flags/se}}]},
      {name: Fish, UiRect: {}, Image: {sprite: models/fish/perch}}]}])");
  Playtest::Step();
  // Neither three different sprites, nor glyphs, nor a clip may split the batch.
  EXPECT_EQ(Renderer::Cost().drawCalls, 1);
}

TEST(Canvas, DrawsNothingBehindASolidBackdrop) {
  Playtest::Prepare({});
  const auto root = Spawn(R"([{name: C, Canvas: {}, children: [
      {name: Label, Text: {text: Hello}}, {name: Backdrop, Image: {}}]}])");
  Playtest::Step();
  // Two triangles are the backdrop's own quad; the label, an earlier sibling, lies hidden under
  // it. Once the backdrop lets light through, the label has to be drawn again.
  EXPECT_EQ(Renderer::Cost().triangles, 2);
  root->GetInChildren<Image>()->SetAlpha(0.9f);
  Playtest::Step();
  EXPECT_GT(Renderer::Cost().triangles, 2);
}

TEST(Canvas, IsTouchedWhereItsCameraShowsIt) {
  Playtest::Prepare({});
  const auto eye = Spawn(R"([{name: Eye, position: [3, 10, -10], rotation: [40, 0, 0], Camera: {}},
      {name: Sign, position: [3, 0, 1], rotation: [90, 0, 0], scale: 0.01, UiRect: {size: [200, 200]},
       Canvas: {mode: world}, Raycaster: {}, Image: {}},
      {name: UiEye, position: [50, 0, -100], Camera: {main: false, orthographic: true, layers: []}},
      {name: Hud, Canvas: {mode: camera, camera: /UiEye}, Raycaster: {},
       children: [{name: Corner, UiRect: {anchor: topRight}, Image: {}}]}])");
  Playtest::Step();
  const auto camera = eye->Get<Camera>();
  // The sign is 200 * 0.01 = 2 units wide and lies flat round (3, 0, 1), so it covers x 2 to 4 and
  // z 0 to 2.
  EXPECT_EQ(PointerInput::HitAt(camera->WorldToScreen({3.9f, 0, 1.9f})), Scenes::FindNamed("Sign"));
  EXPECT_FALSE(PointerInput::HitAt(camera->WorldToScreen({4.1f, 0, 1})));

  const auto corner = Scenes::FindNamed("Corner");
  // The corner is 100 units wide, which is 50 pixels, so it begins at (490, 910) on a screen of
  // 540 by 960. In the world its right edge is the camera's x of 50 plus 540 / 100.
  EXPECT_EQ(PointerInput::HitAt({530, 950}), corner);
  EXPECT_THAT(corner->Position(), IsAt(55.4f, 9.6f));
  EXPECT_THAT(Scenes::FindNamed("UiEye")->Get<Camera>()->WorldToScreen(corner->Position()), IsAt(540, 960));
}

TEST(Atlas, MakesRoomFromOldPicturesButNeverFromThoseStillShown) {
  Atlas atlas;
  int paintings = 0;
  std::vector<AtlasRegion> shown;
  const auto show = [&](uint32_t picture, glm::ivec2 size) {
    const std::optional<AtlasRegion> known = atlas.Find({nullptr, picture});
    // Only a miss counts, so a picture dropped while it is still needed shows up as one painting
    // too many.
    paintings += !known;
    shown.push_back(known ? *known : atlas.Add({nullptr, picture}, size, {}));
  };
  constexpr uint32_t kScreens = 60, kIconsPerScreen = 20, kLastingPictures = 8;
  for (uint32_t frame = 0; frame < kScreens * 3; ++frame) {
    atlas.Trim();
    shown.clear();
    // A screen lasts three frames and then gives way to new ids, 100 to 120 first and 200 to 220
    // next, clear of the lasting 0 to 7.
    const uint32_t first = 100 * (1 + frame / 3);
    for (uint32_t i = 0; i < kIconsPerScreen; ++i) show(first + i, {30 + 11 * i, 250 - 9 * i});
    show(first + kIconsPerScreen, {1000, 1000});
    for (uint32_t i = 0; i < kLastingPictures; ++i) show(i, glm::ivec2(i < 4 ? 100 : 2000));

    for (const AtlasRegion& a : shown) {
      const auto overlaps = [&](const AtlasRegion& b) {
        // In these regions uv.min.y is the larger number, so the y comparisons are swapped. A
        // region overlaps itself, hence the expected count of 1.
        return a.page == b.page && a.uv.min.x < b.uv.max.x && b.uv.min.x < a.uv.max.x &&
               a.uv.max.y < b.uv.min.y && b.uv.max.y < a.uv.min.y;
      };
      ASSERT_EQ(std::ranges::count_if(shown, overlaps), 1);
    }
  }
  // 21 pictures once per screen and 8 once for the whole run: 60 * 21 + 8 = 1268.
  EXPECT_EQ(paintings, kScreens * (kIconsPerScreen + 1) + kLastingPictures);
  EXPECT_LE(atlas.PageCount(), 9);
}

TEST(Sprite, IsOneObjectPerNameAndRefusesBadPictures) {
  Playtest::Prepare({});
  EXPECT_EQ(Assets::Load<Sprite>("models/fish/perch"), Assets::Load<Sprite>("models/fish/perch"));
  EXPECT_FALSE(Assets::Load<Sprite>("flags/nowhere"));
  EXPECT_EQ(Log::TakeFaults().size(), 1u);

  // The end of stroke-width must not be taken for the width.
  EXPECT_THAT(ReadSvgHeader(R"(<svg stroke-width="3" width="40" height="20"></svg>)").size, IsAt(40, 20));
  EXPECT_NO_THROW(ReadSvgHeader(
      R"(<?xml version="1.0"?><svg width="9" height="9"><!-- <text> --><g fill="#F00"><path d="M0,0 L9,9"/>
      <rect title="a > b" width="1" height="1"></rect></g></svg>)"));
  // Each source is paired with words its error must contain. In the data-slice case the opposite
  // sides ask for 5 + 5 of the 9 there are.
  const std::pair<const char*, const char*> kBad[] = {
      {"", "not a whole"},
      {R"(<svg width="9" height="9">)", "not a whole"},
      {R"(<svg width="9"></svg>)", "height"},
      {R"(<svg width="9" height="9" data-slice="5 0 5 0"></svg>)", "data-slice"},
      {R"(<svg width="9" height="9"><g><path d="M0,0"/></svg>)", "</svg> closes nothing"},
      {R"(<svg width="9" height="9"><g></svg></g>)", "</svg> closes nothing"},
      {R"(<svg width="9" height="9"><path d="M0,0"</svg>)", "not closed"},
      {R"(<svg width="9" height="9"><text>Hi</text></svg>)", "<text> is not drawn"},
      {R"(<svg width="9" height="9"><use href="#a"/></svg>)", "<use> is not drawn"},
      {R"(<svg width="9" height="9">garbage<path d="M0,0"/></svg>)", "text between"},
  };
  for (const auto& [svg, message] : kBad) {
    try {
      ReadSvgHeader(svg);
      ADD_FAILURE() << svg;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(message)) << svg;
    }
  }
}

}  // namespace
}  // namespace Pelorix
