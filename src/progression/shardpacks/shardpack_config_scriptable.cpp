/*
 * Holds the settings of one kind of shard pack and answers questions about its contents: the fixed
 * items of a rigged pack, the weight of a rarity and the sum of the fixed counts.
 */
#include "progression/shardpacks/shardpack_config_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(ShardpackConfigScriptable);

void ShardpackConfigScriptable::ShardChances::Describe(Type<ShardChances>& type) {
  type.Field("rarity", &ShardChances::rarity).Field("weight", &ShardChances::weight);
}

void ShardpackConfigScriptable::ShardCount::Describe(Type<ShardCount>& type) {
  type.Field("itemId", &ShardCount::itemId).Field("count", &ShardCount::count);
}

void ShardpackConfigScriptable::Describe(Type<ShardpackConfigScriptable>& type) {
  type.Field("shardpackId", &ShardpackConfigScriptable::shardpackId)
      .Field("itemType", &ShardpackConfigScriptable::itemType)
      .Field("rarity", &ShardpackConfigScriptable::rarity)
      .Field("shardCount", &ShardpackConfigScriptable::shardCount)
      .Field("maxDifferentShards", &ShardpackConfigScriptable::maxDifferentShards)
      .Field("shardChances", &ShardpackConfigScriptable::shardChances)
      .Field("rigged", &ShardpackConfigScriptable::rigged)
      .Field("riggedShards", &ShardpackConfigScriptable::riggedShards)
      .Field("free", &ShardpackConfigScriptable::free);
}

PackContent ShardpackConfigScriptable::GetRiggedShards() const {
  // Without the flag the result is empty, even if `riggedShards` has rows.
  if (!rigged) return {};
  PackContent content;
  // Rows are copied in order and not merged: counts of 3 and 2 for the same item stay two entries.
  for (const ShardCount& row : riggedShards) content.emplace_back(row.itemId, row.count);
  return content;
}

// A rarity that is not listed weighs 0.
float ShardpackConfigScriptable::GetRarityWeight(Rarities itemRarity) const {
  return ValueOf(FindEntry(shardChances, &ShardChances::rarity, itemRarity), &ShardChances::weight)
      .value_or(0);
}

// Adds up shards, not rows, and does not look at `rigged`: rows of 3 and 2 give 5 either way.
int ShardpackConfigScriptable::GetTotalRiggedShardPackCount() const {
  int total = 0;
  for (const ShardCount& row : riggedShards) total += row.count;
  return total;
}

}  // namespace Pelorix
