#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/menu_ids.h"
#include "gamedata/inventory/item_sorter.h"

namespace Pelorix {

class Button;
class GridLayout;
class Image;
class InventoryItem;
class MenuConfigScriptable;
class Text;
class UpgradeButton;

// The frame of every inventory page: a grid of cards of one item type, and a detail area in which the
// selected item is equipped and upgraded. It keeps nothing of its own; the pages derive from it.
class InventoryMenu : public Component {
 public:
  using Item = Shared<ItemConfigScriptable>;

  // The player has put another item into slot 1.
  static inline Event<> ItemAssigned;

  static void Describe(Type<InventoryMenu>& type);

  // Rebuilds the grid. The selection and the detail area stay as they are.
  void SetupInventory();
  void OnClickEquipSlot1();
  void OnClickEquipSlot2() { EquipSelectedItem(ItemEquipSlot::Slot2); }
  virtual void OnClickUpgrade();
  virtual void OnClickItemInfo() {}

 protected:
  // A page that overrides one of these hooks calls it too.
  void Wake() override;
  void FirstFrame() override;
  void Disabling() override;

  virtual void ApplyMenuSettings() {}
  virtual ItemSorter PrepareSortingRules() const { return {}; }
  // A tap selects; a second one, soon after, equips.
  virtual void OnItemSelected(const Item& item);
  virtual void UpdateSelectedItemView(const Item& item);
  virtual void SetupSelectedItemView(const Item&) {}
  virtual void SetSelectedItemName(const std::string& name);
  virtual void SetEquipButton1Interactable(bool interactable);
  virtual void SetEquipButton2Interactable(bool interactable);
  // After every rebuild, and for each card during it.
  virtual void HandleTutorial() {}
  virtual void SetupTutorialHighlighter(const Item&, const Ref<InventoryItem>&) {}
  virtual void UpdateEquippedItemVisualization();
  virtual void UpdateEquippedItemView(ItemIds /*equippedItem1*/, ItemIds /*equippedItem2*/) {}
  virtual void ShowUpgradeAnimation(const Item& item) { Celebrate(item, _selectedItemView); }

  // Empty while nothing is selected.
  Item SelectedItem() const;
  ItemIds EquippedItem(ItemEquipSlot slot) const;
  bool IsEquipped(ItemIds item) const;
  // Fills only an empty slot.
  void EquipDefaultItem(ItemEquipSlot slot, ItemIds defaultItem);
  // Answers a card's own equip control. False for a card that is gone or belongs to another page.
  bool EquipCard(const Ref<InventoryItem>& card);
  // Shows the item on `_selectedItemView`, with its equipped mark.
  void SetupSelectedCard(const Item& item);
  // Sets the item's card up again, and shows the item as the selected one.
  void RefreshItem(const Item& item);
  void ScrollTo(const InventoryItem& card);
  // Lifts the card over a dimmed screen for a moment. A touch cuts that short.
  void Celebrate(const Item& item, const Ref<InventoryItem>& card);

  ItemTypes _itemType{};
  Ref<GridLayout> _inventoryLayoutGrid;
  Ref<Image> _equippedItem1Icon;
  Ref<Image> _equippedItem2Icon;
  Ref<InventoryItem> _selectedItemView;
  Ref<Text> _selectedItemName;
  Ref<Text> _itemDescription;
  Ref<Button> _equipItem1Button;
  Ref<Button> _equipItem2Button;

  Shared<MenuConfigScriptable> _menuConfig;
  Ref<Button> _upgradeButton;
  // In the grid's order.
  std::vector<Ref<InventoryItem>> _inventoryItems;
  ItemIds _selectedItem = ItemIds::None;

 private:
  void MenuBecomeActiveSoon(MenuIds menuId);
  void OnShardCountChanged();
  void CheckUpgradePossibilities() const;

  void PopulateInventory();
  Ref<InventoryItem> CreateInventoryItem();
  void UpdateInventoryItem(const Item& item);
  void UpdateSelectedItemHighlight();
  void UpdateUpgradeButton(const ItemConfigScriptable& item, int level);
  void UpdateEquipButtonStates(const Item& item);

  void EquipSelectedItem(ItemEquipSlot slot);
  void SwapEquippedItemSlots();

  Routine UpgradeAnimation(Item item);
  Routine SkipUpgradeAnimation(int touchCount, Item item);
  void StopUpgradeAnimation(const Item& item);

  MenuIds _menuId = MenuIds::None;
  Template _inventoryItemPrefab;
  Ref<UpgradeButton> _upgradeButtonScript;
  bool _forceJustTextInUpgradeButton = false;
  float _doubleTapTreshold = 0.3f;
  // The detail area has come to show its item at a higher level: content's cue for confetti.
  Callback<> _onLevelGained;

  std::vector<Item> _itemConfigs;
  int _shownLevel = 0;
  ItemIds _previouslySelectedItem = ItemIds::None;
  float _previousSelectionTime = 0;
  Ref<InventoryItem> _celebratedCard;
};

}  // namespace Pelorix
