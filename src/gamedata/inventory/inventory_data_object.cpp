/*
 * Names the fields of the saved inventory for the type system and turns an item type and slot into
 * a pointer to the matching field. The pointers lead into the object itself, so a write through
 * one changes the inventory at once, and none may outlive the object.
 */
#include "gamedata/inventory/inventory_data_object.h"

#include "engine/reflect/type.h"

namespace Pelorix {
namespace {

// A type with two slots leaves `third` out, so Slot3 gives null for it.
template <class T>
T* Pick(ItemEquipSlot slot, T* first, T* second, T* third = nullptr) {
  switch (slot) {
    case ItemEquipSlot::Slot1:
      return first;
    case ItemEquipSlot::Slot2:
      return second;
    case ItemEquipSlot::Slot3:
      return third;
  }
  return nullptr;
}

}  // namespace

// Each name is tied to its member by hand, so a new field needs a line here too.
void InventoryDataObject::Describe(Type<InventoryDataObject>& type) {
  type.Field("initialized", &InventoryDataObject::initialized)
      .Field("itemLevels", &InventoryDataObject::itemLevels)
      .Field("shardCounts", &InventoryDataObject::shardCounts)
      .Field("newItems", &InventoryDataObject::newItems)
      .Field("equippedItem1", &InventoryDataObject::equippedItem1)
      .Field("equippedItem2", &InventoryDataObject::equippedItem2)
      .Field("equippedSkillItem1", &InventoryDataObject::equippedSkillItem1)
      .Field("equippedSkillItem1Enabled", &InventoryDataObject::equippedSkillItem1Enabled)
      .Field("equippedSkillItem2", &InventoryDataObject::equippedSkillItem2)
      .Field("equippedSkillItem2Enabled", &InventoryDataObject::equippedSkillItem2Enabled)
      .Field("equippedSkillItem3", &InventoryDataObject::equippedSkillItem3)
      .Field("equippedSkillItem3Enabled", &InventoryDataObject::equippedSkillItem3Enabled)
      .Field("equippedLureItem1", &InventoryDataObject::equippedLureItem1)
      .Field("equippedLureItem2", &InventoryDataObject::equippedLureItem2)
      .Field("perkItemStats", &InventoryDataObject::perkItemStats);
}

// Rods and lures have two slots and power-ups three: MainItem with Slot3 gives null, and so does
// PerkItem with any slot.
ItemIds* InventoryDataObject::Slot(ItemTypes itemType, ItemEquipSlot slot) {
  switch (itemType) {
    case ItemTypes::MainItem:
      return Pick(slot, &equippedItem1, &equippedItem2);
    case ItemTypes::SkillItem:
      return Pick(slot, &equippedSkillItem1, &equippedSkillItem2, &equippedSkillItem3);
    case ItemTypes::LureItem:
      return Pick(slot, &equippedLureItem1, &equippedLureItem2);
    default:
      return nullptr;
  }
}

// Covers the same slots as Slot does for SkillItem, so where that gives a pointer, this does too.
bool* InventoryDataObject::SkillSwitch(ItemEquipSlot slot) {
  return Pick(slot, &equippedSkillItem1Enabled, &equippedSkillItem2Enabled, &equippedSkillItem3Enabled);
}

}  // namespace Pelorix
