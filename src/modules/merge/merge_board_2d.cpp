/*
 * Builds a grid of cells, fills it from a save or from an initial layout, and then keeps the save
 * in step with spawns, merges and removals. The build is a routine that runs over several frames;
 * while it runs, saving does nothing, direct spawns are refused and spawn events are queued until
 * the items lie in place. New pieces go through the view, whose event for a filled cell comes back
 * here and triggers the save. The frame update refills spawners whose timer has run out and
 * colours the cells that wait.
 */
#include "modules/merge/merge_board_2d.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "modules/merge/board_state_scriptable.h"
#include "modules/merge/merge_board_2d_view.h"
#include "modules/merge/merge_item_config_scriptable.h"
#include "modules/merge/merge_manager.h"

namespace Pelorix::Tessels::Merge {
namespace {

// The cells have this long to appear before the pieces do.
constexpr float kBuildSeconds = 1;
constexpr Color kWaitingColor = Color::Hex(0xFF0000);

// Empty for an empty cell.
Shared<MergeItemConfigScriptable> ConfigIn(const CellHandle& cell) {
  return cell->isEmpty() ? nullptr : cell->MergeCellObject()->ItemConfig();
}

bool Holds(const CellHandle& cell, MergeItem item) {
  const auto config = ConfigIn(cell);
  return config && config->Item() == item;
}

// Refills a spawner whose wait is over, and tells whether it is still waiting.
bool WaitsForRecharge(MergeItemConfigScriptable& config) {
  if (config.EmptyAction != MergeItemEmptyAction::RechargeWithTimer) return false;
  if (!config.SpawnerContent || !config.SpawnerContent->IsEmpty()) return false;
  const DateTime now = Clock::LocalNow();
  if (!config.Timer.HasTimerFinished(now)) return true;
  config.SpawnerContent->Recharge();
  config.Timer.StartTimer(now);
  return false;
}

}  // namespace

REGISTER_TYPE(MergeBoard2D);

void MergeBoard2D::Describe(Type<MergeBoard2D>& type) {
  type.Field("_mergeBoard2DView", &MergeBoard2D::_mergeBoard2DView)
      .Field("_initialBoardState", &MergeBoard2D::_initialBoardState)
      .Action("ResetBoard", &MergeBoard2D::ResetBoard);
}

void MergeBoard2D::FirstFrame() {
  // The list is passed by value, so the build works on its own copy of the manager's list, which
  // SaveBoard clears and refills.
  StartBuild(MergeManager::Instance()->LoadBoard());
  Listen(MergeManager::OnSpawnNewItem, &MergeBoard2D::OnSpawnNewItem);
  Listen(MergeManager::OnDestroyItem, &MergeBoard2D::OnDestroyItem);
  Listen(_mergeBoard2DView->OnCellObjectSet, &MergeBoard2D::OnCellObjectSet);
  Listen(_mergeBoard2DView->OnObjectConsumed, &MergeBoard2D::ObjectConsumed);
}

void MergeBoard2D::StartBuild(SavedItems saved) {
  // A reset during a build stops the earlier one, which would otherwise go on to lay out its own
  // items as well. The spawns held so far stay queued for the new build.
  _build.Stop();
  _build = Start(InitBoard(std::move(saved)));
}

Routine MergeBoard2D::InitBoard(SavedItems saved) {
  _building = true;
  if (_grid.empty()) CreateGrid();
  for (const CellHandle& cell : _grid) {
    if (!cell->isEmpty()) cell->MergeCellObject()->DestroyMergeObject();
  }
  if (!_cellsShown) {
    co_await NextFrame();
    ShowCells();
  }
  co_await Seconds(kBuildSeconds);

  if (saved.empty()) {
    LoadFromBoardStateScriptable(*_initialBoardState);
  } else {
    LoadSavedItems(saved);
  }
  // The flag has to be down first, or OnSpawnNewItem would queue the held spawns again.
  _building = false;
  for (const auto& [item, source] : std::exchange(_heldSpawns, {})) OnSpawnNewItem(item, source);
  _boardInitialized = true;
  OnMergeBoardInitialized.Raise();
}

void MergeBoard2D::CreateGrid() {
  const auto [rows, columns] = MergeManager::Instance()->BoardSize();
  _mergeBoard2DView->UpdatePoints(rows, columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const CellHandle cell = _grid.emplace_back(MakeShared<MergeCell2D>());
      // Row comes first: with 3 columns, row 1 and column 2 become {1, 2} at index 5. InitCell
      // reads the coordinate, so it is set before that call.
      cell->SetGridCoordinate({row, column});
      _mergeBoard2DView->InitCell(cell);
    }
  }
}

