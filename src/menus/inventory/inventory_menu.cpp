/*
 * Runs an inventory page from three pieces of state: the sorted configs, the cards that show them
 * index by index, and the selected item. SetupInventory rebuilds the first two at the first frame,
 * when the page is about to open and when shard counts change. A tap on a card goes through
 * OnItemSelected to UpdateSelectedItemView, which records the selection that the equip and upgrade
 * clicks then act on. A successful upgrade refreshes the item and starts a celebration, which
 * either its own end or the player's touch finishes.
 */
#include "menus/inventory/inventory_menu.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_manager.h"
#include "framework/highlight/highlighter.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/presentation/menu_wrapper_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/hub/menu_handler.h"
#include "menus/inventory/buy_upgrade.h"
#include "menus/inventory/inventory_item.h"
#include "menus/inventory/optional_parts.h"
#include "menus/inventory/upgrade_button.h"
#include "progression/badges/badge_manager.h"

namespace Pelorix {

REGISTER_TYPE(InventoryMenu);

void InventoryMenu::Describe(Type<InventoryMenu>& type) {
  using Self = InventoryMenu;
  type.Field("_itemType", &Self::_itemType)
      .Field("_menuId", &Self::_menuId)
      .Field("_inventoryItemPrefab", &Self::_inventoryItemPrefab)
      .Field("_inventoryLayoutGrid", &Self::_inventoryLayoutGrid)
      .Field("_upgradeButtonScript", &Self::_upgradeButtonScript)
      .Optional("_equippedItem1Icon", &Self::_equippedItem1Icon)
      .Optional("_equippedItem2Icon", &Self::_equippedItem2Icon)
      .Optional("_selectedItemView", &Self::_selectedItemView)
      .Optional("_selectedItemName", &Self::_selectedItemName)
      .Optional("_equipItem1Button", &Self::_equipItem1Button)
      .Optional("_equipItem2Button", &Self::_equipItem2Button)
      .Optional("_itemDescription", &Self::_itemDescription)
      .Field("_forceJustTextInUpgradeButton", &Self::_forceJustTextInUpgradeButton)
      .Field("_doubleTapTreshold", &Self::_doubleTapTreshold)
      .Field("_onLevelGained", &Self::_onLevelGained)
      .Action("OnClickEquipSlot1", &Self::OnClickEquipSlot1)
      .Action("OnClickEquipSlot2", &Self::OnClickEquipSlot2)
      .Action("OnClickUpgrade", &Self::OnClickUpgrade)
      .Action("OnClickItemInfo", &Self::OnClickItemInfo);
}

// The config is loaded first because a page's ApplyMenuSettings may read it. Default items
// equipped there are in place before FirstFrame builds the grid, so the first build can select
// them.
void InventoryMenu::Wake() {
  _menuConfig = Config<MenuConfigScriptable>();
  ApplyMenuSettings();
}

void InventoryMenu::FirstFrame() {
  Listen(MenuHandler::OnMenuSoonToBeActive, &InventoryMenu::MenuBecomeActiveSoon);
  Listen(InventoryManager::OnShardCountChanged, &InventoryMenu::OnShardCountChanged);
  // Must be set before SetupInventory: filling the grid can select the equipped item, and that
  // switches this button on or off.
  _upgradeButton = _upgradeButtonScript->GetButton();
  SetupInventory();
}

// The celebration's routines end with the page, but its dimming would stay over the game.
void InventoryMenu::Disabling() {
  // Emptying the field first makes this do nothing when no celebration is on. Going straight to
  // the card also skips the ability popup that StopUpgradeAnimation can open, which has no place
  // on a page that is closing.
  if (const Ref<InventoryItem> card = std::exchange(_celebratedCard, {})) card->StopUpgradeAnimation();
}

// The event carries the id of whichever menu comes next, so each page picks out its own.
void InventoryMenu::MenuBecomeActiveSoon(MenuIds menuId) {
  if (menuId == _menuId) SetupInventory();
}

// The rebuild comes first because the check walks `_itemConfigs` in sorted order, and a changed
// shard count may change that order.
void InventoryMenu::OnShardCountChanged() {
  SetupInventory();
  CheckUpgradePossibilities();
}

// Only the first item that can be paid for counts, whether or not it has a notice.
void InventoryMenu::CheckUpgradePossibilities() const {
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  const auto payable = std::ranges::find_if(
      _itemConfigs, [&](const Item& item) { return inventory->CanUpgradeItemNow(*item); });
  if (payable == _itemConfigs.end()) return;
  const Item& item = *payable;
  if (item->itemType == ItemTypes::MainItem && inventory->IsItemUnlocked(item->itemId)) {
    BadgeManager::Instance()->AddNavigationNotification(MenuIds::Inventory, "Character upgrade possible!");
  } else if (item->itemType == ItemTypes::SkillItem) {
    BadgeManager::Instance()->AddNavigationNotification(MenuIds::Powers, "Powerup upgrade possible!");
  }
}

// Forgetting the previous tap keeps a tap before the rebuild and one after it from counting as a
// double tap. The configs are sorted before the cards are filled, since the two lists are matched
// by index.
void InventoryMenu::SetupInventory() {
  _previouslySelectedItem = ItemIds::None;
  const Ref<GameWrapper> registry = GameWrapper::Instance();
  _itemConfigs.clear();
  for (const ItemIds id : registry->GetValidItemIds(_itemType)) {
    if (const Item item = registry->GetItemConfig(id); item->whiteList) _itemConfigs.push_back(item);
  }
  PrepareSortingRules().Sort(_itemConfigs);
  PopulateInventory();
  HandleTutorial();
}

// Cards are reused, and only the difference in number is destroyed or created: 12 cards for 10
// items lose the two at the front. Which ones go does not matter, because the loop below sets up
// each remaining card again.
void InventoryMenu::PopulateInventory() {
  while (_inventoryItems.size() > _itemConfigs.size()) {
    _inventoryItems.front()->Owner().Destroy();
    _inventoryItems.erase(_inventoryItems.begin());
  }
  while (_inventoryItems.size() < _itemConfigs.size()) _inventoryItems.push_back(CreateInventoryItem());

  for (int i = 0; i < Count(_itemConfigs); ++i) {
    const Item item = _itemConfigs.at(i);
    const Ref<InventoryItem> card = _inventoryItems.at(i);
    card->Owner().SetName(std::string(EnumName(item->itemId)));
    card->SetupItem(item);
    // Only a page with no selection yet takes the item in slot 1. UpdateSelectedItemView sets
    // `_selectedItem`, so the condition fails from then on and later rebuilds neither move the
    // selection nor scroll the grid.
    if (_selectedItem == ItemIds::None && item->itemId == EquippedItem(ItemEquipSlot::Slot1)) {
      UpdateSelectedItemView(item);
      UpdateEquipButtonStates(item);
      ScrollTo(*card);
    }
    SetupTutorialHighlighter(item, card);
  }
  // A reused card may now show another item, so both marks are worked out afresh for the whole
  // grid once the loop is done.
  UpdateSelectedItemHighlight();
  UpdateEquippedItemVisualization();
}

Ref<InventoryItem> InventoryMenu::CreateInventoryItem() {
  const Ref<SceneObject> object = Instantiate(_inventoryItemPrefab, &_inventoryLayoutGrid->Owner());
  object->SetActive(true);
  const Ref<InventoryItem> card = object->Get<InventoryItem>();
  // OnItemSelected is virtual, so a tap reaches the override of the page that made the card.
  card->SetSelectedCallback([page = Ref<InventoryMenu>(this)](Item item) { page->OnItemSelected(item); });
  return card;
}

// Cards created in this frame may not have their final place yet, so pending layout is carried out
// before the view is centred. A grid outside a scroll view is left as it is.
void InventoryMenu::ScrollTo(const InventoryItem& card) {
  const Ref<ScrollView> view = card.Owner().GetInParents<ScrollView>();
  if (!view) return;
  UiLayout::Flush();
  view->CenterOn(*card.Owner().Get<UiRect>());
}

void InventoryMenu::UpdateInventoryItem(const Item& item) {
  for (const Ref<InventoryItem>& card : _inventoryItems) {
    if (card->GetItemId() == item->itemId) card->SetupItem(item);
  }
}

// The grid is not sorted again here, so the card keeps its place under the player's finger until
// the next SetupInventory.
void InventoryMenu::RefreshItem(const Item& item) {
  UpdateInventoryItem(item);
  UpdateSelectedItemView(item);
  UpdateEquipButtonStates(item);
  UpdateEquippedItemVisualization();
}

InventoryMenu::Item InventoryMenu::SelectedItem() const {
  return GameWrapper::Instance()->GetItemConfig(_selectedItem);
}

// The first tap on an item selects it; another within the threshold equips it to slot 1, if it is
// unlocked. With a threshold of 0.3, taps at 10.0 and 10.2 equip, while taps at 10.0 and 10.6 do
// not. The time is renewed on every tap, so the gap is measured from the last one.
void InventoryMenu::OnItemSelected(const Item& item) {
  const float now = GameTime::Now();
  if (item->itemId != _previouslySelectedItem) {
    AudioManager::Instance()->PlayUISFX(UISounds::ButtonPositivePress1);
    UpdateSelectedItemView(item);
    UpdateEquipButtonStates(item);
    // Has to follow UpdateSelectedItemView, which sets the `_selectedItem` that the highlight
    // compares with.
    UpdateSelectedItemHighlight();
  } else if (InventoryManager::Instance()->IsItemUnlocked(item->itemId) &&
             now - _previousSelectionTime < _doubleTapTreshold) {
    OnClickEquipSlot1();
  }
  _previousSelectionTime = now;
  _previouslySelectedItem = item->itemId;
}

void InventoryMenu::UpdateSelectedItemView(const Item& item) {
  // The two hooks called here run while `_selectedItem` still holds the former selection, so an
  // override must go by its argument.
  SetupSelectedItemView(item);
  SetSelectedItemName(GameWrapper::Instance()->GetItemName(item->itemId));
  WritePart(_itemDescription, GameWrapper::Instance()->GetItemDescription(item->itemId));
  const int level = InventoryManager::Instance()->GetItemLevel(item->itemId);
  // Worked out before the two fields below are overwritten. An item shown at level 3 and now read
  // as 4 counts as a gain; showing it again at 4 does not, nor does moving from a level 2 item to
  // a level 5 one.
  const bool gainedLevel = item->itemId == _selectedItem && level > _shownLevel;
  _selectedItem = item->itemId;
  _shownLevel = level;
  UpdateUpgradeButton(*item, level);
  if (gainedLevel) _onLevelGained.Raise();
}

void InventoryMenu::UpdateUpgradeButton(const ItemConfigScriptable& item, int level) {
  const Shared<MenuWrapperScriptable> words = Config<MenuWrapperScriptable>();
  const int cost = InventoryManager::Instance()->GetUpgradeCostCoins(item.itemId);
  // The maximum is tested first, so an unlocked item whose only level is 1 reads as maxed and not
  // as upgradable. Level 0 means still locked: the button then offers the unlock, and a cost of 0
  // leaves just the text.
  if (level >= item.GetMaxLevel()) {
    _upgradeButtonScript->Setup(CurrencyIds::Coin, cost, Localize("loc_item_max"), true);
  } else if (level > 0) {
    _upgradeButtonScript->Setup(CurrencyIds::Coin, cost, words->GetUpgradeText(),
                                _forceJustTextInUpgradeButton);
  } else {
    _upgradeButtonScript->Setup(CurrencyIds::Coin, cost, words->GetUnlockText(),
                                cost <= 0 || _forceJustTextInUpgradeButton);
  }
  _upgradeButton->SetInteractable(InventoryManager::Instance()->CanUpgradeItemNow(item));
}

// Only for pages whose content fills the optional `_selectedItemView`, which is used here without
// a check.
void InventoryMenu::SetupSelectedCard(const Item& item) {
  _selectedItemView->SetupItem(item);
  _selectedItemView->ToggleEquippedIndicator(IsEquipped(item->itemId));
}

void InventoryMenu::SetSelectedItemName(const std::string& name) { WritePart(_selectedItemName, name); }

void InventoryMenu::UpdateSelectedItemHighlight() {
  for (const Ref<InventoryItem>& card : _inventoryItems) {
    card->ToggleSelectionHighlight(card->GetItemId() == _selectedItem);
  }
}

ItemIds InventoryMenu::EquippedItem(ItemEquipSlot slot) const {
  return InventoryManager::Instance()->GetEquippedItem(_itemType, slot);
}

bool InventoryMenu::IsEquipped(ItemIds item) const {
  return item == EquippedItem(ItemEquipSlot::Slot1) || item == EquippedItem(ItemEquipSlot::Slot2);
}

void InventoryMenu::EquipDefaultItem(ItemEquipSlot slot, ItemIds defaultItem) {
  if (defaultItem == ItemIds::None || EquippedItem(slot) != ItemIds::None) return;
  InventoryManager::Instance()->EquipItem(_itemType, defaultItem, slot);
}

bool InventoryMenu::EquipCard(const Ref<InventoryItem>& card) {
  if (!card || !card->Owner().IsInside(Owner())) return false;
  _selectedItem = card->GetItemId();
  // Set together with the selection. Otherwise the next UpdateSelectedItemView would compare this
  // item's level with that of the item shown before, and could announce a gain that never
  // happened.
  _shownLevel = InventoryManager::Instance()->GetItemLevel(_selectedItem);
  OnClickEquipSlot1();
  return true;
}

// Comparing the slot before and after covers a plain equip and a swap alike, and stays silent when
// the item was locked or already there.
void InventoryMenu::OnClickEquipSlot1() {
  const ItemIds before = EquippedItem(ItemEquipSlot::Slot1);
  EquipSelectedItem(ItemEquipSlot::Slot1);
  if (EquippedItem(ItemEquipSlot::Slot1) != before) ItemAssigned.Raise();
}

// An item already in the other slot trades places instead of filling both: with A in slot 1 and B
// in slot 2, equipping B to slot 1 gives B and A. An item already in the wanted slot changes
// nothing.
void InventoryMenu::EquipSelectedItem(ItemEquipSlot slot) {
  const Item item = SelectedItem();
  if (!item || EquippedItem(slot) == _selectedItem) return;
  if (IsEquipped(_selectedItem)) return SwapEquippedItemSlots();
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  // Looking at a locked item is no mistake, but the inventory would log it as one.
  if (inventory->IsItemUnlocked(_selectedItem) && inventory->EquipItem(_itemType, _selectedItem, slot)) {
    UpdateEquippedItemVisualization();
    SetupSelectedItemView(item);
  }
  UpdateEquipButtonStates(item);
}

void InventoryMenu::SwapEquippedItemSlots() {
  // Both ids are read before the first EquipItem overwrites slot 1. With either slot empty there
  // is nothing to trade, and both stay as they are.
  const ItemIds first = EquippedItem(ItemEquipSlot::Slot1);
  const ItemIds second = EquippedItem(ItemEquipSlot::Slot2);
  if (first == ItemIds::None || second == ItemIds::None) return;
  InventoryManager::Instance()->EquipItem(_itemType, second, ItemEquipSlot::Slot1);
  InventoryManager::Instance()->EquipItem(_itemType, first, ItemEquipSlot::Slot2);
  UpdateEquippedItemVisualization();
  UpdateEquipButtonStates(SelectedItem());
}

// A button goes dark for a locked item or one already in its slot. An item in the other slot
// leaves it lit, since pressing it swaps the two.
void InventoryMenu::UpdateEquipButtonStates(const Item& item) {
  const bool unlocked = InventoryManager::Instance()->IsItemUnlocked(item->itemId);
  SetEquipButton1Interactable(unlocked && item->itemId != EquippedItem(ItemEquipSlot::Slot1));
  SetEquipButton2Interactable(unlocked && item->itemId != EquippedItem(ItemEquipSlot::Slot2));
}

void InventoryMenu::SetEquipButton1Interactable(bool interactable) {
  if (_equipItem1Button) _equipItem1Button->SetInteractable(interactable);
}

void InventoryMenu::SetEquipButton2Interactable(bool interactable) {
  if (_equipItem2Button) _equipItem2Button->SetInteractable(interactable);
}

void InventoryMenu::UpdateEquippedItemVisualization() {
  for (const Ref<InventoryItem>& card : _inventoryItems) {
    card->ToggleEquippedIndicator(IsEquipped(card->GetItemId()));
  }
  UpdateEquippedItemView(EquippedItem(ItemEquipSlot::Slot1), EquippedItem(ItemEquipSlot::Slot2));
}

void InventoryMenu::OnClickUpgrade() {
  const Item item = SelectedItem();
  if (!item || !BuyUpgrade(*item)) return;
  // The cards are brought up to the new level before the animation, so that it plays on a card
  // that already shows the result.
  RefreshItem(item);
  ShowUpgradeAnimation(item);
  CurrencyManager::Instance()->DequeueAllVisuals();
}

// A page without a card to show simply gets no celebration. The card is stored before the routine
// starts because the routine reads it from the field.
void InventoryMenu::Celebrate(const Item& item, const Ref<InventoryItem>& card) {
  if (!card) return;
  _celebratedCard = card;
  Start(UpgradeAnimation(item));
}

// Two routines race: this one waits for the card's animation, the other for a touch. Whichever
// finishes first calls StopUpgradeAnimation, which ends the other. Both take the item by value, as
// they outlive the call that started them.
Routine InventoryMenu::UpgradeAnimation(Item item) {
  Start(SkipUpgradeAnimation(Count(Input::Touches()), item));
  Highlighter::Instance()->HighlightItem(&_celebratedCard->Owner(), nullptr, false);
  co_await _celebratedCard->UpgradeAnimation();
  StopUpgradeAnimation(item);
}

Routine InventoryMenu::SkipUpgradeAnimation(int touchCount, Item item) {
  // Waiting a frame before the first test keeps the click that bought the upgrade from also
  // skipping its animation. Touches count only above the number at the start: with one finger down
  // then, a second one skips.
  do {
    co_await NextFrame();
  } while (Count(Input::Touches()) <= touchCount && !Input::WasMousePressed(MouseButton::Left));
  StopUpgradeAnimation(item);
}

void InventoryMenu::StopUpgradeAnimation(const Item& item) {
  StopAllRoutines();
  const Ref<InventoryItem> card = std::exchange(_celebratedCard, {});
  if (!card) return;
  card->StopUpgradeAnimation();
  // Equality makes the popup appear once, at the level that unlocks the ability: with an unlock
  // level of 5 it follows the step from 4 to 5, but not the one from 5 to 6.
  const bool reachedAbility = item->hasAbility && InventoryManager::Instance()->GetItemLevel(item->itemId) ==
                                                      item->abilityUnlockLevel;
  if (reachedAbility && item->showAbilityGainedPopup) OnClickItemInfo();
}

}  // namespace Pelorix
