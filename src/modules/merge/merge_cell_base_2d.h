#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "modules/merge/merge_cell.h"

namespace Pelorix::Tessels::Merge {

// The component of a cell template. It relays the pointer events that the template binds to its actions, and
// holds its piece in place.
class MergeCellBase2D : public Component, public IMergeCellObject {
 public:
  static void Describe(Type<MergeCellBase2D>& type);

  Ref<IMergePiece> GetMergePiece() const override { return _mergePiece; }
  void SetMergePiece(const Ref<IMergePiece>& piece) override { _mergePiece = piece; }
  CellHandle Cell() const override { return _cell; }
  void SetCell(const CellHandle& cell) override { _cell = cell; }
  Shared<MergeItemConfigScriptable> ItemConfig() const override { return _itemConfig; }
  void SetItemConfig(const Shared<MergeItemConfigScriptable>& config) override { _itemConfig = config; }
  Ref<Animator> GetAnimator() const override { return _animator; }
  Vec3 WorldPosition() const override { return Owner().Position(); }
  void DestroyMergeObject() override;

  void DragStart();
  void DragEnd();
  void HoverOverStart() { OnHoverStart.Raise(_cell); }
  void HoverOverEnd() { OnHoverEnd.Raise(_cell); }
  void Drag(const PointerEvent& event);
  void Click();

  Event<CellHandle> OnDragStart;
  Event<CellHandle> OnDragEnd;
  Event<CellHandle, PointerEvent> OnDrag;
  Event<CellHandle> OnHoverStart;
  Event<CellHandle> OnHoverEnd;
  Event<CellHandle> OnClick;

 private:
  // Late, so that a piece placed by a routine is never drawn before it stands in its cell.
  void LateFrame() override;

  Ref<IMergePiece> _mergePiece;
  CellHandle _cell;
  // Its object also carries the image that the board colours.
  Ref<Animator> _animator;
  Shared<MergeItemConfigScriptable> _itemConfig;
  bool _dragging = false;
};

}  // namespace Pelorix::Tessels::Merge
