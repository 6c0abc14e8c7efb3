/*
 * Checks the inventory in three settings. The Items tests act on a started game and rewrite its
 * working copies where they need exact numbers. The save tests put a record on disk before
 * StartGame, since it is read from there, then take shards and compare the file that results. The
 * last tests fill item, perk and sorter objects by hand and need no game at all.
 */
#include "engine/platform/files.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/inventory/item_sorter.h"
#include "gamedata/inventory/perk_item_config_scriptable.h"
#include "gamedata/running_game.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;
using Items = RunningGame;

TEST_F(Items, EquippingRefusesWhatDoesNotFit) {
  // Each case breaks one rule and fits its own message: wrong type, locked item, wrong slot. The
  // second needs Item12 to be still locked in the state that AfterTutorial gives.
  const struct {
    ItemTypes type;
    ItemIds item;
    ItemEquipSlot slot;
    const char* error;
  } cases[] = {
      {ItemTypes::LureItem, ItemIds::Item1, ItemEquipSlot::Slot1, "type MainItem item, into a type LureItem"},
      {ItemTypes::MainItem, ItemIds::Item12, ItemEquipSlot::Slot1, "Can not equip a locked item Item12"},
      {ItemTypes::MainItem, ItemIds::Item1, ItemEquipSlot::Slot3, "incorrect equip slot Slot3"}};
  for (const auto& c : cases) {
    EXPECT_FALSE(Inventory().EquipItem(c.type, c.item, c.slot));
    EXPECT_TRUE(Log::Contains(c.error)) << c.error;
  }
}

TEST_F(Items, TheFirstNewPowerUpFillsTheSecondSlot) {
  Inventory().UpgradeItem(ItemIds::SkillItem3, "", "");
  // SkillItem3 has taken Slot2 by now, so SkillItem4 does not push it out, yet both upgrades count
  // towards SkillsUpgraded.
  Inventory().UpgradeItem(ItemIds::SkillItem4, "", "");
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::SkillItem, ItemEquipSlot::Slot2), ItemIds::SkillItem3);
  // Switching the skill off leaves the item in its slot; only the enabled flag of that slot
  // changes.
  EXPECT_TRUE(Inventory().SetEquippedSkillItemEnabled(ItemTypes::SkillItem, ItemIds::SkillItem3,
                                                      ItemEquipSlot::Slot2, false));
  EXPECT_FALSE(Inventory().GetEquippedSkillItemEnabled(ItemEquipSlot::Slot2));
  EXPECT_EQ(Counters().GetCurrentProgression(ProgressionIds::SkillsUpgraded), 2);
}

TEST_F(Items, RandomPicksLeaveOutTheExcluded) {
  // Must be a copy: the registry returns a reference to the list it keeps, and the erasures below
  // are meant for the exclusions alone.
  std::vector<ItemIds> excluded = Registry().GetValidItemIds(ItemTypes::MainItem);
  std::erase(excluded, ItemIds::Item1);
  std::erase(excluded, ItemIds::Item5);
  // Everything but Item1 and Item5 is excluded, so two picks out of two candidates have a certain
  // outcome in either order.
  EXPECT_THAT(Inventory().GetRandomItems(ItemTypes::MainItem, 2, false, excluded),
              testing::UnorderedElementsAre(ItemIds::Item1, ItemIds::Item5));
  // With the flag set only Item1 qualifies, and the result is shorter than the 2 asked for instead
  // of being padded or repeated.
  EXPECT_THAT(Inventory().GetRandomItems(ItemTypes::MainItem, 2, true, excluded),
              ElementsAre(ItemIds::Item1));
}

