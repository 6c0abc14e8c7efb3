/*
 * At the first frame the dropdown is filled with the names of the ShardIds values, and each click
 * parses the selected text back into an id. Both actions go through ChosenShard, so a missing
 * dropdown, unreadable text or None makes them do nothing.
 */
#include "app/debug/debug_inventory.h"

#include "app/debug/debug_source.h"
#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "gamedata/inventory/inventory_manager.h"

namespace Pelorix {
namespace {

constexpr int kShardsGiven = 20;

}  // namespace

REGISTER_TYPE(DebugInventory);

void DebugInventory::Describe(Type<DebugInventory>& type) {
  type.Action("OnClickAddShard", &DebugInventory::OnClickAddShard)
      .Action("OnClickResetShard", &DebugInventory::OnClickResetShard);
}

void DebugInventory::FirstFrame() {
  _dropdown = Owner().GetInChildren<Dropdown>();
  if (!_dropdown) return;
  std::vector<std::string> names;
  for (const ShardIds shard : EnumValues<ShardIds>()) names.push_back(EnumName(shard));
  _dropdown->SetOptions(std::move(names));
  // The first is None.
  _dropdown->Select(1);
}

std::optional<ShardIds> DebugInventory::ChosenShard() const {
  if (!_dropdown) return std::nullopt;
  const auto shard = ParseEnum<ShardIds>(_dropdown->SelectedText());
  // An empty result from the parse is not equal to None and is returned as it is; None itself is
  // turned into an empty result.
  return shard == ShardIds::None ? std::nullopt : shard;
}

void DebugInventory::OnClickAddShard() const {
  if (const auto shard = ChosenShard()) InventoryManager::Instance()->DebugGiveShards(*shard, kShardsGiven);
}

void DebugInventory::OnClickResetShard() const {
  const auto shard = ChosenShard();
  if (!shard) return;
  InventoryManager& inventory = *InventoryManager::Instance();
  // The count is read at the click, so with 45 shards held 45 are taken.
  inventory.TakeShards(*shard, inventory.GetShardCount(*shard), kDebugSource, kDebugSource);
}

}  // namespace Pelorix
