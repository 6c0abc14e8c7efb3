/*
 * Builds small registries from YAML and checks how lookups answer for repeated, missing and
 * incomplete entries. Both fixtures go through SpawnRegistry, which prepares the playtest before
 * it spawns the object; the tests then ask Registry() and Config<T>() and look in the log for the
 * complaints. Icon loads are asynchronous, so a frame has to pass before a fresh one has its
 * result. The presentation tests at the end need no registry and fill their objects by hand.
 */
#include "engine/ui/image.h"
#include "gamedata/currencies/currency_config_scriptable.h"
#include "gamedata/presentation/item_icon_level.h"
#include "gamedata/presentation/item_stats_wrapper_scriptable.h"
#include "gamedata/presentation/name_generator_wrapper.h"
#include "gamedata/presentation/player_profile_wrapper_scriptable.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"

namespace Pelorix {
namespace {

// A fresh game with only a registry, whose fields are given in YAML.
void SpawnRegistry(const std::string& fields) {
  Playtest::Prepare({});
  Spawn("- name: Registry\n  GameWrapper:\n" + fields);
}

class SmallRegistry : public testing::Test {
 protected:
  void SetUp() override {
    // Each oddity here serves a test: the currency wrapper type is listed a second time without
    // items, Gem has no name, Energy leaves out the icon key that Hard writes, and Iap1 appears
    // twice with different gems. A tidied list would leave those tests with nothing to find.
    SpawnRegistry(R"(
    _allWrappers:
      - $type: CurrencyWrapperScriptable
        items:
          - {id: Coin, name: Coins, iconAssetReference: art/icons/coin}
          - {id: Gem, iconAssetReference: art/icons/gem}
          - {id: Energy}
          - {id: Hard, iconAssetReference: ""}
      - {$type: PlayerProfileWrapperScriptable, items: [{name: Level}], stages: [{name: Cove}]}
    _allConfigs:
      - {$type: CurrencyWrapperScriptable}
      - {$type: TrophyRoadConfigScriptable, rewardInfos: [{id: 1, requiredTrophies: 9}, {id: 2}]}
    _rewardConfigs: [{id: Iap1, coins: 10, gems: 5}, {id: Iap1, gems: 6}, {id: Iap2, xp: 7}]
)");
  }

