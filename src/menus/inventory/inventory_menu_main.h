#pragma once

#include "menus/inventory/inventory_menu_rods.h"

namespace Pelorix {

class StatViewRow;

// The rods page for rods without perks: stats as bars, equip buttons, and an upgrade in place.
class InventoryMenuMain final : public InventoryMenuRods {
 public:
  static void Describe(Type<InventoryMenuMain>& type);

 private:
  void ApplyMenuSettings() override;
  void UpdateSelectedItemView(const Item& item) override;
  void SetEquipButton1Interactable(bool interactable) override;
  void UpdateEquippedItemView(ItemIds equippedItem1, ItemIds equippedItem2) override;
  void ShowUpgradeAnimation(const Item& item) override;
  void OnLessonCardTapped() override;
  void PointAtEquipButton() override;

  void PopulateStatView(const ItemConfigScriptable& rod, bool canUpgradeItem);
  Ref<StatViewRow> CreateStatRow();

  Template _statViewRowPrefab;
  Ref<SceneObject> _statViewList;
  Ref<SceneObject> _statViewInfoButton;
  // The sum of the rod's stats.
  Ref<Text> _powerLevel;

  // With two slots.
  Ref<SceneObject> _equippedItemsView;
  Ref<Text> _equippedItem2Level;
  Ref<SceneObject> _selectedItemNameBg;
  // With one.
  Ref<SceneObject> _selectedItemNameBgSingleEquip;
  Ref<Button> _equipButtonSingleEquip;

  std::vector<Ref<StatViewRow>> _statRows;
};

}  // namespace Pelorix
