#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "modules/merge/merge_item.h"
#include "modules/merge/merge_spawner_scriptable_base.h"

namespace Pelorix::Tessels::Merge {

NAMED_ENUM(MergeItemEmptyAction, NoAction, Destroy, RechargeWithTimer);

// The wait of a spawner that has run out, in the device's local time.
struct MergeItemTimer {
  static constexpr double kWaitSeconds = 60;

  static void Describe(Type<MergeItemTimer>& type);
  void StartTimer(DateTime now) { TimerStarted = now; }
  bool HasTimerFinished(DateTime now) const;

  DateTime TimerStarted;
  // Saved with the item, but every wait lasts kWaitSeconds.
  int RechargeInSeconds = 10;
};

// What one kind of item does. Each item on the board has a working copy, which is saved whole.
class MergeItemConfigScriptable final : public Asset {
 public:
  static void Describe(Type<MergeItemConfigScriptable>& type);

  // The copy gets a content of its own when there is a template for one, and shares SpawnerContent otherwise.
  Shared<MergeItemConfigScriptable> CreateInstance() const;
  MergeItem Item() const { return {ItemClass, ItemTier}; }
  bool HasContent() const { return SpawnerContent && !SpawnerContent->IsEmpty(); }

  MergeClass ItemClass = MergeClass::None;
  MergeTier ItemTier = MergeTier::None;
  std::vector<MergeItem> Contents;
  MergeItemEmptyAction EmptyAction = MergeItemEmptyAction::NoAction;
  bool IsConsumable = false;
  bool IsSpawner = false;
  MergeItemTimer Timer;
  Shared<MergeSpawnerScriptableBase> SpawnerContent;

 private:
  void SetContentTemplate(const Shared<MergeSpawnerScriptableBase>& content) {
    _spawnerContentScriptable = content;
  }

  Shared<MergeSpawnerScriptableBase> _spawnerContentScriptable;
};

}  // namespace Pelorix::Tessels::Merge