TEST_F(Items, StatsListUnlockedPerksFirstAndFollowRerolls) {
  constexpr ItemStatIds kStat = ItemStatIds::ItemStat3;
  const auto rod = Registry().GetItemConfig(ItemIds::Item1);
  // The index in these tables is the level: entry 0 stays blank and entry 1 carries the value for
  // level 1, the level asked for below.
  rod->levelInfos = {{}, {.itemStatValues = {{kStat, 101}}}};
  rod->PerkItems = {PerkItemIds::PerkItem1, PerkItemIds::PerkItem2, PerkItemIds::PerkItem3};
  Registry().GetPerkItemConfig(PerkItemIds::PerkItem1)->perkItemLevelInfos = {{}, {kStat, 102}};
  // Has no value at level 1, so this perk must leave no gap or zero in the lists below.
  Registry().GetPerkItemConfig(PerkItemIds::PerkItem2)->perkItemLevelInfos = {{}, {}};
  Registry().GetPerkItemConfig(PerkItemIds::PerkItem3)->perkItemLevelInfos = {{}, {kStat, 103}};
  // The last two arguments are the new value and the one it replaces: 102 becomes 108, then 108
  // becomes 105.5. The second call therefore has to name the result of the first.
  Inventory().SetPerkItemStatValue(ItemIds::Item1, PerkItemIds::PerkItem1, 108, 102);
  Inventory().SetPerkItemStatValue(ItemIds::Item1, PerkItemIds::PerkItem1, 105.5f, 108);

  // Perks come first, from the last to the first, and the item's own 101 closes the list. The last
  // argument chooses between authored 102 and rerolled 105.5, which keeps the same place; the one
  // before it leaves perks out altogether.
  EXPECT_THAT(*Inventory().GetItemStatValues(ItemIds::Item1, kStat, 1, true, false),
              ElementsAre(103, 102, 101));
  EXPECT_THAT(*Inventory().GetItemStatValues(ItemIds::Item1, kStat, 1, true, true),
              ElementsAre(103, 105.5f, 101));
  EXPECT_THAT(*Inventory().GetItemStatValues(ItemIds::Item1, kStat, 1, false, true), ElementsAre(101));
}

// An inventory record as the game writes it.
constexpr const char* kSavedInventory =
    R"({"initialized":true,"itemLevels":{"LureItem6":2,"Item1":1},"shardCounts":{"Shard1":-7},)"
    R"("newItems":[10006],"equippedItem1":1,"equippedItem2":0,"equippedSkillItem1":0,)"
    R"("equippedSkillItem1Enabled":true,"equippedSkillItem2":0,"equippedSkillItem2Enabled":false,)"
    R"("equippedSkillItem3":0,"equippedSkillItem3Enabled":true,"equippedLureItem1":10006,)"
    R"("equippedLureItem2":0,"perkItemStats":{"Item1":[{"Key":2,"Value":105.1}]}})";

TEST(ItemSave, KeepsItsMembersInOrderAndItsMapsAsTheyWereFilled) {
  const std::string json = kSavedInventory;
  const Playtest::Options options = AfterTutorial();
  WriteSave(options, InventoryManager::TESSEL_SAVE_FILE_NAME, json);
  StartGame(options);
  // A kind that was never given gets no entry.
  Inventory().TakeShards(ShardIds::Shard2, 5, "", "");
  // Compared to the last character, so member order, LureItem6 ahead of Item1, and the count of -7
  // must all survive the load and the save.
  EXPECT_EQ(ReadSave(options, InventoryManager::TESSEL_SAVE_FILE_NAME), json);
}

TEST(ItemSave, AnEntryThatANewerGameNamesIsLeftOutAndTheRestOfTheRecordIsKept) {
  const std::string kept = kSavedInventory;
  std::string newer = kept;
  // The nine characters replaced are exactly "Item1":1 with its quotes. The opening quote keeps
  // the search from matching inside "equippedItem1":1.
  newer.replace(newer.find(R"("Item1":1)"), 9, R"("LureItem99":1,"Item1":1)");
  const Playtest::Options options = AfterTutorial();
  WriteSave(options, InventoryManager::TESSEL_SAVE_FILE_NAME, newer);
  WriteSave(options, TimeManager::TESSEL_SAVE_FILE_NAME,
            R"({"freePackClaimTimes":{"shardpack99":"2030-04-30T10:00:00.0000000Z",)"
            R"("shardpack2":"2030-04-30T10:00:00.0000000Z"}})");
  StartGame(options);
  EXPECT_TRUE(Log::Contains(R"("LureItem99")"));
  EXPECT_TRUE(Log::Contains(R"("shardpack99")"));
  EXPECT_EQ(Inventory().GetItemLevel(ItemIds::LureItem6), 2);
  EXPECT_EQ(TimeManager::Instance()->GetPreviousFreePackClaimTime(IAPIds::shardpack2).ToIso(),
            "2030-04-30T10:00:00.0000000Z");
  // After this change the record on disk equals the one without LureItem99, so the unknown entry
  // is not carried along.
  Inventory().TakeShards(ShardIds::Shard2, 5, "", "");
  EXPECT_EQ(ReadSave(options, InventoryManager::TESSEL_SAVE_FILE_NAME), kept);
  // A .bad file would mean that a whole record was set aside, which one unknown key must not
  // cause.
  for (const char* record : {InventoryManager::TESSEL_SAVE_FILE_NAME, TimeManager::TESSEL_SAVE_FILE_NAME})
    EXPECT_FALSE(Files::Exists(options.dataDirectory + "/" + record + ".bad")) << record;
}

