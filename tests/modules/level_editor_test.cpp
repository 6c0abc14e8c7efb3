/*
 * Drives the level editor's sample scene with taps, keys and typed codes, and checks both the code
 * of the painted grid and the objects built from it. A code reads "4x3|" and then one letter per
 * cell, row by row. Import goes through the code bar, while Build hands a code straight to the
 * loader, so a test can compare what the two accept. The shoreline test at the end needs no scene
 * and calls the chooser directly.
 */
#include <filesystem>
#include <set>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_rect.h"
#include "modules/leveleditor/draw_tool_manager.h"
#include "modules/leveleditor/level_loader.h"
#include "modules/leveleditor/shoreline.h"
#include "support/testing.h"

namespace Pelorix::FishingGame {
namespace {

using testing::ElementsAreArray;

// "Name x,z" of each piece but the water plane, which comes last.
std::vector<std::string> PiecesOf(const SceneObject& level) {
  std::vector<std::string> pieces;
  for (int i = 0; i < level.ChildCount() - 1; ++i) {
    const Ref<SceneObject> piece = level.Child(i);
    // Cuts the clone suffix, so "Wall(Clone)" becomes "Wall". A name without a bracket stays
    // whole, because substr then gets npos as its length.
    const std::string name = piece->Name().substr(0, piece->Name().find('('));
    pieces.push_back(fmt::format("{} {},{}", name, piece->LocalPosition().x, piece->LocalPosition().z));
  }
  return pieces;
}

class LevelEditor : public testing::Test {
 protected:
  LevelEditor() {
    Playtest::Launch({.scene = "LevelEditorSample"});
    Playtest::Wait(1);
    Log::SetPrintedLevel(LogLevel::Fault);
  }

  static std::string Code() { return DrawToolManager::Instance()->GenerateString(); }
  static Ref<SceneObject> Level() { return Scenes::FindNamed("Level"); }
  // Cells are numbered row by row, so the index is row * width + column.
  static Vec2 Cell(int index) {
    return UiRect::Of(*Scenes::FindNamed("Cells")->Child(index)).ScreenRect().Center();
  }

  static void Import(const std::string& code) {
    // Delete comes before the typing so that the new code replaces the field's text instead of
    // being added to it.
    Playtest::Run("tap CodeBar/Code; key Delete down; key Delete up; wait 0.1");
    InputQueue::Type(code);
    Playtest::Run("wait 0.1; tap Import; wait 0.1");
  }

