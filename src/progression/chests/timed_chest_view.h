#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class TimedChest;
class TimedChestSlot;

// The row of chest slots. It hands the manager's events to the slot that each is about.
class TimedChestView : public Component {
 public:
  static void Describe(Type<TimedChestView>& type);

  // The slot's object, if the row has that slot.
  Ref<SceneObject> GetChestFromSlot(int slotId) const;
  void OnChestAdded(int slotId, const Shared<TimedChest>& newChest) const;

 private:
  void Wake() override;
  void Enabling() override;
  void OnChestRemoved(int slotId) const;
  void OnChestUnlockStarted(int slotId) const;
  void OnChestUnlockFinished(int slotId) const;
  void UpdateUnlockBadgeStates() const;
  Ref<TimedChestSlot> Slot(int slotId) const { return _indexedSlots.ValueOr(slotId, nullptr); }

  std::vector<Ref<TimedChestSlot>> _allSlots;
  // Empty when the row does not match the configured number of slots.
  OrderedMap<int, Ref<TimedChestSlot>> _indexedSlots;
};

}  // namespace Pelorix
