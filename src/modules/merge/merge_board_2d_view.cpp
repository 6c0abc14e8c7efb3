/*
 * Lays out the cell objects of a board, puts pieces in them and turns pointer input into moves,
 * merges, swaps, selections and spawns. Each cell object reports its drags, hovers and clicks
 * here. A drag remembers its source cell, hovering remembers the cell under the pointer, and the
 * release combines the two into a drop or a cancelled drag. A second click on the selected cell
 * acts on its piece, spawning or consuming. Results go out as events after the cells have changed,
 * because the board saves from some of them at once.
 */
#include "modules/merge/merge_board_2d_view.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "modules/merge/merge_board_2d.h"
#include "modules/merge/merge_cell_base_2d.h"
#include "modules/merge/merge_item_config_scriptable.h"
#include "modules/merge/merge_manager.h"

namespace Pelorix::Tessels::Merge {
namespace {

// How far a canvas stands in front of its camera.
constexpr float kDragDepth = 100;
constexpr int kCellStyles = 2;

SceneObject& ObjectOf(const CellHandle& cell) { return cell->MergeCellObject().As<Component>()->Owner(); }

// With an empty cell this is a move.
void SwapPlaces(IMergeCellObject& a, IMergeCellObject& b) {
  const Ref<IMergePiece> piece = a.GetMergePiece();
  const Shared<MergeItemConfigScriptable> config = a.ItemConfig();
  a.SetMergePiece(b.GetMergePiece());
  // When b is empty its config is not taken over, so a cell that is moved out of keeps neither
  // piece nor config.
  a.SetItemConfig(b.GetMergePiece() ? b.ItemConfig() : nullptr);
  b.SetMergePiece(piece);
  b.SetItemConfig(config);
}

}  // namespace

REGISTER_TYPE(MergeBoard2DView);

void MergeBoard2DView::Describe(Type<MergeBoard2DView>& type) {
  type.Field("_mergeBoard2D", &MergeBoard2DView::_mergeBoard2D)
      .Field("_camera", &MergeBoard2DView::_camera)
      .Field("_mergeObjectContainer", &MergeBoard2DView::_mergeObjectContainer)
      .Field("_stretchCells", &MergeBoard2DView::_stretchCells)
      .Action("ClickedNothing", &MergeBoard2DView::ClickedNothing);
}

void MergeBoard2DView::UpdatePoints(int height, int width) {
  const Rect area = UiRect::Of(Owner()).LocalRect();
  const Vec2 cellSize = area.Size() / Vec2(width, height);
  _cellWidth = cellSize.x;
  _cellHeight = cellSize.y;
  _gridPoints.assign(height, {});
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // The point is the middle of the cell, with row 0 at the area's lower bound. In an area of
      // 400 by 300 from (-200, -150) with 4 columns and 3 rows, cells are 100 wide and high, and
      // row 0, column 0 lies at (-150, -100).
      _gridPoints.at(row).push_back(area.min + cellSize * (Vec2(column, row) + 0.5f));
    }
  }
}

void MergeBoard2DView::InitCell(const CellHandle& cell) {
  const auto [row, column] = cell->GridCoordinate();
  const Ref<SceneObject> object =
      Instantiate(MergeManager::Instance()->GetMergeCellPrefab((row + column) % kCellStyles), Owner());
  const Ref<MergeCellBase2D> cellObject = object->Get<MergeCellBase2D>();
  if (!cellObject) return;
  if (_stretchCells) UiRect::Of(*object).SetSize({_cellWidth, _cellHeight});
  cell->SetMergeCellObject(cellObject);
  cellObject->SetCell(cell);
  Listen(cellObject->OnDragStart, &MergeBoard2DView::StartDragOnCell);
  Listen(cellObject->OnDragEnd, &MergeBoard2DView::EndDragOnCell);
  Listen(cellObject->OnHoverStart, &MergeBoard2DView::StartHoverOnCell);
  Listen(cellObject->OnHoverEnd, &MergeBoard2DView::EndHoverOnCell);
  Listen(cellObject->OnDrag, &MergeBoard2DView::Drag);
  Listen(cellObject->OnClick, &MergeBoard2DView::Click);
  object->SetName("Cell - " + cell->CoordToString());
  object->SetActive(false);
}

