#pragma once

#include <optional>

#include "engine/reflect/asset.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

struct ShardPackChances {
  static void Describe(Type<ShardPackChances>& type);

  ShardPackIds shardPackId{};
  float weight = 100;
};

// How a timed chest looks on its reward tile.
struct GrantedChest {
  Rarities rarity{};
  ShardPackIds firstPack{};
};

// One reward, which InventoryManager::GiveRewards grants.
class RewardConfigScriptable : public Asset {
 public:
  static void Describe(Type<RewardConfigScriptable>& type);

  bool IsEmpty() const;
  // Whether any currency, the experience, the trophies or the stars are above 0.
  bool HasAmounts() const;
  // The coins, gems and energy, where they are above 0.
  std::vector<std::pair<CurrencyIds, int>> Currencies() const;
  bool HasRandomizedPacks() const { return useShardPackRandomizer && !randomizedShardPacks.empty(); }
  // For analytics: "Coin,50;RandomCommon,2;"
  std::string ToPayloadString(const std::string& valueDelim, const std::string& itemDelim) const;
  std::vector<ShardPackIds> GetCombinedShardPackIds() const;
  // One of `randomizedShardPacks` by weight, or None.
  ShardPackIds GetRandomCombinedShardPack() const;
  // -1 without weights.
  static int GetRandomIndex(const std::vector<float>& weights);

  RewardIds id{};
  int coins = 0;
  int gems = 0;
  int energy = 0;
  int xp = 0;
  // Shown, never granted.
  int trophies = 0;
  // May be negative.
  int stars = 0;
  bool giveTimedChest = false;
  // Marks the mystery entry of a wheel or gift table.
  bool isMysteryItem = false;
  bool combinePacksIntoOne = false;
  std::vector<ShardPackIds> shardPacks;
  // Without `shardPacks`: one pack, each shard of which comes from one of `randomizedShardPacks`.
  bool useShardPackRandomizer = false;
  int randomizerShardCount = 0;
  // 0 for no limit.
  int randomizerMaxDifferentShards = 0;
  std::vector<ShardPackChances> randomizedShardPacks;

  // Not authored: the grant of this copy notes here the chest that it added, if it found a slot for one.
  std::optional<GrantedChest> grantedChest;
};

}  // namespace Pelorix
