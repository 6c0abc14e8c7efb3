#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "modules/merge/merge_view.h"

namespace Pelorix {
class Camera;
}  // namespace Pelorix

namespace Pelorix::Tessels::Merge {

class MergeBoard2D;

// How an item comes to be placed.
struct Placement {
  bool fromMerge = false;
  CellHandle source;
  // Empty for a fresh copy of the item's configuration.
  Shared<MergeItemConfigScriptable> config;
  bool fromLoad = false;
};

// Lays the cells out over its UI rectangle, places and removes pieces, and turns the cells' pointer events
// into merges, moves, swaps and taps.
class MergeBoard2DView : public Component, public IMergeView {
 public:
  static void Describe(Type<MergeBoard2DView>& type);

  void UpdatePoints(int height, int width);
  // Makes the cell's object, switched off.
  void InitCell(const CellHandle& cell);
  void UpdateCell(const CellHandle& cell);
  void ActivateCell(const CellHandle& cell);

  // The cell must be empty. False when the item has no piece template.
  bool SetObject(const CellHandle& cell, MergeItem item, const Placement& placement);
  void DestroyObjectInCell(const CellHandle& cell);
  bool SpawnFromContainer(const CellHandle& cell);

  // Empty unless a full cell is selected.
  CellHandle GetSelectedItem() const;
  void SetDragListener(const Ref<IDragListener>& listener) { _dragListener = listener; }
  void ClickedNothing() { OnClickNothing.Raise(); }

  // From which cell, on which.
  Event<CellHandle, CellHandle> OnCellSwappedPlaces;
  // The cell is empty when the tap has used its item up.
  Event<CellHandle> OnObjectSelected;
  Event<> OnClickNothing;
  Event<CellHandle, MergeItem> OnObjectConsumed;

  // The cell whose item is being dragged, and the cell under the pointer.
  CellHandle Dragging;
  CellHandle HoveringOver;

 private:
  void StartDragOnCell(const CellHandle& cell);
  void Drag(const CellHandle& cell, const PointerEvent& event);
  void StartHoverOnCell(const CellHandle& cell);
  void EndHoverOnCell(const CellHandle& cell);
  void EndDragOnCell(const CellHandle& cell);
  void Click(const CellHandle& cell);

  bool IsDraggingItem() const { return Dragging && !Dragging->isEmpty(); }
  void CancelDrag(const CellHandle& cell);
  void Drop(const CellHandle& from, const CellHandle& to);
  bool TryMerge(const CellHandle& from, const CellHandle& to);
  void RefuseMerge(const CellHandle& from, const CellHandle& to);
  // False when the tap was handed to a listener of the manager, which then answers it alone.
  bool ClickAgain(const CellHandle& cell);
  void MoveSelection(const CellHandle& from, const CellHandle& to);
  void ClearSelection();

  Ref<MergeBoard2D> _mergeBoard2D;
  Ref<Camera> _camera;
  // Unscaled: a merged piece is made outside it and keeps its size.
  Ref<SceneObject> _mergeObjectContainer;
  bool _stretchCells = false;

  Ref<IDragListener> _dragListener;
  // The centres of the cells, by row and column.
  std::vector<std::vector<Vec2>> _gridPoints;
  float _cellWidth = 0;
  float _cellHeight = 0;
  Vec3 _lastDragPosition{0};
  // The selection.
  CellHandle _previouslyClickedCell;
};

}  // namespace Pelorix::Tessels::Merge