void MergeBoard2DView::UpdateCell(const CellHandle& cell) {
  const auto [row, column] = cell->GridCoordinate();
  ObjectOf(cell).SetLocalPosition({_gridPoints.at(row).at(column), 0});
}

void MergeBoard2DView::ActivateCell(const CellHandle& cell) {
  ObjectOf(cell).SetActive(true);
  OnCellInitialized.Raise(cell);
}

bool MergeBoard2DView::SetObject(const CellHandle& cell, MergeItem item, const Placement& placement) {
  const Ref<MergeManager> manager = MergeManager::Instance();
  const std::optional<Template> piece = manager->GetMergePiecePrefab(item);
  if (!piece) return false;
  const Ref<IMergeCellObject> cellObject = cell->MergeCellObject();
  cellObject->SetMergePiece(Instantiate(*piece, _mergeObjectContainer)->Get<IMergePiece>());
  cellObject->SetItemConfig(placement.config ? placement.config : manager->GetItemConfigCopy(item));
  // Piece and config are both in place by now: the board's listener saves at once and reads the
  // config from the cell.
  OnCellObjectSet.Raise(cell, placement.fromMerge, placement.fromLoad);
  if (placement.source) OnSpawnedNewObject.Raise(cell, placement.source);
  return true;
}

void MergeBoard2DView::DestroyObjectInCell(const CellHandle& cell) {
  // A selection left here would make a click on the next piece in this cell count as its second
  // click.
  if (cell == _previouslyClickedCell) ClearSelection();
  cell->MergeCellObject()->DestroyMergeObject();
  OnCellObjectDestroyed.Raise(cell);
  // A listener may have filled the cell again.
  if (cell->isEmpty()) cell->MergeCellObject()->SetItemConfig(nullptr);
}

bool MergeBoard2DView::SpawnFromContainer(const CellHandle& cell) {
  const std::optional<SpawnedItem> spawned = _mergeBoard2D->SpawnFromContainer(cell);
  const SpawnedItem result = spawned.value_or(SpawnedItem{});
  // The event is raised for a failed spawn too, then with a default item and no cell.
  OnClickedObject.Raise(cell, result.item, result.cell);
  return spawned.has_value();
}

CellHandle MergeBoard2DView::GetSelectedItem() const {
  return _previouslyClickedCell && !_previouslyClickedCell->isEmpty() ? _previouslyClickedCell : nullptr;
}

void MergeBoard2DView::StartDragOnCell(const CellHandle& cell) {
  // A second finger would take the drag over, and leave the first one's piece lifted for good.
  if (IsDraggingItem() && Dragging != cell) OnCellDragCancelled.Raise(Dragging);
  Dragging = cell;
  OnDraggingObject.Raise(cell);
}

void MergeBoard2DView::Drag(const CellHandle& cell, const PointerEvent& event) {
  if (cell != Dragging) return;
  _lastDragPosition = {event.position, 0};
  const Ref<SceneObject> piece = cell->MergeCellObject()->GetMergePiece()->Piece();
  // The piece follows the pointer in x and y and keeps its own z; the depth only serves the
  // conversion.
  piece->SetPosition({Vec2(_camera->ScreenToWorld({event.position, kDragDepth})), piece->Position().z});
  if (_dragListener) _dragListener->OnDrag(cell, _lastDragPosition);
}

void MergeBoard2DView::StartHoverOnCell(const CellHandle& cell) {
  HoveringOver = cell;
  if (!IsDraggingItem() || cell == Dragging) return;
  (cell->isEmpty() ? OnCellHoveringOverEmpty : OnCellHoveringOver).Raise(cell, Dragging);
}

void MergeBoard2DView::EndHoverOnCell(const CellHandle& cell) {
  // Another finger may have entered a cell since.
  if (cell == HoveringOver) HoveringOver = nullptr;
  if (!IsDraggingItem() || cell == Dragging) return;
  (cell->isEmpty() ? OnCellHoveringOverEmptyEnd : OnCellHoveringOverEnd).Raise(cell, Dragging);
}

void MergeBoard2DView::EndDragOnCell(const CellHandle& cell) {
  // A drag that a second finger took over has already been cancelled, so its late release must not
  // drop the other piece.
  if (cell != Dragging) return;
  // First, so that a drop that fails still ends the drag.
  Dragging = nullptr;
  if (!HoveringOver || HoveringOver == cell) return CancelDrag(cell);
  Drop(cell, HoveringOver);
}