  // Builds under a new object each time, so the pieces of one build are not counted in another.
  static Ref<SceneObject> Build(const std::string& code) {
    const Ref<SceneObject> level = SceneObject::Create("Built");
    Scenes::Find<LevelLoader>()->LoadLevel(code, level->Add<LevelCode>());
    return level;
  }
};

TEST_F(LevelEditor, ALevelIsPaintedExportedImportedAndBuilt) {
  const std::string inland = "WFFFFFFFFFFFW";
  EXPECT_THAT(Code(), testing::StartsWith("13x15|" + std::string(13, 'W') + inland));
  EXPECT_THAT(Code(), testing::EndsWith(inland + std::string(13, 'W')));

  Import("4x3|WWWWWWWWWWWW");
  EXPECT_TRUE(UiInspector::ShowsText("3,2"));
  // One tap takes the brush from 1 to 3 cells wide. Around cell 0 it is cut off at the border and
  // paints cells 0, 1, 4 and 5, which gives FFWW twice.
  Playtest::Run("tap FloorTool; tap Brush");
  Playtest::Tap(Cell(0));
  // Three more taps go through 5 and 7 to 9, and the next wraps round to 1. The drag from cell 8
  // to 10 therefore marks just the last row, RRRW.
  Playtest::Run("tap Brush; tap Brush; tap Brush; until text Brush size: 9; tap Brush; tap RockTool");
  Playtest::Drag(Cell(8), Cell(10));
  Playtest::Run("tap Export");
  const std::string painted = "4x3|FFWWFFWWRRRW";
  EXPECT_TRUE(Log::Contains(painted));
  EXPECT_EQ(Scenes::Find<InputField>()->GetText(), painted);

  // Spoils the grid after the export, so that the Import that follows has something to restore
  // from the code still in the field.
  Playtest::Tap(Cell(0));
  EXPECT_NE(Code(), painted);
  Playtest::Run("tap Import; tap Build");
  EXPECT_EQ(Level()->Get<LevelCode>()->Code(), painted);
  // The cell in column x and row y stands at x,-y. The three rocks of the last row become one
  // wall, centred on column 1 and scaled to 3. Water beside land gets a shore piece, but the cell
  // at 3,0 touches no land and so has no piece.
  EXPECT_THAT(PiecesOf(*Level()),
              ElementsAreArray({"Turf 0,0", "PaleTurf 1,0", "Shore3 2,0", "PaleTurf 0,-1", "Turf 1,-1",
                                "Shore5 2,-1", "Shore16 3,-1", "Wall 1,-2", "Shore3 3,-2"}));
  EXPECT_EQ(Level()->Find("Wall(Clone)")->LocalScale().x, 3);
  Playtest::Run("tap Edit; until text Import");
  EXPECT_EQ(Code(), painted);
}

TEST_F(LevelEditor, AFaultyCodeChangesAndBuildsNothing) {
  const std::string before = Code();
  // Covers missing parts, bad letters, signs, zero sizes and trailing text. 65536 * 65536 is 2^32,
  // which wraps to 0 in 32 bits and would then agree with the empty tile list.
  for (const char* code : {"", "2x2", "4|FFFF", "4|FFxF", "x2|FF", "ax2|FF", "0x0|", "-2x-2|FFFF", "1x1x1|F",
                           "65536x65536|", "99999999999999999999x1|F", "2x1|Fq", "1x1|F|"}) {
    Import(code);
    EXPECT_EQ(Code(), before) << code;
    EXPECT_EQ(Build(code)->ChildCount(), 0) << code;
  }
  // Import refuses a well-formed code of the wrong length. The loader is more lenient and still
  // lays water and a floor for one, as a later test shows.
  Import("3x3|FFFF");
  EXPECT_EQ(Code(), before);
  EXPECT_TRUE(Log::Contains("Invalid import text length. Length should be 9, but it is 4."));
}

TEST_F(LevelEditor, AFullSizeGridIsPastedAndPainted) {
  const Vec3 camera = Camera::Main()->Owner().Position();
  // The tap puts the focus in the code field, so W has to count as text and leave the camera
  // alone.
  Playtest::Run("tap CodeBar/Code; key W down; wait 0.2; key W up");
  EXPECT_EQ(Camera::Main()->Owner().Position(), camera);

  Import("50x50|" + std::string(2500, '7'));
  Playtest::Run("tap BoxTool; tap Brush; tap Brush");
  // This is row 25, column 25, far from the borders. Two taps make the brush 5 wide, so 5 * 5 = 25
  // cells change.
  Playtest::Tap(Cell(25 * 50 + 25));
  EXPECT_EQ(std::ranges::count(Code(), 'B'), 25);
}

TEST_F(LevelEditor, TheCameraPansAndNeverZoomsThroughZero) {
  const Ref<Camera> camera = Camera::Main();
  const Vec3 start = camera->Owner().Position();
  // Both keys are down together, and the camera must still move right instead of standing still.
  Playtest::Run("key A down; key D down; wait 0.2; key A up; key D up");
  EXPECT_GT(camera->Owner().Position().x, start.x);

  InputQueue::Move(0, {200, 400});
  InputQueue::SetRightButton(true);
  Playtest::Step();
  InputQueue::Move(0, {200, 300});
  // One huge turn of the wheel has to stop short of zero, since an orthographic projection divides
  // by its size.
  InputQueue::Wheel(1000);
  Playtest::Step(3);
  EXPECT_LT(camera->Owner().Position().y, start.y);
  EXPECT_GT(camera->OrthographicSize, 0);
  EXPECT_LT(camera->OrthographicSize, 1);
}

TEST_F(LevelEditor, TilesBecomeTheirPieces) {
  // Rocks join along a row but not across rows: RR gives one wall at 0.5, the R below it a wall of
  // its own. Neighbouring exits join too, yet each cell keeps its turf. In "WN" the water gets no
  // shore piece, so N does not count as land.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"3x1|FFF", {"PaleTurf 0,0", "Turf 1,0", "PaleTurf 2,0"}},
      {"2x2|RRRB", {"Wall 0.5,0", "Wall 0,-1", "Crate 1,-1"}},
      {"2x1|GG", {"Bush 0,0", "Turf 0,0", "Bush 1,0", "PaleTurf 1,0"}},
      {"2x1|XX", {"Exit 0.5,0", "Turf 0,0", "PaleTurf 1,0"}},
      {"2x1|E7", {"Turf 0,0", "PaleTurf 1,0"}},
      {"2x1|WN", {"Nothing 1,0"}},
  };
  for (const auto& [code, pieces] : cases) EXPECT_EQ(PiecesOf(*Build(code)), pieces) << code;
  EXPECT_EQ(Build("1x1|S")->Child(1)->Layer(), LayerMask::LayerNamed("AINotWalkable"));
}

TEST_F(LevelEditor, AWrongLengthStillGivesWaterAndAFloor) {
  // Three letters for 350 cells leave no tiles to build, but the size is still used. The water is
  // centred at 70 / 2 and -5 / 2 and is twice as wide as the level, and the floor's scale is the
  // size divided by 7: 10 and 5 / 7.
  const Ref<SceneObject> level = Build("70x5|FFF");
  ASSERT_EQ(level->ChildCount(), 1);
  const Ref<SceneObject> water = level->Child(0);
  EXPECT_EQ(water->LocalScale(), Vec3(140, 1, 100));
  EXPECT_EQ(water->LocalPosition(), Vec3(35, -0.3f, -2.5f));
  EXPECT_EQ(water->Get<ModelRenderer>()->GetMaterial()->TextureScale, Vec2(56, 4));
  EXPECT_EQ(Scenes::FindNamed("Floor")->LocalScale(), Vec3(10, 1, 5.0f / 7));
}

TEST_F(LevelEditor, TheFuzzersCorpusBuildsWithoutHarm) {
  const auto corpus =
      std::filesystem::canonical(Application::ContentDirectory()) / "../tools/fuzz/level_code";
  const std::vector<std::string> files = Files::ListTree(corpus);
  // With no files the loop below would pass without having checked anything.
  EXPECT_FALSE(files.empty());
  for (const std::string& file : files) {
    const std::string code = Files::Read(corpus / file);
    // A code that parses gives at least the water, so having children and being valid must go
    // together.
    EXPECT_EQ(Build(code)->ChildCount() > 0, LevelGrid::Parse(code).has_value()) << file;
    Import(code);
  }
}

TEST(Shoreline, EveryNeighbourhoodHasAPieceAndEveryPieceIsUsed) {
  std::set<int> chosen;
  // Runs through all 512 patterns of nine bits. Bit 4 is the middle cell, which stays water, so
  // 256 different neighbourhoods remain. A corner next to a land side makes no difference to the
  // shape, which brings them down to 47.
  for (int land = 0; land < 1 << 9; ++land) {
    LevelGrid grid{.width = 3, .height = 3};
    for (int cell = 0; cell < 9; ++cell) grid.tiles += cell != 4 && (land >> cell & 1) ? 'F' : 'W';
    chosen.insert(ChooseHollowPiece(grid, 1, 1));
  }
  EXPECT_EQ(chosen.size(), 47);
  // Together with the count of 47, a highest index of 46 shows that the numbering 0 to 46 has no
  // gaps.
  EXPECT_EQ(*chosen.rbegin(), 46);
  EXPECT_EQ(ChooseHollowPiece({3, 3, "WWWWWWFFW"}, 1, 1), 1);
  EXPECT_EQ(ChooseHollowPiece({3, 3, "WFWWWFFWW"}, 1, 1), 46);
}

}  // namespace
}  // namespace Pelorix::FishingGame
