#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "gamedata/rewards/opened_shard_pack.h"

namespace Pelorix {

class InventoryManager;
class ItemConfigScriptable;
class RewardConfigScriptable;
class ShardpackConfigScriptable;

// Draws what packs hold: each shard rolls a rarity, then an item of that rarity that the player can be given.
// The results list items in the order in which they were first drawn.
class ShardpackRandomizer {
 public:
  explicit ShardpackRandomizer(Ref<InventoryManager> inventoryManager);

  // One random pack.
  PackContent GetRandomShardRewards(const ShardpackConfigScriptable& pack) const;
  // All of a reward's `shardPacks`, merged.
  PackContent GetRewardShardPacks(const RewardConfigScriptable& reward) const;
  // A reward's mix of `randomizedShardPacks`.
  PackContent GetCombinedShardPackRewards(const RewardConfigScriptable& reward) const;

 private:
  using Pool = std::vector<Shared<ItemConfigScriptable>>;
  using Pools = std::map<Rarities, Pool>;

  Pools InitializeRandomization(ItemTypes itemType, Rarities packRarity) const;
  bool IsEligible(const ItemConfigScriptable& item, Rarities packRarity) const;
  // False once the shards held, and `drawn` more, pay for every level that the item has left.
  bool WantsMoreShards(const ItemConfigScriptable& item, int drawn) const;

  void RandomizeShardFromPool(Pool& pool, PackContent& content) const;
  void AddRandomShard(const RewardConfigScriptable& reward, PackContent& content) const;
  void ProcessShardPack(const ShardpackConfigScriptable& pack, PackContent& merged) const;
  PackContent ProcessRandomizedShardPack(const ShardpackConfigScriptable& pack) const;

  Ref<InventoryManager> _inventoryManager;
};

}  // namespace Pelorix
