#pragma once

#include "engine/core/event.h"
#include "modules/merge/merge_cell.h"
#include "modules/merge/merge_item.h"

namespace Pelorix::Tessels::Merge {

// What any view of a board announces.
class IMergeView {
 public:
  virtual ~IMergeView() = default;

  Event<CellHandle> OnCellInitialized;
  // An item was placed: the cell, whether by a merge, whether by loading.
  Event<CellHandle, bool, bool> OnCellObjectSet;
  Event<CellHandle> OnCellObjectDestroyed;

  // How a drop ended: from which cell, on which.
  Event<CellHandle, CellHandle> OnCellMergeSuccess;
  Event<CellHandle, CellHandle> OnCellObjectMoved;
  Event<CellHandle, CellHandle> OnCellMergeFailed;
  Event<CellHandle> OnCellDragCancelled;

  Event<CellHandle> OnDraggingObject;
  // A drag enters or leaves another cell: that cell, and the dragged one.
  Event<CellHandle, CellHandle> OnCellHoveringOver;
  Event<CellHandle, CellHandle> OnCellHoveringOverEnd;
  Event<CellHandle, CellHandle> OnCellHoveringOverEmpty;
  Event<CellHandle, CellHandle> OnCellHoveringOverEmptyEnd;

  // The new item's cell, and its source.
  Event<CellHandle, CellHandle> OnSpawnedNewObject;
  // A first tap on an item, or a tap that tried to spawn: the cell, and what came out and where, if anything.
  Event<CellHandle, MergeItem, CellHandle> OnClickedObject;
};

// A component that follows drags from outside the board, such as a bin. Positions are screen pixels.
class IDragListener {
 public:
  virtual ~IDragListener() = default;

  virtual void OnDrag(const CellHandle& cell, const Vec3& position) = 0;
  // The item was dropped on no cell or on its own. True takes the drop over, and no cancel is announced.
  virtual bool InterceptCanceledDrag(const CellHandle& cell, const Vec3& position) = 0;
  // The item was dropped on another cell.
  virtual void OnDragEnded() = 0;
};

}  // namespace Pelorix::Tessels::Merge
