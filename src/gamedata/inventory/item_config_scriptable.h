#pragma once

#include <optional>

#include "engine/reflect/asset.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

struct ItemStatValue {
  static void Describe(Type<ItemStatValue>& type);

  ItemStatIds statId{};
  float value = 0;
};

// An item at one level. The costs and the reward are those of the step to the next level.
struct ItemLevelInfo {
  static void Describe(Type<ItemLevelInfo>& type);

  int upgradeCostCoins = 0;
  int upgradeCostShards = 0;
  int upgradeCostGems = 0;
  int perkRerollCostGems = 0;
  RewardIds upgradeReward{};
  std::vector<ItemStatValue> itemStatValues;
};

// One rod, power-up or lure. Level 0 is locked, so the costs of entry 0 are the price of unlocking it.
class ItemConfigScriptable : public Asset {
 public:
  static void Describe(Type<ItemConfigScriptable>& type);

  void Check(ContentCheck& check) const override;

  int GetMaxLevel() const;
  // Null outside the table.
  const ItemLevelInfo* TryGetLevelInfo(int level) const;
  std::optional<RewardIds> TryGetLevelUpgradeReward(int level) const;
  // 0 when the level lacks the stat.
  float GetStatForLevel(ItemStatIds statId, int level) const;
  const std::vector<ItemStatValue>* GetStatForLevel(int level) const;
  std::string GetRarityText() const;
  bool ItemHasPerkItem(PerkItemIds perkId) const;

  // Whether the item takes part in the game at all.
  bool whiteList = false;
  // Random packs leave it out until the player owns it.
  bool unlocksFromTrophyRoad = false;
  ItemTypes itemType{};
  ItemIds itemId{};
  ShardIds shardId{};
  Rarities rarity{};
  std::vector<ItemLevelInfo> levelInfos;
  bool unlockedOnStart = false;
  bool hasAbility = false;
  int abilityUnlockLevel = 0;
  int giveShardsOnStart = 0;
  bool showAbilityGainedPopup = false;
  std::optional<std::vector<PerkItemIds>> PerkItems;
};

// "Common", "Rare" and so on in the player's language. Boss reads as Common.
std::string RarityText(Rarities rarity);

}  // namespace Pelorix
