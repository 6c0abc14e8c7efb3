/*
 * Gives rewards through the inventory and checks where they land: wallet, profile, item levels,
 * shards and counters. PackOfRodShards makes the pack contents predictable by rewriting a pack in
 * the registry, and that only works after the game has started. The last two tests ask bare reward
 * configs about themselves and need no game.
 */
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"

namespace Pelorix {
namespace {

using Rewards = RunningGame;

// A rare pack that holds only this many shards of the third rod.
ShardPackIds PackOfRodShards(int count) {
  // This is the registry's shared working copy, so a later call also changes what an earlier
  // returned id contains. Packs of different sizes cannot be combined in one reward this way.
  const auto pack = Registry().GetShardpackConfig(ShardPackIds::RiggedPack1);
  pack->rarity = Rarities::Rare;
  pack->riggedShards = {{ItemIds::Item3, count}};
  return pack->shardpackId;
}

TEST(Reward, LevelsUpUnlocksAnItemAndSurvivesARestart) {
  const Playtest::Options options = AfterTutorial();
  const auto expectGranted = [] {
    EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyIds::Coin), 100);
    // Level 2 takes 50 of the 55 experience and leaves 5. The 9 trophies in the reward do not
    // reach the profile here.
    EXPECT_EQ(Profile().ToAnalyticsEventString(",", ";"), "Level,2;Exp,5;MaxStage,0;Stars,3;Trophies,0");
    EXPECT_EQ(Inventory().GetItemLevel(ItemIds::Item3), 1);
    // The pack holds one shard more than the unlock costs, and that one is left over.
    EXPECT_EQ(Inventory().GetShardCount(ShardIds::Shard3), 1);
    EXPECT_TRUE(Inventory().IsItemNew(ItemIds::Item3));
    EXPECT_EQ(Counters().GetCurrentProgression(ProgressionIds::ItemsUpgraded), 1);
    EXPECT_EQ(Counters().GetCurrentProgression(ProgressionIds::RareRewardChestsOpened), 1);
  };
  InOwnProcess([&] {
    StartGame(options);
    // Starts the wallet from zero so that the total afterwards is exactly what the reward paid.
    Wallet().SetCurrency(CurrencyIds::Coin, 0, {}, "", "");
    Config<PlayerProfileScriptable>()->levels.at(2) = {.xpToReach = 50};
    const auto reward = MakeShared<RewardConfigScriptable>();
    reward->coins = 100;
    reward->xp = 55;
    reward->stars = 3;
    reward->trophies = 9;
    reward->shardPacks = {PackOfRodShards(Inventory().GetUpgradeCostShards(ItemIds::Item3) + 1)};
    const auto opened = Inventory().GiveRewards(reward, "", "");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened.front().newlyUnlockedItems, testing::ElementsAre(ItemIds::Item3));
    expectGranted();
  });
  // A new process has none of the first one's memory or edited rules. The same options lead it to
  // the same save, so whatever matches now was stored.
  InOwnProcess([&] {
    StartGame(options);
    expectGranted();
  });
}

TEST_F(Rewards, AMultiplierRoundsDownAndLeavesTheShownCountsAlone) {
  Wallet().SetCurrency(CurrencyIds::Coin, 0, {}, "", "");
  // Item3 is unlocked beforehand, so the shards given later stay countable instead of paying for
  // the unlock.
  Inventory().UpgradeItem(ItemIds::Item3, "", "");
  Profile().ChangeStarAmount(10, "", "");
  const auto reward = MakeShared<RewardConfigScriptable>();
  reward->coins = 10;
  reward->stars = -3;
  // Coins become 10 * 0.7 = 7. The stars end at 10 - 3 = 7, not at the 8 that cutting -2.1 to -2
  // would leave.
  Inventory().GiveRewards(reward, "", "", 0.7f);
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyIds::Coin), 7);
  EXPECT_EQ(Profile().GetStarCount(), 7);

  reward->shardPacks = {PackOfRodShards(3), ShardPackIds::None, PackOfRodShards(3)};
  const auto opened = Inventory().GiveRewards(reward, "", "", 2.5f);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened.front().containedItems, (PackContent{{ItemIds::Item3, 3}}));
  // Each pack is rounded by itself: 3 * 2.5 = 7.5 gives 7, twice 14, where rounding the sum would
  // give 15. The chest counter likewise gains 2 per pack. The None entry opens nothing, and the
  // shown contents stay at 3.
  EXPECT_EQ(Inventory().GetShardCount(ShardIds::Shard3), 14);
  EXPECT_EQ(Counters().GetCurrentProgression(ProgressionIds::RareRewardChestsOpened), 4);

  reward->combinePacksIntoOne = true;
  const auto combined = Inventory().GiveRewards(reward, "", "");
  ASSERT_EQ(combined.size(), 1u);
  EXPECT_EQ(combined.front().containedItems, (PackContent{{ItemIds::Item3, 6}}));
}

TEST(Reward, AChestOrAMixOfPacksIsNotEmpty) {
  RewardConfigScriptable reward;
  // A negative amount does not count as content, nor does the randomizer switch while its list is
  // empty. Once the switch is off again, a filled list is ignored as well.
  reward.stars = -1;
  reward.useShardPackRandomizer = true;
  EXPECT_TRUE(reward.IsEmpty());
  reward.randomizedShardPacks = {{ShardPackIds::RandomRare}};
  EXPECT_FALSE(reward.IsEmpty());
  reward.useShardPackRandomizer = false;
  EXPECT_TRUE(reward.IsEmpty());
  reward.giveTimedChest = true;
  EXPECT_FALSE(reward.IsEmpty());
}

TEST(Reward, ThePayloadCountsRepeatedPacks) {
  RewardConfigScriptable reward;
  EXPECT_EQ(reward.ToPayloadString(",", ";"), "");
  reward.coins = 50;
  reward.shardPacks = {ShardPackIds::RandomCommon, ShardPackIds::RandomRare, ShardPackIds::RandomCommon};
  // The repeated pack is merged at its first place, and every entry ends with the separator, the
  // last one included.
  EXPECT_EQ(reward.ToPayloadString(",", ";"), "Coin,50;RandomCommon,2;RandomRare,1;");
}

}  // namespace

}  // namespace Pelorix
