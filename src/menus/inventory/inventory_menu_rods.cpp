/*
 * Holds the behaviour that both rods pages inherit: default equipment, sorting, the selected and
 * equipped views, and the equip lesson. HasTwoSlots reads the menu configuration on each call and
 * steers the views to the parts of the right layout. The lesson moves from a highlighted card to
 * an equipped rod, and its steps come from the tutorial configuration. Pages take part by
 * overriding OnLessonCardTapped and PointAtEquipButton, which do nothing by default.
 */
#include "menus/inventory/inventory_menu_rods.h"

#include "engine/engine.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "framework/tutorial/tutorial_config_scriptable.h"
#include "framework/tutorial/tutorial_highlighter.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/inventory/inventory_item.h"
#include "menus/inventory/optional_parts.h"
#include "progression/metapopups/ability_unlocked_popup.h"

namespace Pelorix {
namespace {

ItemIds LessonRod() { return Config<TutorialConfigScriptable>()->InventoryHighlightItem; }

}  // namespace

void InventoryMenuRods::Describe(Type<InventoryMenuRods>& type) {
  using Self = InventoryMenuRods;
  type.Base<InventoryMenu>()
      .Field("_selectedItemViewSingleEquip", &Self::_selectedItemViewSingleEquip)
      .Field("_selectedItemNameSingleEquip", &Self::_selectedItemNameSingleEquip)
      .Optional("_equippedItem1Level", &Self::_equippedItem1Level)
      .Field("_abilityUnlockedPopupOpener", &Self::_abilityUnlockedPopupOpener);
}

bool InventoryMenuRods::HasTwoSlots() const { return _menuConfig->equip2Items; }

void InventoryMenuRods::ApplyMenuSettings() {
  EquipDefaultItem(ItemEquipSlot::Slot1, _menuConfig->defaultEquippedItem1);
  _inventoryLayoutGrid->SetStartAxis(_menuConfig->inventoryFillAxis);
}

ItemSorter InventoryMenuRods::PrepareSortingRules() const {
  return {_menuConfig->inventorySortingMethodPrimary, _menuConfig->inventorySortingMethodSecondary,
          _menuConfig->invertPrimarySorting, _menuConfig->invertSecondarySorting};
}

void InventoryMenuRods::SetupSelectedItemView(const Item& item) {
  if (HasTwoSlots()) return SetupSelectedCard(item);
  _selectedItemViewSingleEquip->SetupItem(item);
}

void InventoryMenuRods::SetSelectedItemName(const std::string& name) {
  WritePart(HasTwoSlots() ? _selectedItemName : _selectedItemNameSingleEquip, name);
}

void InventoryMenuRods::UpdateEquippedItemView(ItemIds equippedItem1, ItemIds equippedItem2) {
  // The icons and the level belong to the two-slot layout, so with one slot there is nothing to
  // draw.
  if (!HasTwoSlots()) return;
  ShowIcon(_equippedItem1Icon, GameWrapper::Instance()->GetItemIconAsync(equippedItem1));
  ShowIcon(_equippedItem2Icon, GameWrapper::Instance()->GetItemIconAsync(equippedItem2));
  WritePart(_equippedItem1Level, ToText(InventoryManager::Instance()->GetItemLevel(equippedItem1)));
}

void InventoryMenuRods::OnClickItemInfo() {
  const Ref<Popup> popup = _abilityUnlockedPopupOpener->OpenPopup();
  if (popup) popup->Owner().Get<AbilityUnlockedPopup>()->Setup(_selectedItem);
}

// Stages are counted from the configured start step, so the three must be consecutive enum values.
// If the start is 10, the stages are 10, 11 and 12.
TutorialStepIds InventoryMenuRods::LessonStage(int index) {
  const TutorialStepIds first = Config<TutorialConfigScriptable>()->InventoryTutorialStartStep;
  return static_cast<TutorialStepIds>(static_cast<int>(first) + index);
}

void InventoryMenuRods::SetupTutorialHighlighter(const Item& item, const Ref<InventoryItem>& card) {
  SceneObject& object = card->Owner();
  // Only the lesson rod's card is marked, and only once, since a card can be set up again with its
  // highlighter still on it.
  if (item->itemId != LessonRod() || object.Get<TutorialHighlighter>()) return;
  object.Add<TutorialHighlighter>()->Setup(
      LessonStage(0), LessonStage(1), &object,
      [page = Ref<InventoryMenuRods>(this)] { page->OnLessonCardTapped(); });
}

// Resumes a lesson that stopped between the tap and the equip. A rod already in slot 1 ends it;
// otherwise the button is pointed out and the rod selected again, as if its card had been tapped.
void InventoryMenuRods::HandleTutorial() {
  if (CurrentTutorialStage() != LessonStage(1) || TryFinishLesson()) return;
  PointAtEquipButton();
  if (const Item rod = GameWrapper::Instance()->GetItemConfig(LessonRod())) OnItemSelected(rod);
}

// The current stage isn't checked here, so call this only while the lesson is running; otherwise
// it would move the tutorial to the last stage.
bool InventoryMenuRods::TryFinishLesson() const {
  if (EquippedItem(ItemEquipSlot::Slot1) != LessonRod()) return false;
  TutorialManager::Instance()->SetTutorialStage(LessonStage(2));
  return true;
}

}  // namespace Pelorix