  static std::string NameOf(const GameWrapper::Icon& icon) {
    // One frame lets a pending load end before its result is read. A load that ends without a
    // sprite becomes "nothing", while a cancelled one leaves here as an exception.
    Playtest::Step();
    return icon.Result() ? icon.Result()->AssetName() : "nothing";
  }
};

TEST_F(SmallRegistry, KeepsTheFirstOfARepeatAndBuildsTheRest) {
  // Had the second, itemless currency wrapper replaced the first, the name "Coins" below would be
  // gone.
  EXPECT_TRUE(Log::Contains("Duplicate Config Scriptable of type"));
  EXPECT_EQ(Registry().GetCurrencyName(CurrencyIds::Coin), "Coins");
  // The first Iap1 holds 10 coins and 5 gems, the repeat 6 gems. An answer of 5 shows both that
  // the first entry stays and that gems are named ahead of coins.
  EXPECT_EQ(Registry().GetRewardAmount(RewardIds::Iap1), 5);
  EXPECT_EQ(Registry().GetRewardAmount(RewardIds::Iap2), 7);
  EXPECT_TRUE(Log::Contains("Duplicate id Iap1"));
}

TEST_F(SmallRegistry, SharesWorkingCopiesButNotRewards) {
  // Id 1 is authored first but asks for 9 trophies, while id 2 states no requirement and comes out
  // in front, so the config is not handed out in authored order.
  EXPECT_EQ(Config<TrophyRoadConfigScriptable>()->rewardInfos.front().id, 2);
  // A reward lookup hands out a separate copy: the 99 written into this one does not show in the
  // next lookup, which still has 5 gems.
  Registry().GetRewardConfig(RewardIds::Iap1)->gems = 99;
  EXPECT_EQ(Registry().GetRewardConfig(RewardIds::Iap1)->gems, 5);
}

TEST_F(SmallRegistry, AnswersForWhatItLacks) {
  // Only the wrapper type is listed in the registry, and asking for the config type gives null
  // rather than a near match.
  EXPECT_FALSE(Config<CurrencyConfigScriptable>());
  EXPECT_FALSE(Registry().GetRewardConfig(RewardIds::Iap3));
  EXPECT_TRUE(Log::Contains("Could not find Reward config for Iap3"));
  EXPECT_EQ(Registry().GetItemName(ItemIds::Item1), "");
  EXPECT_EQ(Registry().GetCurrencyName(CurrencyIds::None), "");
  EXPECT_TRUE(Log::Contains("Could not find Currency name for None"));
  EXPECT_EQ(Config<PlayerProfileWrapperScriptable>()->TryGetStageName(0), "Cove");
  // There is a single stage, at index 0, so index 1 is already past the end and yields the text
  // "None".
  EXPECT_EQ(Registry().GetStageName(1), "None");
  // Each also holds for an empty list, so this demands only that no real item id is offered.
  EXPECT_THAT(Registry().GetItemIdsForMatchMaking(), testing::Each(ItemIds::None));
}

TEST_F(SmallRegistry, ComplainsOnlyOfAnIconThatWasLeftOut) {
  // Iap1 gives coins as well, yet the gem is shown, in step with the amount that GetRewardAmount
  // picks for it.
  EXPECT_EQ(NameOf(Registry().GetRewardSprite(RewardIds::Iap1)), "gem");
  EXPECT_EQ(NameOf(Registry().GetCurrencyIconAsync(CurrencyIds::Hard)), "nothing");
  EXPECT_EQ(NameOf(Registry().GetCurrencyIconAsync(CurrencyIds::None)), "nothing");
  // Has to stand before the request for Energy, which logs the very text that must be absent here.
  EXPECT_FALSE(Log::Contains("null reference"));
  EXPECT_EQ(NameOf(Registry().GetCurrencyIconAsync(CurrencyIds::Energy)), "nothing");
  EXPECT_TRUE(Log::Contains("Can not load asset from null reference"));
}

TEST_F(SmallRegistry, ACancelledLoadFailsOnlyWhenItEnds) {
  const auto token = CancellationToken::Create();
  const auto icon =
      GameWrapper::LoadAssetFromReferenceCancelable(AssetReference<Sprite>("art/icons/xp"), token);
  token.Cancel();
  // Cancelling does not finish the task by itself. The frame inside NameOf lets the load end, and
  // only then does the cancellation surface as TaskCancelled.
  EXPECT_FALSE(icon.IsDone());
  EXPECT_THROW(NameOf(icon), TaskCancelled);
}

TEST_F(SmallRegistry, ASlowIconDoesNotReplaceALaterOne) {
  // Coin has been loaded once before the race starts and Gem has not, so the earlier Gem request
  // is the one that can come in late.
  NameOf(Registry().GetCurrencyIconAsync(CurrencyIds::Coin));
  const Ref<Image> image = Spawn("[{name: Icon, UiRect: {}, Image: {}}]")->Get<Image>();
  ShowIcon(image, Registry().GetCurrencyIconAsync(CurrencyIds::Gem));
  ShowIcon(image, Registry().GetCurrencyIconAsync(CurrencyIds::Coin));
  Playtest::Step();
  EXPECT_EQ(image->GetSprite()->AssetName(), "coin");
}

// Items, packs and rewards whose answers depend on the order of the authored lists.
class ItemRegistry : public testing::Test {
 protected:
  void SetUp() override {
    // Item2 stands before Item1 and both use Shard1, so list order alone decides which of them a
    // shard lookup finds. The rewards differ in what they add to a PowerPack1: gems, a timed
    // chest, or a pack of another type.
    SpawnRegistry(R"(
    _itemConfigs:
      - {itemId: Item2, itemType: MainItem, shardId: Shard1}
      - {itemId: SkillItem1, itemType: SkillItem, shardId: SkillShard1}
      - {itemId: Item1, itemType: MainItem, shardId: Shard1}
    _shardpackConfigs:
      - {shardpackId: PowerPack1, itemType: SkillItem}
      - {shardpackId: RandomCommon, itemType: MainItem}
    _rewardConfigs:
      - {id: Iap1, gems: 50, shardPacks: [PowerPack1, PowerPack1, PowerPack1]}
      - {id: Iap2, shardPacks: [PowerPack1]}
      - {id: Iap3, giveTimedChest: true, shardPacks: [PowerPack1]}
      - {id: Iap4, shardPacks: [PowerPack1, RandomCommon]}
      - {id: Iap5, useShardPackRandomizer: true, randomizedShardPacks: [{shardPackId: RandomCommon}]}
      - {id: Iap6}
)");
  }