void MergeBoard2D::ShowCells() {
  for (const CellHandle& cell : _grid) {
    _mergeBoard2DView->UpdateCell(cell);
    _mergeBoard2DView->ActivateCell(cell);
  }
  _cellsShown = true;
}

void MergeBoard2D::LoadSavedItems(const SavedItems& saved) {
  for (const auto& [position, config] : saved) {
    if (config) {
      LoadItem(position, config->Item(), config);
    } else {
      Log::Error("The saved merge cell [{}, {}] names no item and is skipped", position.x, position.y);
    }
  }
}

void MergeBoard2D::LoadFromBoardStateScriptable(const BoardStateScriptable& state) {
  auto rowByRow = state.items;
  // Sorting a copy leaves the asset as it is. The sort is stable, so of two entries for one cell
  // the one listed first is placed and LoadItem skips the other. An entry with xCoord 2 and yCoord
  // 0 lands in row 0, column 2.
  std::ranges::stable_sort(rowByRow, {},
                           [](const auto& entry) { return std::pair(entry.yCoord, entry.xCoord); });
  for (const auto& entry : rowByRow)
    LoadItem({entry.yCoord, entry.xCoord}, {entry.mergeClass, entry.mergeTier}, nullptr);
}

void MergeBoard2D::LoadItem(GridPosition position, MergeItem item,
                            const Shared<MergeItemConfigScriptable>& config) {
  const CellHandle cell = CellAt(position);
  if (!cell || !cell->isEmpty()) {
    Log::Error("{} is skipped: the merge cell [{}, {}] is {}", item.ToString(), position.x, position.y,
               cell ? "taken" : "outside the board");
    return;
  }
  // An empty config makes the view fetch one for the item. The load flag keeps OnCellObjectSet
  // from saving.
  _mergeBoard2DView->SetObject(cell, item, {.config = config, .fromLoad = true});
}

void MergeBoard2D::SaveBoard() {
  // The grid is still empty, and would be written over the board that is being loaded.
  if (_building) return;
  const Ref<MergeManager> manager = MergeManager::Instance();
  // The reference changes the manager's own list, which is refilled from the cells before the
  // manager is told to save.
  SavedItems& saved = manager->LoadBoard();
  saved.clear();
  for (const CellHandle& cell : _grid) {
    if (!cell->isEmpty()) saved.emplace_back(cell->GridCoordinate(), ConfigIn(cell));
  }
  manager->SaveBoard();
}

int MergeBoard2D::GetMergeItemCountOnBoard(MergeItem item) const {
  return static_cast<int>(
      std::ranges::count_if(_grid, [item](const CellHandle& cell) { return Holds(cell, item); }));
}

CellHandle MergeBoard2D::CellAt(GridPosition position) const {
  const auto found = std::ranges::find(_grid, position, &IMergeCell::GridCoordinate);
  return found == _grid.end() ? nullptr : *found;
}

void MergeBoard2D::DoForEachCell(const std::function<void(const CellHandle&)>& action) const {
  for (const CellHandle& cell : _grid) action(cell);
}

std::vector<CellHandle> MergeBoard2D::EmptyCells() const {
  std::vector<CellHandle> cells;
  std::ranges::copy_if(_grid, std::back_inserter(cells), &IMergeCell::isEmpty);
  return cells;
}

