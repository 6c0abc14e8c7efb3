/*
 * Runs the rods page that lists a rod's stats in rows and equips through buttons.
 * ApplyMenuSettings picks the layout for one slot or two, and later methods ask HasTwoSlots again
 * to reach the matching button or card. A selection passes through UpdateSelectedItemView to
 * PopulateStatView, which fills rows that are kept between selections. The lesson hooks, called
 * from the rods base, either end the lesson or put a highlighter on an equip button.
 */
#include "menus/inventory/inventory_menu_main.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "framework/tutorial/tutorial_highlighter.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/presentation/item_stats_wrapper_scriptable.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/inventory/inventory_item.h"
#include "menus/inventory/optional_parts.h"
#include "menus/inventory/stat_view_row.h"

namespace Pelorix {

REGISTER_TYPE(InventoryMenuMain);

void InventoryMenuMain::Describe(Type<InventoryMenuMain>& type) {
  using Self = InventoryMenuMain;
  type.Base<InventoryMenuRods>()
      .Field("_statViewRowPrefab", &Self::_statViewRowPrefab)
      .Field("_statViewList", &Self::_statViewList)
      .Optional("_statViewInfoButton", &Self::_statViewInfoButton)
      .Optional("_powerLevel", &Self::_powerLevel)
      .Optional("_equippedItemsView", &Self::_equippedItemsView)
      .Optional("_equippedItem2Level", &Self::_equippedItem2Level)
      .Optional("_selectedItemNameBg", &Self::_selectedItemNameBg)
      .Optional("_selectedItemNameBgSingleEquip", &Self::_selectedItemNameBgSingleEquip)
      .Optional("_equipButtonSingleEquip", &Self::_equipButtonSingleEquip);
}

// The layouts exclude each other: one flag shows the parts of one and hides those of the other.
void InventoryMenuMain::ApplyMenuSettings() {
  const bool twoSlots = HasTwoSlots();
  ShowPart(_selectedItemView, twoSlots);
  ShowPart(_equipItem1Button, twoSlots);
  ShowPart(_equipItem2Button, twoSlots);
  ShowPart(_selectedItemNameBg, twoSlots);
  ShowPart(_selectedItemViewSingleEquip, !twoSlots);
  ShowPart(_equipButtonSingleEquip, !twoSlots);
  ShowPart(_selectedItemNameBgSingleEquip, !twoSlots);

  InventoryMenuRods::ApplyMenuSettings();
  if (twoSlots) return EquipDefaultItem(ItemEquipSlot::Slot2, _menuConfig->defaultEquippedItem2);
  // With one slot, a rod still held in slot 2 would stay equipped out of sight, so the slot is
  // cleared.
  InventoryManager::Instance()->ResetEquipSlot(ItemTypes::MainItem, ItemEquipSlot::Slot2);
  ShowPart(_equippedItemsView, false);
}

void InventoryMenuMain::UpdateSelectedItemView(const Item& item) {
  InventoryMenu::UpdateSelectedItemView(item);
  PopulateStatView(*item, InventoryManager::Instance()->CanUpgradeItemNow(*item));
}

void InventoryMenuMain::PopulateStatView(const ItemConfigScriptable& rod, bool canUpgradeItem) {
  const int level = InventoryManager::Instance()->GetItemLevel(rod.itemId);
  ShowPart(_statViewInfoButton, rod.hasAbility && level >= rod.abilityUnlockLevel);

  // The list depends on the item type and not on the rod, so rows made on the first call serve
  // later rods too.
  const std::vector<ItemStatEntry> stats =
      Config<ItemStatsWrapperScriptable>()->GetConfiguredItemStatsForItemType(ItemTypes::MainItem);
  while (_statRows.size() < stats.size()) _statRows.push_back(CreateStatRow());
  float powerLevel = 0;
  for (int i = 0; i < Count(stats); ++i) {
    const ItemStatEntry& stat = stats.at(i);
    // A locked rod shows what it will begin with.
    const float current = rod.GetStatForLevel(stat.statId, std::max(level, 1));
    // Equal values mean no gain. At level 3 with an upgrade ready, current is read at 3 and next
    // at 4. At level 0 both are read at 1, so a first unlock shows no gain.
    const float next = canUpgradeItem ? rod.GetStatForLevel(stat.statId, level + 1) : current;
    powerLevel += current;
    _statRows.at(i)->Setup(stat.StatName(), current, next, stat.maxValue,
                           GameWrapper::Instance()->GetItemStatIconAsync(stat.statId));
  }
  WritePart(_powerLevel, ToText(powerLevel));
}

Ref<StatViewRow> InventoryMenuMain::CreateStatRow() {
  const Ref<SceneObject> row = Instantiate(_statViewRowPrefab, _statViewList);
  row->SetActive(true);
  return row->Get<StatViewRow>();
}

void InventoryMenuMain::SetEquipButton1Interactable(bool interactable) {
  (HasTwoSlots() ? _equipItem1Button : _equipButtonSingleEquip)->SetInteractable(interactable);
}

void InventoryMenuMain::UpdateEquippedItemView(ItemIds equippedItem1, ItemIds equippedItem2) {
  InventoryMenuRods::UpdateEquippedItemView(equippedItem1, equippedItem2);
  WritePart(_equippedItem2Level, ToText(InventoryManager::Instance()->GetItemLevel(equippedItem2)));
}

void InventoryMenuMain::ShowUpgradeAnimation(const Item& item) {
  Celebrate(item, HasTwoSlots() ? _selectedItemView : _selectedItemViewSingleEquip);
}

// The rod may already be in slot 1 when its card is tapped. Then nothing is left to equip and the
// lesson ends at once.
void InventoryMenuMain::OnLessonCardTapped() {
  if (!TryFinishLesson()) PointAtEquipButton();
}

void InventoryMenuMain::PointAtEquipButton() {
  const Ref<Button> button = HasTwoSlots() ? _equipItem2Button : _equipButtonSingleEquip;
  // A card tap and HandleTutorial both lead here, so a highlighter that is already on the button
  // is kept, not doubled.
  if (!button || button->Owner().Get<TutorialHighlighter>()) return;
  button->Owner().Add<TutorialHighlighter>()->Setup(LessonStage(1), LessonStage(2), &button->Owner());
}

}  // namespace Pelorix
