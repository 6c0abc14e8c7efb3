#pragma once

#include "framework/tutorial/tutorial_step_ids.h"
#include "menus/inventory/inventory_menu.h"

namespace Pelorix {

class PopupOpener;

// What the two kinds of rods page share. Each has a layout for one slot and one for two, and the menu
// configuration's `equip2Items` chooses.
class InventoryMenuRods : public InventoryMenu {
 public:
  static void Describe(Type<InventoryMenuRods>& type);

  void OnClickItemInfo() override;

 protected:
  void ApplyMenuSettings() override;
  ItemSorter PrepareSortingRules() const override;
  void SetupSelectedItemView(const Item& item) override;
  void SetSelectedItemName(const std::string& name) override;
  void UpdateEquippedItemView(ItemIds equippedItem1, ItemIds equippedItem2) override;
  void SetupTutorialHighlighter(const Item& item, const Ref<InventoryItem>& card) override;
  void HandleTutorial() override;

  bool HasTwoSlots() const;

  // The lesson on equipping a rod takes three stages: tap its card, equip it, done.
  static TutorialStepIds LessonStage(int index);
  // Ends the lesson, and says so, when its rod is in slot 1.
  bool TryFinishLesson() const;
  virtual void OnLessonCardTapped() {}
  virtual void PointAtEquipButton() {}

  Ref<InventoryItem> _selectedItemViewSingleEquip;
  Ref<Text> _equippedItem1Level;

 private:
  Ref<Text> _selectedItemNameSingleEquip;
  Ref<PopupOpener> _abilityUnlockedPopupOpener;
};

}  // namespace Pelorix
