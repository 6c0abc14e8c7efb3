/*
 * Turns pack and reward configs into lists of items with shard counts. A draw rolls a rarity by
 * weight, then picks evenly among the items of that rarity that the inventory and the config
 * allow. A pack that is opened by itself, and each pack of a merged reward, builds its pools once
 * and draws from them repeatedly. A combined mix picks a pack for each draw instead and builds
 * fresh pools for it. The methods only return counts, so giving the shards to the player is up to
 * the caller.
 */
#include "progression/shardpacks/shardpack_randomizer.h"

#include <algorithm>

#include "duels/playsequence/integration_config_scriptable.h"
#include "engine/platform/random.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"

namespace Pelorix {
namespace {

// Weights are stacked in this order, and a rarity that is missing here cannot be rolled.
constexpr Rarities kRollOrder[] = {Rarities::Common, Rarities::Rare, Rarities::Epic, Rarities::Legendary};

// Each bound is inclusive, so a roll of exactly 0 is Common whatever its weight.
Rarities RollRarity(const ShardpackConfigScriptable& pack) {
  // The weights need not add up to 1 or 100, since the roll runs over their sum. With 70, 20, 8
  // and 2, a roll of 85 is past the Common bound of 70 and stops at the Rare bound of 90.
  float total = 0;
  for (const Rarities rarity : kRollOrder) total += pack.GetRarityWeight(rarity);
  const float roll = Random::Range(0.0f, total);
  float bound = 0;
  for (const Rarities rarity : kRollOrder) {
    bound += pack.GetRarityWeight(rarity);
    if (roll <= bound) return rarity;
  }
  // The last bound is the same sum as the total, so a roll no greater than the total has returned
  // by now.
  return Rarities::Legendary;
}

// Tells whether a pack of this rarity may hold items that the player does not own. A rarity
// outside the four cases may.
bool CanUnlockItems(Rarities packRarity) {
  const auto rules = Config<IntegrationConfigScriptable>();
  switch (packRarity) {
    case Rarities::Common:
      return rules->unlockItemsFromCommonRandomChests;
    case Rarities::Rare:
      return rules->unlockItemsFromRareRandomChests;
    case Rarities::Epic:
      return rules->unlockItemsFromEpicRandomChests;
    case Rarities::Legendary:
      return rules->unlockItemsFromLegendaryRandomChests;
    default:
      return true;
  }
}

// Gives the item's new count.
int AddToShardData(PackContent& content, ItemIds item, int count) {
  const auto found = std::ranges::find(content, item, &PackContent::value_type::first);
  // Both branches yield the count after the addition: a new item with 2 gives 2, and one that had
  // 3 gives 5.
  return found == content.end() ? content.emplace_back(item, count).second : found->second += count;
}

// Needs at least one item. Each item is equally likely, whatever its count.
void IncreaseRandomShard(PackContent& content) { ++content.at(Random::Range(0, Count(content))).second; }

// Makes `shardCount` draws. Once there are `maxDifferent` items, the rest add to one of those.
template <class Draw>
PackContent DrawShards(int shardCount, int maxDifferent, Draw draw) {
  PackContent content;
  // Counts attempts, not shards: a draw that adds nothing still uses one up, so the sum can stay
  // below `shardCount`.
  for (int i = 0; i < shardCount; ++i) {
    // With 10 draws and a limit of 3, `draw` runs until three items are listed, and the remaining
    // draws raise one of those three without a rarity roll. As the limit is above 0 here, the list
    // cannot be empty when it is indexed.
    if (maxDifferent > 0 && Count(content) >= maxDifferent) {
      IncreaseRandomShard(content);
    } else {
      draw(content);
    }
  }
  return content;
}

}  // namespace

ShardpackRandomizer::ShardpackRandomizer(Ref<InventoryManager> inventoryManager)
    : _inventoryManager(std::move(inventoryManager)) {}

PackContent ShardpackRandomizer::GetRandomShardRewards(const ShardpackConfigScriptable& pack) const {
  // The pools outlive the single draw, so an item that RandomizeShardFromPool removes stays out
  // for the rest of the pack.
  Pools pools = InitializeRandomization(pack.itemType, pack.rarity);
  return DrawShards(pack.shardCount, pack.maxDifferentShards,
                    [&](PackContent& content) { RandomizeShardFromPool(pools[RollRarity(pack)], content); });
}

PackContent ShardpackRandomizer::GetCombinedShardPackRewards(const RewardConfigScriptable& reward) const {
  // The count and the limit come from the reward. Those of the packs in the mix are not used.
  return DrawShards(reward.randomizerShardCount, reward.randomizerMaxDifferentShards,
                    [&](PackContent& content) { AddRandomShard(reward, content); });
}

PackContent ShardpackRandomizer::GetRewardShardPacks(const RewardConfigScriptable& reward) const {
  PackContent merged;
  // A pack that is listed twice is processed twice, with draws of its own each time.
  for (const ShardPackIds packId : reward.shardPacks) {
    if (const auto pack = GameWrapper::Instance()->GetShardpackConfig(packId))
      ProcessShardPack(*pack, merged);
  }
  return merged;
}

ShardpackRandomizer::Pools ShardpackRandomizer::InitializeRandomization(ItemTypes itemType,
                                                                        Rarities packRarity) const {
  Pools pools;
  for (const ItemIds itemId : GameWrapper::Instance()->GetValidItemIds(itemType)) {
    const auto item = GameWrapper::Instance()->GetItemConfig(itemId);
    if (IsEligible(*item, packRarity)) pools[item->rarity].push_back(item);
  }
  return pools;
}

bool ShardpackRandomizer::IsEligible(const ItemConfigScriptable& item, Rarities packRarity) const {
  if (!item.whiteList || item.shardId == ShardIds::None) return false;
  // Items from the trophy road must be owned first, whatever the rarity of the pack allows.
  const bool mustBeOwned = item.unlocksFromTrophyRoad || !CanUnlockItems(packRarity);
  if (mustBeOwned && !_inventoryManager->IsItemUnlocked(item.itemId)) return false;
  return WantsMoreShards(item, 0);
}

bool ShardpackRandomizer::WantsMoreShards(const ItemConfigScriptable& item, int drawn) const {
  if (Config<IntegrationConfigScriptable>()->giveShardsToMaxLevelItems) return true;
  // If the remaining levels cost 50 shards and 8 are drawn already, the player has to hold 42 for
  // the item to be done.
  const int needed = _inventoryManager->GetUpgradeCostShardsToMaxLevel(item.itemId) - drawn;
  return _inventoryManager->IsItemUpgradeable(item.itemId) &&
         !_inventoryManager->HasEnoughShards(item.shardId, needed);
}

void ShardpackRandomizer::RandomizeShardFromPool(Pool& pool, PackContent& content) const {
  if (pool.empty()) return;
  // A copy, not a reference into the pool, because the erase below moves the pool's elements while
  // it compares them with this one.
  const Shared<ItemConfigScriptable> item = pool.at(Random::Range(0, Count(pool)));
  if (!WantsMoreShards(*item, AddToShardData(content, item->itemId, 1))) std::erase(pool, item);
}

// Every shard of a mix has pools of its own, so only the shards that the player already holds limit it.
void ShardpackRandomizer::AddRandomShard(const RewardConfigScriptable& reward, PackContent& content) const {
  const ShardPackIds packId = reward.GetRandomCombinedShardPack();
  if (packId == ShardPackIds::None) return;
  const auto pack = GameWrapper::Instance()->GetShardpackConfig(packId);
  if (!pack) return;
  Pools pools = InitializeRandomization(pack->itemType, pack->rarity);
  RandomizeShardFromPool(pools[RollRarity(*pack)], content);
}

void ShardpackRandomizer::ProcessShardPack(const ShardpackConfigScriptable& pack, PackContent& merged) const {
  // Scripted items go in before the drawn ones, which fixes their order in the merged list. The
  // draws follow for a rigged pack too, as many as its `shardCount` says.
  for (const auto& [item, count] : pack.GetRiggedShards()) AddToShardData(merged, item, count);
  for (const auto& [item, count] : ProcessRandomizedShardPack(pack)) AddToShardData(merged, item, count);
}

// Unlike a pack that is opened by itself, this keeps an item in its pool however many shards it has drawn.
PackContent ShardpackRandomizer::ProcessRandomizedShardPack(const ShardpackConfigScriptable& pack) const {
  Pools pools = InitializeRandomization(pack.itemType, pack.rarity);
  // The limit on different items applies within this pack, as its content is separate from the
  // merged list.
  return DrawShards(pack.shardCount, pack.maxDifferentShards, [&](PackContent& content) {
    const Pool& pool = pools[RollRarity(pack)];
    if (!pool.empty()) AddToShardData(content, pool.at(Random::Range(0, Count(pool)))->itemId, 1);
  });
}

}  // namespace Pelorix
