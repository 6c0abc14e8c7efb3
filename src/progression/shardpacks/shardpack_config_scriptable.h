#pragma once

#include "engine/reflect/asset.h"
#include "gamedata/rewards/opened_shard_pack.h"

namespace Pelorix {

// One kind of pack: a number of random single-shard draws, or a scripted ("rigged") list.
class ShardpackConfigScriptable : public Asset {
 public:
  struct ShardChances {
    static void Describe(Type<ShardChances>& type);

    Rarities rarity{};
    float weight = 0;
  };

  struct ShardCount {
    static void Describe(Type<ShardCount>& type);

    ItemIds itemId{};
    int count = 0;
  };

  static void Describe(Type<ShardpackConfigScriptable>& type);

  // Empty unless the pack is rigged.
  PackContent GetRiggedShards() const;
  float GetRarityWeight(Rarities itemRarity) const;
  int GetTotalRiggedShardPackCount() const;

  ShardPackIds shardpackId{};
  ItemTypes itemType{};
  // Decides whether the pack can hold items that the player lacks, and which chest counter it raises.
  Rarities rarity{};
  int shardCount = 0;
  // 0 for no limit.
  int maxDifferentShards = 0;
  // A draw of a rarity without eligible items is lost.
  std::vector<ShardChances> shardChances;
  bool rigged = false;
  std::vector<ShardCount> riggedShards;
  // The shop calls it "Free" in place of its rarity.
  bool free = false;
};

}  // namespace Pelorix