  bool OnlySkillItems(RewardIds id) {
    // The lookup is dereferenced unchecked, so the id must be one of the rewards authored above.
    return Registry().RewardHasOnlySkillItems(*Registry().GetRewardConfig(id));
  }
};

TEST_F(ItemRegistry, AnswersInTheOrderTheItemsWereAuthored) {
  EXPECT_EQ(Registry().GetItemConfig(ShardIds::Shard1)->itemId, ItemIds::Item2);
  const std::vector<ItemIds>& rods = Registry().GetValidItemIds(ItemTypes::MainItem);
  EXPECT_THAT(rods, testing::ElementsAre(ItemIds::Item2, ItemIds::Item1));
  // The same address on a second call means the list is kept, not rebuilt, so a caller may hold on
  // to the reference.
  EXPECT_EQ(&Registry().GetValidItemIds(ItemTypes::MainItem), &rods);
  EXPECT_THAT(Registry().GetValidItemIds(ItemTypes::LureItem), testing::IsEmpty());
  EXPECT_FALSE(Registry().GetItemConfig(ShardIds::Shard2));
  EXPECT_TRUE(Log::Contains("Could not find Item config for shard id Shard2"));
}

TEST_F(ItemRegistry, TellsARewardByItsHeadlineAndItsPacks) {
  // Packs outrank currency as the headline: Iap1 has 50 gems, but the answer is its 3 packs. For
  // Iap5 the one randomized entry counts.
  EXPECT_EQ(Registry().GetRewardAmount(RewardIds::Iap1), 3);
  EXPECT_EQ(Registry().GetRewardAmount(RewardIds::Iap5), 1);
  EXPECT_EQ(Registry().GetRewardAmount(RewardIds::Iap6), 0);
  // The packs alone do not decide. Iap1 also pays gems, Iap3 a chest, Iap4 mixes in a MainItem
  // pack and Iap5 draws from one; Iap6 holds nothing that breaks the rule and passes.
  EXPECT_FALSE(OnlySkillItems(RewardIds::Iap1));
  EXPECT_TRUE(OnlySkillItems(RewardIds::Iap2));
  EXPECT_FALSE(OnlySkillItems(RewardIds::Iap3));
  EXPECT_FALSE(OnlySkillItems(RewardIds::Iap4));
  EXPECT_FALSE(OnlySkillItems(RewardIds::Iap5));
  EXPECT_TRUE(OnlySkillItems(RewardIds::Iap6));
}

TEST_F(ItemRegistry, AMissingTypeIsReportedEachTimeItIsAskedFor) {
  const auto reports = [] {
    // Entries are counted because Log::Contains could not tell one report from two.
    return std::ranges::count_if(Log::Recent(), [](const Log::Entry& entry) {
      return entry.text.find("Scriptable of type <Pelorix.CurrencyConfigScriptable> was not found") !=
             std::string::npos;
    });
  };
  EXPECT_FALSE(Config<CurrencyConfigScriptable>());
  EXPECT_FALSE(Config<CurrencyConfigScriptable>());
  EXPECT_EQ(reports(), 2);
}

TEST(Presentation, AMultiplierShowsItsBonus) {
  ItemStatsWrapperScriptable stats;
  stats.itemStats = {{.statId = ItemStatIds::ItemStat3,
                      .valueType = ItemStatEntry::ItemStatValueType::Multiplier,
                      .maxValue = 200,
                      .valueStringFormat = "+{0}%",
                      .valueWithMaxStringFormat = "{0:F1}/{1}"}};
  // A multiplier of 100 means no change, so 125 is shown as 125 - 100 = 25, and in the second form
  // the maximum of 200 becomes 100 in the same way.
  EXPECT_EQ(stats.TryGetItemStatValueString(ItemStatIds::ItemStat3, 125, false), "+25%");
  EXPECT_EQ(stats.TryGetItemStatValueString(ItemStatIds::ItemStat3, 125, true), "25.0/100");
}

TEST(Presentation, NamesAreCutByCharacters) {
  NameGeneratorWrapper generator;
  EXPECT_EQ(generator.GetRandomFakeName(Nationalities::SE), "Unknown");
  // There is no list for SE, so the UNKNOWN list serves. Its name has 15 characters and is cut to
  // 12. Since Å takes two bytes in UTF-8, a cut at 12 bytes would leave only three of the repeats
  // instead of four.
  generator.namesByCountry = {{Nationalities::UNKNOWN, {"ÅsaÅsaÅsaÅsaÅsa"}}};
  EXPECT_EQ(generator.GetRandomFakeName(Nationalities::SE), "ÅsaÅsaÅsaÅsa");
}

TEST(Presentation, LevelStarsEndAtTheMaximum) {
  Playtest::Prepare({});
  const auto row = Spawn(R"(
- name: Stars
  ItemIconLevel: {_stars: [$A, $B, $C], _showEmptyStars: true,
                  _starEnabled: art/icons/star, _starDisabled: art/icons/star_empty}
  children: [{name: A, UiRect: {}, Image: {}}, {name: B, UiRect: {}, Image: {}}, {name: C, UiRect: {}, Image: {}}]
)");
  // Level 1 of 2 fills A, leaves B as an empty star because it is within the maximum, and switches
  // C off because it is beyond it.
  row->Get<ItemIconLevel>()->SetLevel(1, 2);
  EXPECT_EQ(row->Find("A")->Get<Image>()->GetSprite()->AssetName(), "star");
  EXPECT_EQ(row->Find("B")->Get<Image>()->GetSprite()->AssetName(), "star_empty");
  EXPECT_FALSE(row->Find("C")->IsActiveSelf());
}

}  // namespace

}  // namespace Pelorix
