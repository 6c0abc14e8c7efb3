#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "modules/merge/merge_cell.h"
#include "modules/merge/merge_item.h"
#include "modules/merge/merge_tessel_data_object.h"

namespace Pelorix::Tessels::Merge {

class BoardStateScriptable;
class MergeBoard2DView;

// What came out of a spawner, and where it went.
struct SpawnedItem {
  CellHandle cell;
  MergeItem item;
};

// What any shape of board offers.
class IMergeBoard {
 public:
  virtual ~IMergeBoard() = default;

  virtual int GetMergeItemCountOnBoard(MergeItem item) const = 0;
  // Nothing, and no change, when the spawner has no item or the board no room.
  virtual std::optional<SpawnedItem> SpawnFromContainer(const CellHandle& container) = 0;
};

// The model of a rectangular board: it builds the grid, loads and saves what lies on it, places new items and
// recharges spawners. Moves and swaps reach the save only with the next change that is saved.
class MergeBoard2D : public Component, public IMergeBoard {
 public:
  static void Describe(Type<MergeBoard2D>& type);

  bool IsMergeBoardInitialized() const { return _boardInitialized; }
  int GetMergeItemCountOnBoard(MergeItem item) const override;
  bool HasRoom() const { return !EmptyCells().empty(); }
  bool HasRoomForNewItem() const { return HasRoom(); }
  // Empty outside the grid.
  CellHandle CellAt(GridPosition position) const;
  // Row by row, from the bottom left.
  void DoForEachCell(const std::function<void(const CellHandle&)>& action) const;

  // Does nothing while the board is being laid out.
  void SaveBoard();
  // Clears the board and lays out the initial state, without saving.
  void ResetBoard() { StartBuild({}); }
  void LoadFromBoardStateScriptable(const BoardStateScriptable& state);

  // The empty cell that the merge seed picks, if there is one.
  CellHandle GetFreeCell() const;
  // Gives the cell that was filled, if one was.
  CellHandle SpawnNewItem(MergeItem item, const CellHandle& source);
  bool SpawnNewItemToCell(MergeItem item, const CellHandle& source, const CellHandle& target);
  std::optional<SpawnedItem> SpawnFromContainer(const CellHandle& container) override;
  void HandleSpawnerEmptyAction(const CellHandle& cell, MergeItemConfigScriptable& config);

  void UpdateTimers();
  void UpdateTimer(const CellHandle& cell);

  // After the first build, and after each reset.
  Event<> OnMergeBoardInitialized;

 private:
  void FirstFrame() override;
  void Frame() override { UpdateTimers(); }

  // With no saved items it lays out the initial state.
  void StartBuild(SavedItems saved);
  Routine InitBoard(SavedItems saved);
  void CreateGrid();
  void ShowCells();
  void LoadSavedItems(const SavedItems& saved);
  void LoadItem(GridPosition position, MergeItem item, const Shared<MergeItemConfigScriptable>& config);
  std::vector<CellHandle> EmptyCells() const;

  void OnSpawnNewItem(MergeItem item, const CellHandle& source);
  void OnDestroyItem(MergeItem item);
  void OnCellObjectSet(const CellHandle& cell, bool fromMerge, bool fromLoad);
  void ObjectConsumed() { SaveBoard(); }

  Ref<MergeBoard2DView> _mergeBoard2DView;
  Shared<BoardStateScriptable> _initialBoardState;

  // Row by row.
  std::vector<CellHandle> _grid;
  bool _cellsShown = false;
  bool _boardInitialized = false;
  RoutineHandle _build;
  bool _building = false;
  // Requests that came during a build, with their sources.
  std::vector<std::pair<MergeItem, CellHandle>> _heldSpawns;
};

}  // namespace Pelorix::Tessels::Merge