TEST(ItemSave, DropsAPerkRollThatIsNoNumber) {
  const Playtest::Options options = AfterTutorial();
  WriteSave(
      options, InventoryManager::TESSEL_SAVE_FILE_NAME,
      R"({"initialized":true,"itemLevels":{"Item1":1},)"
      R"("perkItemStats":{"Item1":[{"Key":2,"Value":"NaN"},{"Key":2,"Value":"Infinity"},{"Key":2,"Value":105.5}]}})");
  StartGame(options);
  Inventory().TakeShards(ShardIds::Shard2, 5, "", "");
  EXPECT_THAT(ReadSave(options, InventoryManager::TESSEL_SAVE_FILE_NAME),
              testing::HasSubstr(R"("perkItemStats":{"Item1":[{"Key":2,"Value":105.5}]})"));
}

TEST(ItemLevels, LookupsStayInsideTheTables) {
  constexpr ItemStatIds kStat = ItemStatIds::ItemStat3;
  ItemConfigScriptable rod;
  // Six entries are levels 0 to 5, so the highest level is 5 and an index of 6 is the first one
  // outside.
  rod.levelInfos.resize(6);
  rod.levelInfos.back().itemStatValues = {{kStat, 120}};
  EXPECT_EQ(rod.GetMaxLevel(), 5);
  EXPECT_TRUE(rod.TryGetLevelInfo(5));
  EXPECT_FALSE(rod.TryGetLevelInfo(6));
  EXPECT_FALSE(rod.TryGetLevelInfo(-1));
  EXPECT_FALSE(rod.TryGetLevelUpgradeReward(-1));
  EXPECT_EQ(rod.GetStatForLevel(kStat, 5), 120);
  EXPECT_EQ(rod.GetStatForLevel(ItemStatIds::ItemStat4, 5), 0);

  const ItemConfigScriptable bare;
  // With no table the highest level is 0, the same as for a table of one entry, yet level 0 has no
  // info. Callers still have to check the lookup.
  EXPECT_EQ(bare.GetMaxLevel(), 0);
  EXPECT_FALSE(bare.TryGetLevelInfo(0));
  EXPECT_FALSE(bare.GetStatForLevel(0));
  EXPECT_EQ(bare.GetStatForLevel(kStat, 0), 0);
  EXPECT_FALSE(bare.ItemHasPerkItem(PerkItemIds::PerkItem1));

  // Locked while the rod that carries it is below level 3.
  PerkItemConfigScriptable perk;
  // Entries 0 to 2 are blank and count as locked; level 3 gives 104 and level 4 gives 108. Level 5
  // is past the table and is locked too, not held at the last entry.
  perk.perkItemLevelInfos = {{}, {}, {}, {kStat, 104}, {kStat, 108}};
  EXPECT_FALSE(perk.IsPerkItemUnlocked(2));
  EXPECT_TRUE(perk.IsPerkItemUnlocked(3, kStat));
  EXPECT_FALSE(perk.IsPerkItemUnlocked(3, ItemStatIds::ItemStat4));
  EXPECT_FALSE(perk.IsPerkItemUnlocked(5));
  EXPECT_EQ(perk.GetPerkItemStatValueForLevel(kStat, 2), 0);
  EXPECT_EQ(perk.GetPerkItemStatValueForLevel(kStat, 4), 108);
}

TEST(ItemSorter, RanksLegendaryAboveEpicAndBossWithCommon) {
  std::vector<Shared<ItemConfigScriptable>> items;
  for (const Rarities rarity : EnumValues<Rarities>()) {
    items.push_back(MakeShared<ItemConfigScriptable>());
    items.back()->rarity = rarity;
    // Ids run from 1 in enum order, so every item is distinct and rarities of equal rank can still
    // be told apart.
    items.back()->itemId = static_cast<ItemIds>(Count(items));
  }
  // The sorter is a copy, but the items are shared, so each call starts from the order that the
  // one before it left.
  const auto sorted = [&](ItemSorter sorter) {
    sorter.primarySort = InventorySortingMethod::SortByRarity;
    sorter.Sort(items);
    std::string names;
    for (const auto& item : items) names += EnumName(item->rarity) + " ";
    return names;
  };
  EXPECT_EQ(sorted({}), "Common Boss Rare Epic Legendary ");
  // Inverting the primary sort turns the ranks round but leaves Common ahead of Boss within their
  // shared rank; inverting the secondary sort swaps just those two.
  EXPECT_EQ(sorted({.invertPrimarySorting = true}), "Legendary Epic Rare Common Boss ");
  EXPECT_EQ(sorted({.invertSecondarySorting = true}), "Boss Common Rare Epic Legendary ");
}

}  // namespace

}  // namespace Pelorix
