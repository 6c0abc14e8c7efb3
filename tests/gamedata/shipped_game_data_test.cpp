/*
 * Walks through the shipped configs in a started game and checks that they fit together: items
 * with shards, names, pictures and perks, rewards with packs, levels and the trophy road with what
 * they grant. Some tests only read the registry, while others really give the rewards and look at
 * the inventory afterwards. The traces and messages name the failing entry, because one loop
 * covers many.
 */
#include <set>

#include "gamedata/inventory/perk_item_config_scriptable.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"

namespace Pelorix {
namespace {

// What the files must agree on among themselves, which loading each of them does not show.
using ShippedGameData = RunningGame;

bool HasPicture(const GameWrapper::Icon& icon) {
  // A finished load needs no frame, and a pending one gets a single frame to deliver its picture.
  if (!icon.IsDone()) Playtest::Step();
  return static_cast<bool>(icon.Result());
}

TEST_F(ShippedGameData, EveryItemIsComplete) {
  // Starting with None in the set makes an item without a shard fail the same check as two items
  // that share one.
  std::set<ShardIds> shards{ShardIds::None};
  for (const auto& [id, item] : Registry().ItemConfigs()) {
    SCOPED_TRACE(EnumName(id));
    EXPECT_TRUE(shards.insert(item->shardId).second);
    EXPECT_NE(Registry().GetItemName(id), "");
    EXPECT_TRUE(HasPicture(Registry().GetItemIconAsync(id)));
    EXPECT_TRUE(HasPicture(Registry().GetShardIconAsync(item->shardId)));
    for (const ItemLevelInfo& level : item->levelInfos) {
      EXPECT_TRUE(level.upgradeReward == RewardIds::None || Registry().GetRewardConfig(level.upgradeReward));
    }
    if (!item->PerkItems) continue;
    for (const PerkItemIds perk : *item->PerkItems) {
      // A perk still locked at the item's highest level could never be gained by upgrading.
      EXPECT_TRUE(Registry().GetPerkItemConfig(perk)->IsPerkItemUnlocked(item->GetMaxLevel()));
    }
  }
  for (const ItemTypes type : {ItemTypes::MainItem, ItemTypes::LureItem}) {
    EXPECT_TRUE(Inventory().IsItemUnlocked(Inventory().GetEquippedItem(type)));
  }
}

TEST_F(ShippedGameData, EveryPackThatARewardNamesOpensFull) {
  for (const auto& [id, reward] : Registry().RewardConfigs()) {
    SCOPED_TRACE(EnumName(id));
    EXPECT_FALSE(reward->IsEmpty());
    for (const ShardPackIds packId : reward->shardPacks) {
      const auto pack = Registry().GetShardpackConfig(packId);
      // Stops the test here because the pack is dereferenced below.
      ASSERT_TRUE(pack);
      EXPECT_NE(Registry().GetShardPackName(packId), "");
      int shards = 0;
      // The draw may split the shards among items in varying ways, but the counts must add up to
      // the pack's stated size.
      for (const auto& [item, count] : Inventory().GetRandomShardRewards(*pack)) shards += count;
      EXPECT_EQ(shards, pack->shardCount) << EnumName(packId);
    }
  }
  EXPECT_FALSE(Log::Contains("Duplicate"));
}

TEST_F(ShippedGameData, EveryLevelHasARewardWithoutExperience) {
  const auto profile = Config<PlayerProfileScriptable>();
  for (int level = 2; level < Count(profile->levels); ++level) {
    // Experience in a level reward could itself raise the level, so a level-up must not pay any.
    // The loop starts at 2, the first level that a player reaches by gaining experience.
    EXPECT_EQ(Registry().GetRewardConfig(profile->GetLevelReward(level))->xp, 0) << level;
  }
}

TEST_F(ShippedGameData, TheRoadUnlocksItsOwnItems) {
  for (const TrophyRoadRewardInfo& step : Config<TrophyRoadConfigScriptable>()->rewardInfos) {
    // Only normal rewards are given, so an item that the road promises must be unlocked by those
    // steps alone.
    if (step.rewardType != TrophyRoadRewardType::NormalReward) continue;
    Inventory().GiveRewards(Registry().GetRewardConfig(step.rewardId), "", "");
  }
  for (const auto& [id, item] : Registry().ItemConfigs()) {
    // Reads as an implication: items without the flag pass whether they are unlocked or not.
    EXPECT_TRUE(!item->unlocksFromTrophyRoad || Inventory().IsItemUnlocked(id)) << EnumName(id);
  }
}

TEST_F(ShippedGameData, TheTutorialChestPaysForItsUpgrade) {
  // With no coins beforehand, the chest alone has to unlock the item and still cover its next
  // upgrade.
  Wallet().SetCurrency(CurrencyIds::Coin, 0, {}, "", "");
  Inventory().GiveRewards(Registry().GetRewardConfig(RewardIds::RiggedTimedChest1), "", "");
  EXPECT_EQ(Inventory().GetItemLevel(ItemIds::LureItem6), 1);
  EXPECT_TRUE(Inventory().CanUpgradeItemNow(*Registry().GetItemConfig(ItemIds::LureItem6)));
}

}  // namespace

}  // namespace Pelorix