void MergeBoard2DView::CancelDrag(const CellHandle& cell) {
  if (_dragListener && _dragListener->InterceptCanceledDrag(cell, _lastDragPosition)) return;
  OnCellDragCancelled.Raise(cell);
}

void MergeBoard2DView::Drop(const CellHandle& from, const CellHandle& to) {
  // Read before the swap, which fills the target and so would change the answer below.
  const bool moves = to->isEmpty();
  if (moves) {
    SwapPlaces(*from->MergeCellObject(), *to->MergeCellObject());
    OnCellObjectMoved.Raise(from, to);
  } else if (!TryMerge(from, to)) {
    RefuseMerge(from, to);
  }
  if (_dragListener) _dragListener->OnDragEnded();
  if (moves) MoveSelection(from, to);
}

bool MergeBoard2DView::TryMerge(const CellHandle& from, const CellHandle& to) {
  const Ref<MergeManager> manager = MergeManager::Instance();
  const IMergeCellObject& dragged = *from->MergeCellObject();
  IMergeCellObject& target = *to->MergeCellObject();
  if (!manager->CanMerge2X(dragged, target) || !manager->Merge2X(dragged, target)) return false;
  target.GetMergePiece()->Piece()->SetParent(_mergeObjectContainer, true);
  // The source is emptied before OnCellObjectSet goes out, because the board saves on that event
  // and would otherwise write the dragged piece as well as the merged one.
  DestroyObjectInCell(from);
  OnCellMergeSuccess.Raise(from, to);
  OnCellObjectSet.Raise(to, true, false);
  if (_previouslyClickedCell == to) ClearSelection();
  return true;
}

void MergeBoard2DView::RefuseMerge(const CellHandle& from, const CellHandle& to) {
  OnCellMergeFailed.Raise(from, to);
  if (!MergeManager::Instance()->ShouldSwapAfterFailedMerge()) return;
  SwapPlaces(*from->MergeCellObject(), *to->MergeCellObject());
  OnCellSwappedPlaces.Raise(from, to);
  MoveSelection(from, to);
}

void MergeBoard2DView::Click(const CellHandle& cell) {
  if (cell->isEmpty()) return ClearSelection();
  if (cell != _previouslyClickedCell) {
    OnClickedObject.Raise(cell, {}, nullptr);
  } else if (!ClickAgain(cell)) {
    // The manager has taken the spawn over, so the selection stays as it is and no event follows.
    return;
  }
  OnObjectSelected.Raise(cell);
  // The second click may have emptied the cell, by consuming the piece or by destroying a spawner
  // that ran out.
  _previouslyClickedCell = cell->isEmpty() ? nullptr : cell;
}

bool MergeBoard2DView::ClickAgain(const CellHandle& cell) {
  const Ref<MergeManager> manager = MergeManager::Instance();
  // A handle of its own, because destroying the piece clears the cell's config before Item() is
  // read for the event.
  const Shared<MergeItemConfigScriptable> config = cell->MergeCellObject()->ItemConfig();
  // When the content is empty or the board full, a spawner that is also consumable is consumed
  // instead.
  if (config->IsSpawner && config->HasContent() && _mergeBoard2D->HasRoom()) {
    if (manager->OverrideContainerSpawning()) {
      manager->TryToSpawnFrom(cell);
      return false;
    }
    SpawnFromContainer(cell);
  } else if (config->IsConsumable) {
    DestroyObjectInCell(cell);
    OnObjectConsumed.Raise(cell, config->Item());
  }
  return true;
}

void MergeBoard2DView::MoveSelection(const CellHandle& from, const CellHandle& to) {
  if (_previouslyClickedCell != from && _previouslyClickedCell != to) return;
  // The selection ends on the target whichever of the two cells had it: after a swap it follows
  // the dragged piece, even if the other piece was selected.
  _previouslyClickedCell = to;
  OnObjectSelected.Raise(to);
}

void MergeBoard2DView::ClearSelection() {
  _previouslyClickedCell = nullptr;
  ClickedNothing();
}

}  // namespace Pelorix::Tessels::Merge