CellHandle MergeBoard2D::GetFreeCell() const {
  const std::vector<CellHandle> cells = EmptyCells();
  if (cells.empty()) return nullptr;
  // With seed 17 and 5 empty cells this gives index 17 % 5 = 2.
  return cells.at(static_cast<size_t>(MergeManager::Instance()->CurretSeed()) % cells.size());
}

CellHandle MergeBoard2D::SpawnNewItem(MergeItem item, const CellHandle& source) {
  const CellHandle cell = GetFreeCell();
  return cell && SpawnNewItemToCell(item, source, cell) ? cell : nullptr;
}

bool MergeBoard2D::SpawnNewItemToCell(MergeItem item, const CellHandle& source, const CellHandle& target) {
  // During a build a cell only looks empty: its saved item is still to come.
  if (_building || !target->isEmpty()) return false;
  return _mergeBoard2DView->SetObject(target, item, {.source = source});
}

std::optional<SpawnedItem> MergeBoard2D::SpawnFromContainer(const CellHandle& container) {
  // This handle keeps the config alive when the emptied spawner is destroyed below and its cell
  // lets go of it.
  const auto config = ConfigIn(container);
  if (!config || !config->IsSpawner || !config->SpawnerContent) return std::nullopt;
  const std::optional<MergeItem> item = config->SpawnerContent->GetNextItem();
  if (!item || !HasRoomForNewItem()) return std::nullopt;
  const CellHandle cell = SpawnNewItem(*item, container);
  if (!cell) return std::nullopt;

  // Only a piece that was placed counts as spawned, so a refused spawn leaves the spawner's
  // content alone.
  config->SpawnerContent->ItemSpawned();
  if (config->SpawnerContent->IsEmpty()) HandleSpawnerEmptyAction(container, *config);
  // Placing the piece has already saved the board, but before the content and the timer changed.
  SaveBoard();
  return SpawnedItem{cell, *item};
}

void MergeBoard2D::HandleSpawnerEmptyAction(const CellHandle& cell, MergeItemConfigScriptable& config) {
  if (config.EmptyAction == MergeItemEmptyAction::RechargeWithTimer)
    config.Timer.StartTimer(Clock::LocalNow());
  if (config.EmptyAction == MergeItemEmptyAction::Destroy) _mergeBoard2DView->DestroyObjectInCell(cell);
}

void MergeBoard2D::UpdateTimers() {
  DoForEachCell([this](const CellHandle& cell) { UpdateTimer(cell); });
}

void MergeBoard2D::UpdateTimer(const CellHandle& cell) {
  const auto config = ConfigIn(cell);
  const bool waiting = config && WaitsForRecharge(*config);
  // White is set on empty cells too, so that the colour goes once a waiting spawner has been
  // refilled, moved or destroyed.
  cell->MergeCellObject()->GetAnimator()->Owner().Get<Image>()->SetColor(waiting ? kWaitingColor : kWhite);
}

void MergeBoard2D::OnSpawnNewItem(MergeItem item, const CellHandle& source) {
  if (_building) {
    _heldSpawns.emplace_back(item, source);
    return;
  }
  const std::vector<CellHandle> cells = EmptyCells();
  // The cell is random here, not chosen by the seed as in GetFreeCell; on a full board the request
  // is dropped.
  if (!cells.empty()) SpawnNewItemToCell(item, source, cells.at(Random::Range(0, Count(cells))));
}

void MergeBoard2D::OnDestroyItem(MergeItem item) {
  const auto found =
      std::ranges::find_if(_grid, [item](const CellHandle& cell) { return Holds(cell, item); });
  if (found == _grid.end()) return;
  // The first match row by row goes, and only that one. The view's destroy raises no
  // OnCellObjectSet, so the save is made here.
  _mergeBoard2DView->DestroyObjectInCell(*found);
  SaveBoard();
}

void MergeBoard2D::OnCellObjectSet(const CellHandle&, bool, bool fromLoad) {
  if (!fromLoad) SaveBoard();
}

}  // namespace Pelorix::Tessels::Merge
