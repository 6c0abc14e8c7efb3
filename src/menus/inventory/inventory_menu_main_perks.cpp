/*
 * Runs the rods page on which tapping a card also equips the rod, and purchases happen in popups.
 * The page itself buys nothing: it opens a popup for the selected rod and then learns of the
 * result through the inventory events it listens to while enabled. Those events end in
 * RefreshIfSelected, which redraws the selected rod. The redraw goes through
 * UpdateSelectedItemView, where the rod's level decides between locked and normal views of stats
 * and perks.
 */
#include "menus/inventory/inventory_menu_main_perks.h"

#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/presentation/item_icon_level.h"
#include "menus/inventory/inventory_item.h"
#include "menus/inventory/inventory_item_upgrade_popup.h"
#include "menus/inventory/optional_parts.h"
#include "menus/inventory/perk_button.h"
#include "menus/inventory/perk_upgrade_popup.h"
#include "menus/inventory/stat_info.h"

namespace Pelorix {
namespace {

// Level 0 is a locked rod: the line gets the stat alone, and no value is looked up for a level
// that doesn't exist yet.
void ShowStat(StatInfo& line, const ItemConfigScriptable& rod, ItemStatIds stat, int level) {
  if (level == 0) return line.SetupLocked(stat);
  line.Setup(stat, rod.GetStatForLevel(stat, level));
}

}  // namespace

REGISTER_TYPE(InventoryMenuMainPerks);

void InventoryMenuMainPerks::Describe(Type<InventoryMenuMainPerks>& type) {
  using Self = InventoryMenuMainPerks;
  type.Base<InventoryMenuRods>()
      .Optional("_equippedItem1LevelGroup", &Self::_equippedItem1LevelGroup)
      .Field("_equippedItemLevel", &Self::_equippedItemLevel)
      .Field("_statId1", &Self::_statId1)
      .Field("_statInfo1", &Self::_statInfo1)
      .Field("_statId2", &Self::_statId2)
      .Field("_statInfo2", &Self::_statInfo2)
      .Field("_perkButtons", &Self::_perkButtons)
      .Field("_itemUpgradePopupOpener", &Self::_itemUpgradePopupOpener)
      .Field("_perkUpgradePopupOpener", &Self::_perkUpgradePopupOpener);
}

void InventoryMenuMainPerks::Enabling() {
  ListenWhileEnabled(PerkButton::OnPerkButtonClicked, &InventoryMenuMainPerks::OnPerkButtonClicked);
  ListenWhileEnabled(InventoryManager::OnItemLevelChanged,
                     [this](ItemIds item, int, int, int, const std::string&, const std::string&, ItemTypes) {
                       RefreshIfSelected(item);
                     });
  ListenWhileEnabled(InventoryManager::OnPerkItemStatValueUpdated,
                     [this](ItemIds item, PerkItemIds, float, float) { RefreshIfSelected(item); });
  ListenWhileEnabled(InventoryItem::OnItemEquipClicked, [this](Ref<InventoryItem> card) { EquipCard(card); });
  // Over the world the page is hidden under its own popups, and misses what is bought in them.
  RefreshIfSelected(_selectedItem);
}

// The events report whichever item changed, so changes to other rods are dropped here. With
// nothing selected, SelectedItem is empty and nothing is redrawn.
void InventoryMenuMainPerks::RefreshIfSelected(ItemIds itemId) {
  const Item rod = SelectedItem();
  if (rod && itemId == _selectedItem) RefreshItem(rod);
}

void InventoryMenuMainPerks::OnItemSelected(const Item& item) {
  InventoryMenu::OnItemSelected(item);
  // Equipping comes after the base has handled the selection, because the slot 1 click takes no
  // item and works on the selected one.
  OnClickEquipSlot1();
}

void InventoryMenuMainPerks::UpdateSelectedItemView(const Item& item) {
  InventoryMenu::UpdateSelectedItemView(item);
  const int level = InventoryManager::Instance()->GetItemLevel(item->itemId);
  ShowStat(*_statInfo1, *item, _statId1, level);
  ShowStat(*_statInfo2, *item, _statId2, level);
  WritePart(_equippedItem1Level, ToText(level));
  ShowPart(_equippedItem1LevelGroup, level > 0);
  _equippedItemLevel->SetLevel(level, item->GetMaxLevel());
  ShowPart(_equippedItemLevel, level > 0);
  SetupPerkButtons(*item, level);
}

// The loop runs over the buttons, not the perks, so leftovers from the previous rod are cleared.
// With three buttons and two perks, the third is set to None and hidden. A rod with no perk list
// counts as having an empty one, which hides them all.
void InventoryMenuMainPerks::SetupPerkButtons(const ItemConfigScriptable& rod, int level) {
  const std::vector<PerkItemIds> perks = rod.PerkItems.value_or(std::vector<PerkItemIds>());
  for (int i = 0; i < Count(_perkButtons); ++i) {
    const PerkItemIds perk = i < Count(perks) ? perks.at(i) : PerkItemIds::None;
    ShowPart(_perkButtons.at(i), perk != PerkItemIds::None);
    _perkButtons.at(i)->Setup(rod.itemId, perk, level, level > 0);
  }
}

void InventoryMenuMainPerks::OnClickUpgrade() {
  const Item rod = SelectedItem();
  // A click may arrive when no rod is selected or the upgrade can't be made now. In both cases no
  // popup opens.
  if (!rod || !InventoryManager::Instance()->CanUpgradeItemNow(*rod)) return;
  const Ref<Popup> popup = _itemUpgradePopupOpener->OpenPopup();
  if (popup) popup->Owner().Get<InventoryItemUpgradePopup>()->Setup(_selectedItem);
}

void InventoryMenuMainPerks::OnPerkButtonClicked(Ref<PerkButton> button) {
  const Ref<Popup> popup = _perkUpgradePopupOpener->OpenPopup();
  if (popup) popup->Owner().Get<PerkUpgradePopup>()->Setup(_selectedItem, button->PerkItemId());
}

}  // namespace Pelorix
