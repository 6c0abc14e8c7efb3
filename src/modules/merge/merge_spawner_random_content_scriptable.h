#pragma once

#include <vector>
#include "modules/merge/merge_spawner_scriptable_base.h"

namespace Pelorix::Tessels::Merge {

// Draws a number of items from a weighted table, and can then be recharged.
class MergeSpawnerRandomContentScriptable final : public MergeSpawnerScriptableBase {
 public:
  struct SpawnableItem {
    static void Describe(Type<SpawnableItem>& type);

    MergeClass ItemClass = MergeClass::None;
    MergeTier ItemTier = MergeTier::None;
    float weight = 0;
    // The sum of the weights up to and including this one, worked out before the first draw.
    float limit = 0;
  };

  static void Describe(Type<MergeSpawnerRandomContentScriptable>& type);

  std::optional<MergeItem> GetNextItem() override;
  void ItemSpawned() override { --ContainedItems; }
  bool IsEmpty() const override { return ContainedItems <= 0; }
  void Recharge() override { ContainedItems = MaxContainedItems; }

  int MaxContainedItems = 5;
  int ContainedItems = 5;
  std::vector<SpawnableItem> Contents;

 private:
  void CalculateLimits();

  bool _limitsCalculated = false;
  float _totalLimit = 0;
};

}  // namespace Pelorix::Tessels::Merge
