/*
 * Maps an item's configuration to its data, makes the working copy for an item on the board, and
 * decides when a spawner's wait is over. Copies are made through CreateInstance, so that changing
 * one item's own fields leaves the configuration it came from as it was.
 */
#include "modules/merge/merge_item_config_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(MergeItemConfigScriptable);

void MergeItemTimer::Describe(Type<MergeItemTimer>& type) {
  type.Field("TimerStarted", &MergeItemTimer::TimerStarted)
      .Field("RechargeInSeconds", &MergeItemTimer::RechargeInSeconds);
}

bool MergeItemTimer::HasTimerFinished(DateTime now) const {
  // For a timer started at 12:00:00, 15 seconds remain at 12:00:45. At 12:01:00 the remainder is
  // exactly zero, which still counts as waiting.
  const TimeSpan remaining = TimerStarted + TimeSpan::FromSeconds(kWaitSeconds) - now;
  Log::Info("Time Diff: {}", remaining.TotalSeconds() * 1000);
  return remaining < TimeSpan{};
}

void MergeItemConfigScriptable::Describe(Type<MergeItemConfigScriptable>& type) {
  type.Field("ItemClass", &MergeItemConfigScriptable::ItemClass)
      .Field("ItemTier", &MergeItemConfigScriptable::ItemTier)
      .Field("Contents", &MergeItemConfigScriptable::Contents)
      .Field("EmptyAction", &MergeItemConfigScriptable::EmptyAction)
      .Field("IsConsumable", &MergeItemConfigScriptable::IsConsumable)
      .Field("IsSpawner", &MergeItemConfigScriptable::IsSpawner)
      .Field("Timer", &MergeItemConfigScriptable::Timer)
      .Optional("SpawnerContent", &MergeItemConfigScriptable::SpawnerContent)
      // A setter, so that the template stays out of the save.
      .Setter("_spawnerContentScriptable", &MergeItemConfigScriptable::SetContentTemplate);
}

Shared<MergeItemConfigScriptable> MergeItemConfigScriptable::CreateInstance() const {
  auto copy = MakeShared<MergeItemConfigScriptable>(*this);
  // Copying the configuration duplicates only the pointer to the content. Without a separate copy
  // of the template, spawners of the same kind would draw on one shared content.
  if (_spawnerContentScriptable) copy->SpawnerContent = Assets::Copy(_spawnerContentScriptable);
  return copy;
}

}  // namespace Pelorix::Tessels::Merge
