#pragma once

#include "menus/inventory/inventory_menu_rods.h"

namespace Pelorix {

class ItemIconLevel;
class PerkButton;
class StatInfo;

// The rods page with perks. A tap equips a rod; upgrades and rerolls are bought in popups.
class InventoryMenuMainPerks final : public InventoryMenuRods {
 public:
  static void Describe(Type<InventoryMenuMainPerks>& type);

  void OnClickUpgrade() override;

 private:
  void Enabling() override;
  void OnItemSelected(const Item& item) override;
  void UpdateSelectedItemView(const Item& item) override;

  void SetupPerkButtons(const ItemConfigScriptable& rod, int level);
  void OnPerkButtonClicked(Ref<PerkButton> button);
  void RefreshIfSelected(ItemIds itemId);

  Ref<SceneObject> _equippedItem1LevelGroup;
  Ref<ItemIconLevel> _equippedItemLevel;
  ItemStatIds _statId1{};
  Ref<StatInfo> _statInfo1;
  ItemStatIds _statId2{};
  Ref<StatInfo> _statInfo2;
  // In the order of a rod's perks.
  std::vector<Ref<PerkButton>> _perkButtons;
  Ref<PopupOpener> _itemUpgradePopupOpener;
  Ref<PopupOpener> _perkUpgradePopupOpener;
};

}  // namespace Pelorix
