/*
 * Replaces the model under this object with the rod that belongs to an item id, and gives the line
 * its tip. The player's rod follows the inventory, at the start and on each equip event; other
 * fishers draw one at random.
 */
#include "fishing/rod/rod_holder.h"

#include "engine/engine.h"
#include "fishing/rod/fishing_line_renderer.h"
#include "gamedata/inventory/inventory_manager.h"

namespace Pelorix {

REGISTER_TYPE(RodHolder);

void RodHolder::Describe(Type<RodHolder>& type) {
  type.Field("_isPlayerCharacter", &RodHolder::_isPlayerCharacter)
      .Field("_listOfRods", &RodHolder::_listOfRods)
      .Field("_fishingLineRenderer", &RodHolder::_fishingLineRenderer);
}

void RodHolder::Enabling() {
  if (_isPlayerCharacter) ListenWhileEnabled(InventoryManager::OnItemEquipped, &RodHolder::OnItemEquipped);
}

void RodHolder::FirstFrame() {
  if (!_isPlayerCharacter) return RandomizeRod();
  SetCurrentRod(InventoryManager::Instance()->GetEquippedItem(ItemTypes::MainItem));
}

void RodHolder::SetCurrentRod(ItemIds itemId) {
  // Item ids start at 1 and the list at 0; an index outside the list falls back to 0, so the list
  // needs at least one rod.
  const int index = static_cast<int>(itemId) - 1;
  Owner().DestroyChildren();
  const auto rod = Instantiate(_listOfRods.at(index >= 0 && index < Count(_listOfRods) ? index : 0), Owner());
  _fishingLineRenderer->SetThrowPoint(rod->Child(rod->ChildCount() - 1));
}

void RodHolder::RandomizeRod() {
  // Half of the draws give the first rod, 30 in 100 the second and 20 the third.
  const int percentile = Random::Range(1, 101);
  SetCurrentRod(percentile <= 50 ? ItemIds::Item1 : percentile <= 80 ? ItemIds::Item2 : ItemIds::Item3);
}

void RodHolder::OnItemEquipped(ItemTypes itemType, ItemIds itemId, ItemEquipSlot) {
  if (itemType == ItemTypes::MainItem) SetCurrentRod(itemId);
}

}  // namespace Pelorix
