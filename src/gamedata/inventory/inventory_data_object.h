#pragma once

#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

template <class T>
class Type;

// What the player owns, as it is saved.
struct InventoryDataObject {
  static void Describe(Type<InventoryDataObject>& type);

  // Null for a slot that does not exist.
  ItemIds* Slot(ItemTypes itemType, ItemEquipSlot slot);
  bool* SkillSwitch(ItemEquipSlot slot);

  bool initialized = false;
  // An item that is not here is locked.
  OrderedMap<ItemIds, int> itemLevels;
  OrderedMap<ShardIds, int> shardCounts;
  // Unlocked by a pack and not looked at yet.
  std::vector<ItemIds> newItems;
  ItemIds equippedItem1{};
  ItemIds equippedItem2{};
  ItemIds equippedSkillItem1{};
  bool equippedSkillItem1Enabled = true;
  ItemIds equippedSkillItem2{};
  bool equippedSkillItem2Enabled = true;
  ItemIds equippedSkillItem3{};
  bool equippedSkillItem3Enabled = true;
  ItemIds equippedLureItem1{};
  ItemIds equippedLureItem2{};
  // Re-rolled perk values.
  OrderedMap<ItemIds, std::vector<std::pair<PerkItemIds, float>>> perkItemStats;
};

}  // namespace Pelorix
