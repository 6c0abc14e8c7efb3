/*
 * Answers the board view's events, while enabled, with animator triggers, a glow on cells, merge
 * effects and a single selection marker. Dragging is shown by the piece's own animator, the glow
 * by the cell's. A glow lit by hovering has to be put out by whatever ends the drag, so the
 * handlers for merges, moves, refused merges and cancelled drags clear it without testing the
 * merge rules again.
 */
#include "modules/merge/merge_effect_handler.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "modules/merge/merge_board_2d_view.h"
#include "modules/merge/merge_manager.h"

namespace Pelorix::Tessels::Merge {
namespace {

// Needs a cell that holds a piece, so callers must name the cell where the piece stands when the
// event arrives.
void TriggerPiece(const CellHandle& cell, const std::string& trigger) {
  cell->MergeCellObject()->GetMergePiece()->GetAnimator()->SetTrigger(trigger);
}

void SetGlow(const CellHandle& cell, bool glows) {
  cell->MergeCellObject()->GetAnimator()->SetBool("MergePossibleGlow", glows);
}

// The end of a hover applies the same test as its start, so a cell that could not have lit up is
// left alone.
void SetGlowIfMergeable(const CellHandle& hovered, const CellHandle& dragged, bool glows) {
  if (MergeManager::Instance()->CanMerge2X(*hovered->MergeCellObject(), *dragged->MergeCellObject()))
    SetGlow(hovered, glows);
}

void EndDrag(const CellHandle& cellOfPiece, const CellHandle& target) {
  TriggerPiece(cellOfPiece, "DragEnd");
  SetGlow(target, false);
}

}  // namespace

REGISTER_TYPE(MergeEffectHandler);

void MergeEffectHandler::Describe(Type<MergeEffectHandler>& type) {
  type.Field("_mergeBoard2DView", &MergeEffectHandler::_mergeBoard2DView)
      .Field("EffectParent", &MergeEffectHandler::EffectParent)
      .Field("MergeSuccessCornersEffect", &MergeEffectHandler::MergeSuccessCornersEffect)
      .Field("MergeSuccessEffect", &MergeEffectHandler::MergeSuccessEffect)
      .Field("MergeObjectSelectedEffect", &MergeEffectHandler::MergeObjectSelectedEffect)
      .Field("EffectOffset", &MergeEffectHandler::EffectOffset);
}

void MergeEffectHandler::Enabling() {
  using Cell = const CellHandle&;
  MergeBoard2DView& view = *_mergeBoard2DView;
  ListenWhileEnabled(view.OnCellInitialized,
                     [](Cell cell) { cell->MergeCellObject()->GetAnimator()->SetTrigger("Initialize"); });
  ListenWhileEnabled(view.OnCellObjectSet, &MergeEffectHandler::OnCellObjectSet);
  ListenWhileEnabled(view.OnDraggingObject, [](Cell cell) { TriggerPiece(cell, "Dragged"); });
  ListenWhileEnabled(view.OnCellHoveringOver,
                     [](Cell hovered, Cell dragged) { SetGlowIfMergeable(hovered, dragged, true); });
  ListenWhileEnabled(view.OnCellHoveringOverEnd,
                     [](Cell hovered, Cell dragged) { SetGlowIfMergeable(hovered, dragged, false); });
  ListenWhileEnabled(view.OnCellMergeSuccess, &MergeEffectHandler::OnCellMergeSuccess);
  // After a move the piece is expected in the target, so trigger and glow both go there. After a
  // refused merge the trigger goes to the source cell, while the glow to clear is on the target.
  ListenWhileEnabled(view.OnCellObjectMoved, [](Cell, Cell to) { EndDrag(to, to); });
  ListenWhileEnabled(view.OnCellMergeFailed, [](Cell from, Cell to) { EndDrag(from, to); });
  ListenWhileEnabled(view.OnCellDragCancelled, [](Cell cell) { EndDrag(cell, cell); });
  ListenWhileEnabled(view.OnObjectSelected, &MergeEffectHandler::OnObjectSelected);
  ListenWhileEnabled(view.OnClickNothing, [this] { SelectedEffect->SetActive(false); });

  // Each enabling makes a new marker, so the one from an earlier enabling is destroyed first;
  // otherwise markers would pile up under EffectParent.
  if (SelectedEffect) SelectedEffect->Destroy();
  SelectedEffect = Instantiate(MergeObjectSelectedEffect, EffectParent);
  SelectedEffect->SetActive(false);
}

void MergeEffectHandler::OnCellObjectSet(const CellHandle& cell, bool fromMerge, bool fromLoad) {
  // Pieces that come from a merge or a save appear without the creation animation.
  if (!fromMerge && !fromLoad) TriggerPiece(cell, "Created");
}

void MergeEffectHandler::OnCellMergeSuccess(const CellHandle&, const CellHandle& to) {
  for (const Template& effect : {MergeSuccessCornersEffect, MergeSuccessEffect}) {
    Instantiate(effect, EffectPosition(to), kNoRotation, EffectParent);
  }
  // Cleared without asking CanMerge2X: the target now holds the next tier, so the test used for
  // hovering would fail and leave the glow on.
  SetGlow(to, false);
}

void MergeEffectHandler::OnObjectSelected(const CellHandle& cell) {
  SelectedEffect->SetPosition(EffectPosition(cell));
  // A tap that used the item up leaves the cell empty, and the marker is then hidden.
  SelectedEffect->SetActive(!cell->isEmpty());
}

Vec3 MergeEffectHandler::EffectPosition(const CellHandle& cell) const {
  return cell->MergeCellObject()->WorldPosition() + EffectOffset;
}

}  // namespace Pelorix::Tessels::Merge
