/*
 * Turns the pointer actions bound on a cell template into events that carry the cell. The drag
 * flag ties them together: while it is set, taps are swallowed and the piece is not pulled back to
 * its cell. Drag events need a piece, whereas hovers and taps also come from empty cells.
 */
#include "modules/merge/merge_cell_base_2d.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "modules/merge/merge_item_config_scriptable.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(MergeCellBase2D);

void MergeCellBase2D::Describe(Type<MergeCellBase2D>& type) {
  type.Field("_animator", &MergeCellBase2D::_animator)
      .Action("DragStart", &MergeCellBase2D::DragStart)
      .Action("DragEnd", &MergeCellBase2D::DragEnd)
      .Action("HoverOverStart", &MergeCellBase2D::HoverOverStart)
      .Action("HoverOverEnd", &MergeCellBase2D::HoverOverEnd)
      .Action("Drag", &MergeCellBase2D::Drag)
      .Action("Click", &MergeCellBase2D::Click);
}

void MergeCellBase2D::DestroyMergeObject() {
  if (_mergePiece) _mergePiece->Piece()->Destroy();
  // Dropping the reference is what makes the cell report itself empty.
  _mergePiece = nullptr;
}

void MergeCellBase2D::DragStart() {
  if (!_mergePiece) return;
  _dragging = true;
  OnDragStart.Raise(_cell);
}

void MergeCellBase2D::DragEnd() {
  // Cleared even without a piece, so that one lost during a drag cannot leave the cell ignoring
  // taps.
  _dragging = false;
  if (_mergePiece) OnDragEnd.Raise(_cell);
}

void MergeCellBase2D::Drag(const PointerEvent& event) {
  if (_mergePiece) OnDrag.Raise(_cell, event);
}

void MergeCellBase2D::Click() {
  if (!_dragging) OnClick.Raise(_cell);
}

void MergeCellBase2D::LateFrame() {
  if (!_mergePiece || _dragging || !_itemConfig) return;
  const Ref<SceneObject> piece = _mergePiece->Piece();
  piece->SetName(fmt::format("MergePiece: {}.{} : {}", _itemConfig->ItemClass, _itemConfig->ItemTier,
                             _cell->CoordToString()));
  // MergeManager::Merge2X gives its new piece no position; this line puts it in the cell.
  piece->SetPosition(WorldPosition());
}

}  // namespace Pelorix::Tessels::Merge
