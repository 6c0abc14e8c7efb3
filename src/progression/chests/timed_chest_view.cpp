/*
 * Keeps a row of chest slots in step with the chest manager. Wake numbers the slots once, and the
 * numbers are the ids under which the manager's events find them. Each time the row is enabled it
 * subscribes again and reads the chest of each numbered slot, and after that it relies on the
 * events.
 */
#include "progression/chests/timed_chest_view.h"

#include "engine/engine.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/chests/timed_chest_config_scriptable.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_slot.h"

namespace Pelorix {

REGISTER_TYPE(TimedChestView);

void TimedChestView::Describe(Type<TimedChestView>& type) {
  type.Field("_allSlots", &TimedChestView::_allSlots);
}

void TimedChestView::Wake() {
  const int slotCount = Config<TimedChestConfigScriptable>()->chestSlotCount;
  if (slotCount != Count(_allSlots)) {
    // Leaving here keeps the index empty, so every lookup gives null and the handlers pass over
    // the single slot.
    return Log::Error("ERROR! TimedChestView has {} slots configured, and TimedChestConfigScriptable has {}",
                      Count(_allSlots), slotCount);
  }
  for (const Ref<TimedChestSlot>& slot : _allSlots) {
    // Ids start at 1 and follow the list's order: the index is empty for the first slot, which
    // gives 0 + 1, and holds one entry for the second, which gives 1 + 1. Reordering the list
    // therefore changes which chest a slot shows.
    slot->ChestSlotId = Count(_indexedSlots) + 1;
    _indexedSlots[slot->ChestSlotId] = slot;
  }
}

void TimedChestView::Enabling() {
  ListenWhileEnabled(TimedChestManager::OnChestAdded, &TimedChestView::OnChestAdded);
  ListenWhileEnabled(TimedChestManager::OnChestRemoved, &TimedChestView::OnChestRemoved);
  ListenWhileEnabled(TimedChestManager::OnChestUnlockStarted, &TimedChestView::OnChestUnlockStarted);
  ListenWhileEnabled(TimedChestManager::OnChestUnlockFinished, &TimedChestView::OnChestUnlockFinished);
  // A hidden row hears nothing, so it looks again each time.
  for (const auto& [id, slot] : _indexedSlots)
    slot->SetChestData(TimedChestManager::Instance()->GetChest(id));
  UpdateUnlockBadgeStates();
}

Ref<SceneObject> TimedChestView::GetChestFromSlot(int slotId) const {
  const Ref<TimedChestSlot> slot = Slot(slotId);
  return slot ? &slot->Owner() : nullptr;
}

void TimedChestView::OnChestAdded(int slotId, const Shared<TimedChest>& newChest) const {
  if (const auto slot = Slot(slotId)) slot->SetChestData(newChest);
}

void TimedChestView::OnChestRemoved(int slotId) const {
  if (const auto slot = Slot(slotId)) slot->SetChestData(nullptr);
  UpdateUnlockBadgeStates();
}

void TimedChestView::OnChestUnlockStarted(int slotId) const {
  // The badges of the whole row go, not just this slot's, because no other chest can start while
  // this one unlocks.
  for (const Ref<TimedChestSlot>& slot : _allSlots) slot->HideUnlockBadge();
  if (const auto slot = Slot(slotId)) slot->StartUnlocking();
}

void TimedChestView::OnChestUnlockFinished(int slotId) const {
  if (const auto slot = Slot(slotId)) slot->SetClaimable();
  UpdateUnlockBadgeStates();
}

void TimedChestView::UpdateUnlockBadgeStates() const {
  for (const Ref<TimedChestSlot>& slot : _allSlots) slot->UpdateUnlockBadgeState();
}

}  // namespace Pelorix
