/*
 * Draws items at random in proportion to their weights. The first draw turns the weights into
 * running sums, and GetNextItem then looks for the entry whose share holds the random number.
 * Drawing does not lower the count of items left; ItemSpawned does.
 */
#include "modules/merge/merge_spawner_random_content_scriptable.h"

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(MergeSpawnerRandomContentScriptable);

void MergeSpawnerRandomContentScriptable::SpawnableItem::Describe(Type<SpawnableItem>& type) {
  type.Field("ItemClass", &SpawnableItem::ItemClass)
      .Field("ItemTier", &SpawnableItem::ItemTier)
      .Field("weight", &SpawnableItem::weight)
      .Field("limit", &SpawnableItem::limit);
}

void MergeSpawnerRandomContentScriptable::Describe(Type<MergeSpawnerRandomContentScriptable>& type) {
  type.Field("MaxContainedItems", &MergeSpawnerRandomContentScriptable::MaxContainedItems)
      .Field("ContainedItems", &MergeSpawnerRandomContentScriptable::ContainedItems)
      .Field("Contents", &MergeSpawnerRandomContentScriptable::Contents);
}

std::optional<MergeItem> MergeSpawnerRandomContentScriptable::GetNextItem() {
  if (IsEmpty()) return std::nullopt;
  if (!_limitsCalculated) CalculateLimits();
  const float drawn = Random::Range(0.0f, _totalLimit);
  Log::Info("got random {}, top limit {}", drawn, _totalLimit);
  // Weights 1, 3 and 6 give limits 1, 4 and 10: a draw of 3.5 is above 1 but not above 4, so the
  // second entry is taken.
  for (const SpawnableItem& entry : Contents) {
    Log::Info("comparing rnd {} to item limit {}", drawn, entry.limit);
    if (drawn <= entry.limit) return MergeItem{entry.ItemClass, entry.ItemTier};
  }
  // Reached when Contents has no entries, even while ContainedItems is above zero.
  return std::nullopt;
}

// Runs once per object, so weights changed after the first draw do not count.
void MergeSpawnerRandomContentScriptable::CalculateLimits() {
  _totalLimit = 0;
  for (SpawnableItem& entry : Contents) {
    _totalLimit += entry.weight;
    entry.limit = _totalLimit;
    Log::Info("class {} + Tier{}, Limit: {}", entry.ItemClass, entry.ItemTier, entry.limit);
  }
  _limitsCalculated = true;
}

}  // namespace Pelorix::Tessels::Merge
