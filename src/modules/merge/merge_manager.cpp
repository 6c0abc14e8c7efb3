/*
 * Applies the merge rules, looks up configurations and templates, owns access to the save record
 * and passes other requests on to the board and its view. CanMerge2X decides a merge, Merge2X
 * carries it out on the target cell, and the view's success event then leads to bonus items from
 * the spawn rules. SpawnNewItem only announces an item; placing it is up to the listeners of
 * OnSpawnNewItem.
 */
#include "modules/merge/merge_manager.h"

#include <array>

#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/reflect/type.h"
#include "modules/merge/item_icon_wrapper_scriptable.h"
#include "modules/merge/merge_board_2d.h"
#include "modules/merge/merge_board_2d_view.h"
#include "modules/merge/merge_config_scriptable.h"
#include "modules/merge/merge_item_config_scriptable.h"
#include "modules/merge/merge_wrapper_scriptable.h"
#include "modules/merge/scene_save_file.h"
#include "modules/not_implemented.h"

namespace Pelorix::Tessels::Merge {
namespace {

// What the space key draws from.
constexpr std::array kDebugClasses{MergeClass::Class0, MergeClass::Class0, MergeClass::Class0,
                                   MergeClass::Class1, MergeClass::Class1, MergeClass::Class2};

// Does not check the upper end: CanMerge2X must have passed first, which keeps the result within
// the class's maximum. Class0Tier1 becomes Class0Tier2.
MergeItem NextTier(MergeItem item) {
  return {item.Class, static_cast<MergeTier>(static_cast<int>(item.Tier) + 1)};
}

}  // namespace

REGISTER_TYPE(MergeManager);

void MergeManager::Describe(Type<MergeManager>& type) {
  type.Base<SingletonBase>()
      .Field("_config", &MergeManager::_config)
      .Field("_wrapper", &MergeManager::_wrapper)
      .Field("_mergeBoard2dView", &MergeManager::_mergeBoard2dView)
      .Field("_mergeBoard2d", &MergeManager::_mergeBoard2d)
      .Field("_itemIconWrapper", &MergeManager::_itemIconWrapper);
}

void MergeManager::Enabling() {
  ListenWhileEnabled(_mergeBoard2dView->OnCellMergeSuccess, &MergeManager::OnCellMergeSucess);
  ListenWhileEnabled(_mergeBoard2dView->OnCellObjectSet, &MergeManager::OnCellObjectSet);
  ListenWhileEnabled(_mergeBoard2d->OnMergeBoardInitialized, &MergeManager::OnBoardInitialized);
}

void MergeManager::Frame() {
  if (!Input::WasKeyReleased(Key::Space)) return;
  // Repeated entries serve as weights: the table holds Class0 three times, Class1 twice and Class2
  // once.
  SpawnNewItem({kDebugClasses.at(Random::Range(0, Count(kDebugClasses))), MergeTier::Tier0});
}

MergeTesselDataObject& MergeManager::DataObject() {
  // Opened on first use, because loading, saving, spawning or merging may be the first to need the
  // record.
  if (!_dataObject)
    _dataObject = OpenSceneSaveFile<MergeTesselDataObject>(TESSEL_SAVE_FILE_NAME, SerializerSettings());
  return *_dataObject;
}

// Height counts the rows and so comes first, matching GridPosition, whose x is the row.
GridPosition MergeManager::BoardSize() const { return {_config->Height, _config->Width}; }

bool MergeManager::CanMerge2X(const IMergeCellObject& a, const IMergeCellObject& b) const {
  if (_config->MergingRule == MergeRule::Custom) throw NotImplemented("The custom merge rule");
  if (_config->MergingRule != MergeRule::SameClassSameTier) return false;
  const MergeItem item = a.ItemConfig()->Item();
  // The items are equal, so checking one tier covers both. With a maximum of Tier2, two Tier1
  // items merge and two Tier2 items do not.
  return item == b.ItemConfig()->Item() && item.Tier < _config->GetMaxTier(item.Class);
}

bool MergeManager::Merge2X(const IMergeCellObject& a, IMergeCellObject& b) const {
  // The rule is tested before the call so that Custom gives false here, where CanMerge2X would
  // throw.
  if (_config->MergingRule != MergeRule::SameClassSameTier || !CanMerge2X(a, b)) return false;
  const MergeItem result = NextTier(a.ItemConfig()->Item());
  const Shared<MergeItemConfigScriptable> config = GetItemConfigCopy(result);
  const std::optional<Template> piece = GetMergePiecePrefab(result);
  // Both lookups finish before the target is touched, so a next tier without a configuration or
  // template leaves its old item intact.
  if (!config || !piece) return false;
  // The old piece has to go before SetMergePiece, which merely replaces the reference. Only b is
  // changed; clearing the source cell is left to the caller.
  b.DestroyMergeObject();
  b.SetItemConfig(config);
  b.SetMergePiece(Instantiate(*piece)->Get<IMergePiece>());
  return true;
}

bool MergeManager::ShouldSwapAfterFailedMerge() const { return _config->SwapPlacesWhenFailedToMerge; }

bool MergeManager::OverrideContainerSpawning() const { return _config->OverrideItemSpawningFromContainers; }

Shared<MergeItemConfigScriptable> MergeManager::GetItemConfigCopy(MergeItem item) const {
  for (const auto& config : _config->ItemConfigs) {
    if (config->Item() == item) return config->CreateInstance();
  }
  return nullptr;
}

std::optional<Template> MergeManager::GetMergePiecePrefab(MergeItem item) const {
  return _wrapper->TryToGetMergePiecePrefab(item);
}

Template MergeManager::GetMergeCellPrefab(int style) const {
  if (style == 1) return _wrapper->MergeObjectPrefabStyle2;
  // An unknown style is logged and then falls back to the template of style 0.
  if (style != 0) Log::Error("No MergeObjectPrefab defined with style id {}", style);
  return _wrapper->MergeObjectPrefab;
}

Shared<Sprite> MergeManager::GetIconForItem(MergeItem item) const {
  Shared<Sprite> icon = _itemIconWrapper->TryGetIconForItem(item);
  // A missing icon is logged and still returned as null, so callers must allow for that.
  if (!icon) Log::Error("No icon configured for item {}", item.ToString());
  return icon;
}

SavedItems& MergeManager::LoadBoard() {
  ++DataObject().MergeSeed;
  // This is the record's own list, not a copy, so what the caller changes in it goes into the next
  // save.
  return DataObject().ItemsOnBoard;
}

void MergeManager::SaveBoard() {
  DataObject();  // Only a registered record is written.
  SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
}

void MergeManager::SpawnNewItem(MergeItem item, const CellHandle& source) {
  OnSpawnNewItem.Raise(item, source);
  ++DataObject().MergeSeed;
}

bool MergeManager::PlayerHasRequiredItems(MergeItem item, int count) const {
  return _mergeBoard2d->GetMergeItemCountOnBoard(item) >= count;
}

CellHandle MergeManager::GetFreeCell() const { return _mergeBoard2d->GetFreeCell(); }

bool MergeManager::SpawnToCell(MergeItem item, const CellHandle& target, const CellHandle& source) {
  // The board takes the source before the target, the reverse of this method. Both have the same
  // type, so the compiler would not notice a mix-up.
  return _mergeBoard2d->SpawnNewItemToCell(item, source, target);
}

bool MergeManager::SpawnFromContainer(const CellHandle& cell) {
  return _mergeBoard2dView->SpawnFromContainer(cell);
}

void MergeManager::DestroyItemInCell(const CellHandle& cell) { _mergeBoard2dView->DestroyObjectInCell(cell); }

CellHandle MergeManager::SelectedItem() const { return _mergeBoard2dView->GetSelectedItem(); }

void MergeManager::SetDragListener(const Ref<IDragListener>& listener) {
  _mergeBoard2dView->SetDragListener(listener);
}

bool MergeManager::IsMergeBoardInitialized() const { return _mergeBoard2d->IsMergeBoardInitialized(); }

void MergeManager::OnCellMergeSucess(const CellHandle&, const CellHandle& to) {
  // The target already carries the merged item here, so the rules are tested against the result
  // and not the two items that went in.
  const MergeItem merged = to->MergeCellObject()->ItemConfig()->Item();
  for (const auto& rule : _config->AdditionalSpawnRules) {
    if (rule.AppliesTo(merged)) SpawnNewItem({rule.classToSpawn, rule.tierToSpawn}, to);
  }
  // Comes on top of the step inside each SpawnNewItem: a merge that matches two rules advances the
  // seed by three.
  ++DataObject().MergeSeed;
}

void MergeManager::OnCellObjectSet(const CellHandle& cell, bool fromMerge, bool fromLoad) {
  // Passes the view's event on, so listeners can follow the board's contents through the manager
  // alone.
  MergeBoardContentChanged.Raise(cell, fromMerge, fromLoad);
}

}  // namespace Pelorix::Tessels::Merge
