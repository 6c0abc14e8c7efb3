#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "framework/bootstrap/generic_singleton.h"
#include "modules/merge/merge_cell.h"
#include "modules/merge/merge_item.h"
#include "modules/merge/merge_tessel_data_object.h"

namespace Pelorix {
class ItemIconWrapperScriptable;
class Sprite;
}  // namespace Pelorix

namespace Pelorix::Tessels::Merge {

class IDragListener;
class MergeBoard2D;
class MergeBoard2DView;
class MergeConfigScriptable;
class MergeWrapperScriptable;

// Keeps the merge board's rules, tables and saved record, and is all that other modules need to know of the
// board. It refers to its scene, so `_dontDestroyOnLoad` belongs off; and that scene must be loaded after
// start-up, since nothing here waits for the save-game manager.
class MergeManager : public GenericSingleton<MergeManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMergeDataObject";

  static void Describe(Type<MergeManager>& type);
  // With type names, so that a spawner's content comes back as the same kind.
  static JsonOptions SerializerSettings() { return {.typeNames = true}; }

  MergeTesselDataObject& DataObject();
  // Rows and columns.
  GridPosition BoardSize() const;

  // `a` is the dragged one. Throws for the Custom rule.
  bool CanMerge2X(const IMergeCellObject& a, const IMergeCellObject& b) const;
  // Gives `b` the next tier, with a piece that has no parent yet. Removing `a` is left to the caller.
  bool Merge2X(const IMergeCellObject& a, IMergeCellObject& b) const;
  bool ShouldSwapAfterFailedMerge() const;
  bool OverrideContainerSpawning() const;

  // Empty when the item has no configuration.
  Shared<MergeItemConfigScriptable> GetItemConfigCopy(MergeItem item) const;
  // These three log an error for what their table lacks.
  std::optional<Template> GetMergePiecePrefab(MergeItem item) const;
  Template GetMergeCellPrefab(int style) const;
  Shared<Sprite> GetIconForItem(MergeItem item) const;

  // The record's own list, which the board fills in place. Raises the seed.
  SavedItems& LoadBoard();
  void SaveBoard();
  int CurretSeed() { return DataObject().MergeSeed; }

  // Onto a random empty cell; the item is lost when there is none.
  void SpawnNewItem(MergeItem item, const CellHandle& source = {});
  void DestroyItem(MergeItem item) { OnDestroyItem.Raise(item); }
  bool PlayerHasRequiredItems(MergeItem item, int count) const;
  CellHandle GetFreeCell() const;
  bool SpawnToCell(MergeItem item, const CellHandle& target, const CellHandle& source);
  bool SpawnFromContainer(const CellHandle& cell);
  void DestroyItemInCell(const CellHandle& cell);
  CellHandle SelectedItem() const;
  void SetDragListener(const Ref<IDragListener>& listener);
  void TryToSpawnFrom(const CellHandle& cell) { OnTryToSpawnFromThis.Raise(cell); }
  bool IsMergeBoardInitialized() const;

  // Requests to the board. The cell is the item's source, and may be empty.
  static inline Event<MergeItem, CellHandle> OnSpawnNewItem;
  static inline Event<MergeItem> OnDestroyItem;
  // A ready spawner was tapped while the configuration overrides spawning.
  static inline Event<CellHandle> OnTryToSpawnFromThis;
  Event<> OnMergeBoardInitialized;
  // An item was placed: the cell, whether by a merge, whether by loading.
  Event<CellHandle, bool, bool> MergeBoardContentChanged;

 private:
  void Enabling() override;
  void Frame() override;

  void OnCellMergeSucess(const CellHandle& from, const CellHandle& to);
  void OnCellObjectSet(const CellHandle& cell, bool fromMerge, bool fromLoad);
  void OnBoardInitialized() { OnMergeBoardInitialized.Raise(); }

  Shared<MergeConfigScriptable> _config;
  Shared<MergeWrapperScriptable> _wrapper;
  Ref<MergeBoard2DView> _mergeBoard2dView;
  Ref<MergeBoard2D> _mergeBoard2d;
  Shared<ItemIconWrapperScriptable> _itemIconWrapper;
  Shared<MergeTesselDataObject> _dataObject;
};

}  // namespace Pelorix::Tessels::Merge
