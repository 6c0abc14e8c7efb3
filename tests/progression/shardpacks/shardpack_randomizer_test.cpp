/*
 * Checks which items a random pack may draw, in what proportion and up to what limit. The fixture
 * narrows the registry to five rods and sets up one pack of 1000 shards; each test then changes
 * the rules or the pack through the fixture's shared pointers and draws. The last test goes
 * through GiveRewards instead, with a mix of packs.
 */
#include "duels/playsequence/integration_config_scriptable.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::UnorderedElementsAre;

// Leaves five rods in the game: 1 (owned) to 3 common, 4 epic and 5 legendary. Rod 2 belongs to the road.
class ShardDraws : public RunningGame {
 protected:
  void SetUp() override {
    RunningGame::SetUp();
    for (const auto& [id, item] : Registry().ItemConfigs()) {
      item->whiteList = id <= ItemIds::Item5;
      item->unlocksFromTrophyRoad = id == ItemIds::Item2;
      item->rarity = id == ItemIds::Item4   ? Rarities::Epic
                     : id == ItemIds::Item5 ? Rarities::Legendary
                                            : Rarities::Common;
    }
    _rules = Config<IntegrationConfigScriptable>();
    _rules->giveShardsToMaxLevelItems = true;
    _rules->unlockItemsFromCommonRandomChests = true;
    _pack = Registry().GetShardpackConfig(ShardPackIds::RandomCommon);
    _pack->shardCount = 1000;
    // Zero sets no limit on the kinds: the draws below return two.
    _pack->maxDifferentShards = 0;
    _pack->shardChances = {{Rarities::Common, 1}};
  }

  PackContent Draw() const { return Inventory().GetRandomShardRewards(*_pack); }

  Shared<IntegrationConfigScriptable> _rules;
  Shared<ShardpackConfigScriptable> _pack;
};

TEST_F(ShardDraws, OfferOnlyWhatMayBeUnlocked) {
  EXPECT_THAT(Draw(), UnorderedElementsAre(Key(ItemIds::Item1), Key(ItemIds::Item3)));
  _rules->unlockItemsFromCommonRandomChests = false;
  // Rod 3, which is not owned, now drops out as well, and rod 1 takes all 1000.
  EXPECT_THAT(Draw(), ElementsAre(Pair(ItemIds::Item1, 1000)));
  Inventory().UpgradeItem(ItemIds::Item2, "", "");
  EXPECT_THAT(Draw(), UnorderedElementsAre(Key(ItemIds::Item1), Key(ItemIds::Item2)));
}

TEST_F(ShardDraws, FollowTheWeightsAndLoseThoseOfAnEmptyRarity) {
  // No rod is rare, and the 60 of that rarity are lost, not shared out. Epic keeps 30 of 100,
  // about 300 of the 1000 shards, legendary about 100, and some 600 are not given.
  _pack->shardChances = {{Rarities::Legendary, 10}, {Rarities::Rare, 60}, {Rarities::Epic, 30}};
  const auto about = [](int count) {
    return testing::AllOf(testing::Gt(count - 60), testing::Lt(count + 60));
  };
  EXPECT_THAT(Draw(),
              UnorderedElementsAre(Pair(ItemIds::Item4, about(300)), Pair(ItemIds::Item5, about(100))));
}

TEST_F(ShardDraws, StopAtWhatTheMaximumLevelNeeds) {
  _rules->giveShardsToMaxLevelItems = false;
  _rules->unlockItemsFromCommonRandomChests = false;
  // Leaves rod 1 exactly 3 shards short of its maximum, so a pack of 1000 may give only 3.
  Inventory().GiveShards(ShardIds::Shard1, Inventory().GetUpgradeCostShardsToMaxLevel(ItemIds::Item1) - 3, "",
                         "");
  EXPECT_THAT(Draw(), ElementsAre(Pair(ItemIds::Item1, 3)));
  Inventory().GiveShards(ShardIds::Shard1, 3, "", "");
  EXPECT_THAT(Draw(), ElementsAre());
}

TEST_F(ShardDraws, AMixKeepsToItsOwnCountsAndGoesByItsFirstPack) {
  const auto reward = MakeShared<RewardConfigScriptable>();
  reward->useShardPackRandomizer = true;
  reward->randomizerShardCount = 30;
  reward->randomizerMaxDifferentShards = 1;
  reward->randomizedShardPacks = {{ShardPackIds::LureRandomRare, 0}, {ShardPackIds::RandomCommon}};
  const auto opened = Inventory().GiveRewards(reward, "", "");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front().packId, ShardPackIds::LureRandomRare);
  // The items come from the second pack although the id is that of the first. The reward's 30
  // shards of one kind overrule the 1000 of any number of kinds that the fixture gave
  // RandomCommon.
  EXPECT_THAT(opened.front().containedItems,
              ElementsAre(Pair(testing::AnyOf(ItemIds::Item1, ItemIds::Item3), 30)));
}

}  // namespace

}  // namespace Pelorix
