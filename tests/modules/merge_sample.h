/*
 * Gives the tests of the merge sample a common fixture: names for items, ways to write and read
 * the board's save, and helpers that inspect, drag and tap cells. A test sets up _options and the
 * save first and then calls Open, which launches the scene and waits until the board is built. The
 * helpers that touch cells need that finished board. They look it up anew at each call, so they
 * still work after the scene has been loaded again.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "modules/merge/merge_board_2d.h"
#include "modules/merge/merge_item_config_scriptable.h"
#include "modules/merge/merge_manager.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix::Tessels::Merge {

// Stands for an empty cell in what At returns, so it must differ from the real items below.
constexpr MergeItem kNothing;
constexpr MergeItem kSardine{MergeClass::Class0, MergeTier::Tier0};
constexpr MergeItem kPerch{MergeClass::Class0, MergeTier::Tier1};
constexpr MergeItem kClownfish{MergeClass::Class0, MergeTier::Tier2};
constexpr MergeItem kGoldenKoi{MergeClass::Class0, MergeTier::Tier5};
constexpr MergeItem kWorm{MergeClass::Class1, MergeTier::Tier0};
constexpr MergeItem kShrimp{MergeClass::Class1, MergeTier::Tier1};
constexpr MergeItem kCoins{MergeClass::Class3, MergeTier::Tier0};
constexpr MergeItem kChest{MergeClass::Class4, MergeTier::Tier0};

// Plays the scene MergeSample. Cells are given as {row, column}.
class MergeSample : public testing::Test {
 protected:
  MergeSample() { _options.scene = "MergeSample"; }

  // Plain items, without spawner contents.
  void SaveBoardWith(const std::vector<std::pair<GridPosition, MergeItem>>& items) const {
    MergeTesselDataObject record;
    for (const auto& [position, item] : items) {
      const auto config = MakeShared<MergeItemConfigScriptable>();
      config->ItemClass = item.Class;
      config->ItemTier = item.Tier;
      record.ItemsOnBoard.emplace_back(position, config);
    }
    // Uses the manager's own settings, as SavedBoard does for reading, so that the record has the
    // form the game expects.
    WriteSave(_options, MergeManager::TESSEL_SAVE_FILE_NAME,
              ToJson(record, MergeManager::SerializerSettings()));
  }

  MergeTesselDataObject SavedBoard() const {
    return FromJson<MergeTesselDataObject>(ReadSave(_options, MergeManager::TESSEL_SAVE_FILE_NAME),
                                           MergeManager::SerializerSettings());
  }

  void Open() const {
    Playtest::Launch(_options);
    AwaitBoard();
  }

  static void AwaitBoard() {
    // Checks that the board exists before asking it anything, because there is none until the
    // scene has loaded.
    Playtest::Until("the board", [] { return Board() && Board()->IsMergeBoardInitialized(); }, 5);
    Playtest::Step();
  }

  static Ref<MergeBoard2D> Board() { return Scenes::Find<MergeBoard2D>(); }
  static Ref<IMergeCellObject> CellObject(GridPosition cell) {
    return Board()->CellAt(cell)->MergeCellObject();
  }
  static int CountOf(MergeItem item) { return Board()->GetMergeItemCountOnBoard(item); }

  // Looks at isEmpty first and asks for an item configuration only when the cell holds something.
  static MergeItem At(GridPosition cell) {
    return Board()->CellAt(cell)->isEmpty() ? kNothing : CellObject(cell)->ItemConfig()->Item();
  }

  // Every cell's item, row by row.
  static std::string Layout() {
    std::string layout;
    Board()->DoForEachCell([&layout](const CellHandle& cell) {
      layout += cell->isEmpty() ? "-" : cell->MergeCellObject()->ItemConfig()->Item().ToString();
      layout += ' ';
    });
    return layout;
  }

  static int ItemCount() {
    int count = 0;
    Board()->DoForEachCell([&count](const CellHandle& cell) { count += !cell->isEmpty(); });
    return count;
  }

  static Vec2 PixelOf(SceneObject& object) { return UiRect::Of(object).ScreenRect().Center(); }
  // The cell is known by its interface, so the cast to Component is needed to reach the object
  // whose rectangle is on the screen.
  static Vec2 PixelOf(GridPosition cell) { return PixelOf(CellObject(cell).As<Component>()->Owner()); }
  static void Drag(GridPosition from, GridPosition to) { Playtest::Drag(PixelOf(from), PixelOf(to)); }

  // The first tap on an item selects it and later ones use it, so a test that wants five spawns
  // from a chest taps 1 + 5 times.
  static void Tap(GridPosition cell, int times = 1) {
    for (int i = 0; i < times; ++i) Playtest::Tap(PixelOf(cell));
  }

  static void PressSpace() { Playtest::Run("key Space down; wait 0.05; key Space up; wait 0.05"); }

  Playtest::Options _options = AfterTutorial();
};

}  // namespace Pelorix::Tessels::Merge
