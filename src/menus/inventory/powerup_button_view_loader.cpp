/*
 * Builds one toggle button for each equipped power and rebuilds the whole bar whenever a power is
 * equipped. The buttons exist only while the component is enabled: Enabling starts listening and
 * calls Refresh, and Disabling clears them. Clicks arrive through an event on the button type, and
 * the handler asks the inventory for the change without touching the button itself.
 */
#include "menus/inventory/powerup_button_view_loader.h"

#include "engine/engine.h"
#include "fishing/hud/fishing_overlays.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/inventory/inventory_item_toggle_button.h"

namespace Pelorix {

REGISTER_TYPE(PowerupButtonViewLoader);

void PowerupButtonViewLoader::Describe(Type<PowerupButtonViewLoader>& type) {
  type.Field("_powerupButtonPrefab", &PowerupButtonViewLoader::_powerupButtonPrefab)
      .Field("_powerupButtonViewParent", &PowerupButtonViewLoader::_powerupButtonViewParent);
}

void PowerupButtonViewLoader::Enabling() {
  ListenWhileEnabled(InventoryItemToggleButton::OnClicked, &PowerupButtonViewLoader::OnPowerupButtonClicked);
  // The powers page opens over the world while the bar stays on.
  ListenWhileEnabled(InventoryManager::OnItemEquipped, &PowerupButtonViewLoader::OnItemEquipped);
  Refresh();
}

void PowerupButtonViewLoader::OnItemEquipped(ItemTypes itemType, ItemIds, ItemEquipSlot) {
  if (itemType == ItemTypes::SkillItem) Refresh();
}

// Clears first, so it can be called at any time without doubling the buttons.
void PowerupButtonViewLoader::Refresh() {
  Clear();
  const std::vector<ItemIds>& powers = GameWrapper::Instance()->GetValidItemIds(ItemTypes::SkillItem);
  for (const ItemEquipSlot slot : {ItemEquipSlot::Slot1, ItemEquipSlot::Slot2, ItemEquipSlot::Slot3}) {
    const ItemIds item = InventoryManager::Instance()->GetEquippedItem(ItemTypes::SkillItem, slot);
    // A slot whose item is not among the valid powers gets no button, so the bar can hold from
    // none to three.
    if (std::ranges::find(powers, item) != powers.end()) CreatePowerupButton(item, slot);
  }
}

void PowerupButtonViewLoader::Clear() {
  // The list is emptied before the first button is destroyed, so _powerupButtons never holds a
  // button that is on its way out. A reference may already be empty if its object went earlier.
  for (const Ref<InventoryItemToggleButton>& button : std::exchange(_powerupButtons, {})) {
    if (button) button->Owner().Destroy();
  }
}

void PowerupButtonViewLoader::CreatePowerupButton(ItemIds itemId, ItemEquipSlot slot) {
  const Ref<SceneObject> object = Instantiate(_powerupButtonPrefab, _powerupButtonViewParent);
  object->SetName(fmt::format("Power{}", static_cast<int>(slot)));
  _powerupButtons.push_back(object->Get<InventoryItemToggleButton>());
  // Used at once, so the prefab must carry the toggle button on its top object.
  _powerupButtons.back()->SetupItem(ItemTypes::SkillItem, itemId, slot);
}

void PowerupButtonViewLoader::OnPowerupButtonClicked(Ref<InventoryItemToggleButton> button) {
  if (!button || !button->GetItem()) return;
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  // With no shards left the tap leads to the shop and the power's on or off state stays as it was.
  if (inventory->GetShardCount(button->GetItem()->shardId) <= 0)
    return FishingOverlays::ShowMenu(MenuIds::Shop);
  inventory->SetEquippedSkillItemEnabled(button->ItemType(), button->ItemId(), button->ItemSlot(),
                                         !button->Enabled());
}

}  // namespace Pelorix
