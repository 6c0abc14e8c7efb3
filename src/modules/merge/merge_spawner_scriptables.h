#pragma once

#include <optional>
#include <vector>

#include "modules/merge/merge_item.h"

namespace Pelorix::Tessels::Merge {

// What a spawner holds. Each spawner on the board works on a copy, whose described fields are saved with it.
class MergeSpawnerScriptableBase : public Asset {
 public:
  // Looks without taking: only ItemSpawned does that, once the item has found a cell.
  virtual std::optional<MergeItem> GetNextItem() { return std::nullopt; }
  virtual void ItemSpawned() {}
  virtual bool IsEmpty() const { return true; }
  virtual void Recharge() {}
};

// Never yields anything.
class MergeSpawnerNoContentScriptable final : public MergeSpawnerScriptableBase {};

// Hands out a list in order, once and for all.
class MergeSpawnerLimitedContentScriptable final : public MergeSpawnerScriptableBase {
 public:
  static void Describe(Type<MergeSpawnerLimitedContentScriptable>& type);

  std::optional<MergeItem> GetNextItem() override;
  void ItemSpawned() override;
  bool IsEmpty() const override { return Contents.empty(); }

  std::vector<MergeItem> Contents;
};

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
