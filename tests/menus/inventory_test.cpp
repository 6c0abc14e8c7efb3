/*
 * Plays through the inventory's pages, popups and power-up bar from a prepared save, and compares
 * what the player sees with what Inventory and Wallet hold. The page tests run twice, from the
 * main menu and as overlays in the world, since both places must behave alike. Costs are read
 * before an upgrade and compared with the balance after it. Several tests tap faster than an
 * animation lasts, to make sure that nothing is paid twice or lost. The lure lessons repeat at
 * three screen heights because the tutorial points at fixed places.
 */
#include "playtest/bot/inventory.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_inspector.h"
#include "framework/highlight/highlighter.h"
#include "framework/popups/popup.h"
#include "framework/tutorial/tutorial_config_scriptable.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/running_game.h"
#include "menus/inventory/inventory_item.h"
#include "menus/inventory/inventory_item_toggle_button.h"
#include "menus/inventory/inventory_menu_lures.h"
#include "menus/inventory/inventory_menu_skill.h"
#include "menus/inventory/perk_upgrade_popup.h"
#include "playtest/bot/bot.h"
#include "progression/badges/badge_manager.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

constexpr int kCoins = 5000;
constexpr int kGems = 50;

// The first rod has its first perk. It, the worm, the minnow and the first power-up can be upgraded.
Playtest::Options Collector(int tutorialStage = 29) {
  // Save files are written before the game starts, so the returned options have to be passed to
  // StartGame or World::Enter for them to be loaded.
  const Playtest::Options options = AfterTutorial();
  WriteSave(options, "TesselTutorialDataObject", fmt::format(R"({{"TutorialStage":{}}})", tutorialStage));
  // Many tests lean on these numbers. LureItem3 stands at its last level, 8; the 8 rod cards pay
  // for one upgrade of Item1; the 20 and 1 skill shards are what the power-up bar shows; and the
  // one new item, 10002, is LureItem2.
  WriteSave(options, InventoryManager::TESSEL_SAVE_FILE_NAME, R"({"initialized":true,
      "itemLevels":{"Item1":2,"Item2":1,"LureItem1":1,"LureItem2":1,"LureItem3":8,"LureItem6":1,"LureItem20":1,
                    "SkillItem1":1,"SkillItem2":1},
      "shardCounts":{"Shard1":8,"LureShard1":30,"LureShard6":4,"SkillShard1":20,"SkillShard2":1},
      "newItems":[10002],"equippedItem1":1,"equippedSkillItem1":1001,"equippedLureItem1":10001})");
  // Braces are doubled because this text goes through fmt::format. Key 0 takes the coins and key 1
  // the gems.
  WriteSave(options, CurrencyManager::TESSEL_SAVE_FILE_NAME,
            fmt::format(R"({{"currencies":[{{"Key":0,"Value":{{"Key":{},"Value":null}}}},
                {{"Key":1,"Value":{{"Key":{},"Value":null}}}},{{"Key":2,"Value":{{"Key":20,"Value":20}}}}]}})",
                        kCoins, kGems));
  return options;
}

int Coins() { return *Wallet().GetCurrencyAmount(CurrencyIds::Coin); }
int Gems() { return *Wallet().GetCurrencyAmount(CurrencyIds::Gem); }
bool Shows(std::string_view text) { return UiInspector::ShowsText(text); }

// Empty until a reroll has been stored, so it tells a roll that is still running from one that is
// kept.
std::optional<float> RerolledPerk() {
  return Inventory().TryGetPerkItemStatValue(ItemIds::Item1, PerkItemIds::PerkItem1);
}

enum class Place { MainMenu, World };

class InventoryPages : public testing::TestWithParam<Place> {
 protected:
  // World::Enter takes the place of StartGame here, so just one of the two runs.
  void SetUp() override {
    if (GetParam() == Place::World) return World::Enter(Collector());
    StartGame(Collector());
  }

  // Turns one page name into both routes: "Rods" becomes "tap OpenRods" behind the world's menu
  // button, or "tap RodsTab" in the main menu.
  void Open(const std::string& page) {
    Playtest::Run(GetParam() == Place::World ? "tap OpenMenu; wait 0.5; tap Open" + page
                                             : "tap " + page + "Tab");
    Playtest::Wait(1);
  }
};

INSTANTIATE_TEST_SUITE_P(Inventory, InventoryPages, testing::Values(Place::MainMenu, Place::World),
                         [](const auto& test) { return test.param == Place::World ? "World" : "MainMenu"; });

TEST_P(InventoryPages, ATapEquipsAnOwnedLureAndOnlyShowsALockedOne) {
  int assigned = 0;
  // Counts how often an item is assigned. The check for 1 comes after the locked lure was tapped,
  // so it proves that this tap assigned nothing, and it has to stay ahead of the later taps.
  InventoryMenu::ItemAssigned.Subscribe(&Inventory(), [&] { ++assigned; });
  Open("Lures");
  ASSERT_TRUE(TapCard(ItemIds::LureItem2));
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::LureItem), ItemIds::LureItem2);
  EXPECT_FALSE(Inventory().IsItemNew(ItemIds::LureItem2));

  // A locked lure's card can be looked at, so its name appears, but there is no upgrade button and
  // the equipped lure stays.
  ASSERT_TRUE(TapCard(ItemIds::LureItem4));
  EXPECT_TRUE(Shows("Pink Shrimp"));
  EXPECT_FALSE(Bot::Find("Lures/Upgrade"));
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::LureItem), ItemIds::LureItem2);
  EXPECT_EQ(assigned, 1);

  ASSERT_TRUE(TapCard(ItemIds::LureItem3));
  EXPECT_FALSE(Shows("+-")) << "a lure at its last level has nothing to gain";

  ASSERT_TRUE(TapCard(ItemIds::LureItem20)) << "the last row is reached by scrolling";
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::LureItem), ItemIds::LureItem20);
}

TEST_P(InventoryPages, ALureUpgradeIsPaidAndRewardedOnceForTwoQuickTaps) {
  Open("Lures");
  // Coins and shards are asked for at level 1. After the upgrade the same calls would give the
  // price of the next level.
  const int price = Inventory().GetUpgradeCostCoins(ItemIds::LureItem1);
  const int shards = Inventory().GetUpgradeCostShards(ItemIds::LureItem1);
  int rewards = 0;
  InventoryManager::OnRewardGiven.Subscribe(
      &Inventory(),
      [&](Shared<RewardConfigScriptable>, std::string from, std::string) { rewards += from == "Lure"; });
  // The second tap comes before the first upgrade has played out and must be ignored: level 2, one
  // price and one reward.
  Playtest::Run("tap Lures/Upgrade; tap Lures/Upgrade; wait 1.5");
  EXPECT_EQ(Inventory().GetItemLevel(ItemIds::LureItem1), 2);
  EXPECT_EQ(Coins(), kCoins - price);
  EXPECT_EQ(Inventory().GetShardCount(ShardIds::LureShard1), 30 - shards);
  EXPECT_EQ(rewards, 1);

  // Once the 1.5 seconds are over the button works again, so the block from the quick taps does
  // not last.
  Playtest::Run("tap Lures/Upgrade");
  EXPECT_EQ(Inventory().GetItemLevel(ItemIds::LureItem1), 3);
}

TEST_P(InventoryPages, ARodIsUpgradedInItsPopupAndThePageFollows) {
  Open("Rods");
  // Opening the popup and closing it unconfirmed must cost nothing.
  Playtest::Run("tap Rods/Upgrade; wait 0.5; tap Frame/Close; wait 0.5");
  EXPECT_EQ(Coins(), kCoins);

  const int price = Inventory().GetUpgradeCostCoins(ItemIds::Item1);
  Playtest::Run("tap Rods/Upgrade; wait 0.5; tap Confirm; wait 0.5");
  EXPECT_EQ(Inventory().GetItemLevel(ItemIds::Item1), 3);
  EXPECT_EQ(Coins(), kCoins - price);
  // The rod is at level 3 now, so this call gives the next price, and the page behind the popup
  // has to show it without being opened again.
  EXPECT_TRUE(Shows(ToText(Inventory().GetUpgradeCostCoins(ItemIds::Item1))));
  EXPECT_FALSE(Bot::Find("Rods/Upgrade")) << "its cards are spent";

  Playtest::Run("tap RodInfo; until text Heavy Haul:; wait 0.5; tap Frame/Close; wait 0.5");
  ASSERT_TRUE(TapCard(ItemIds::Item2));
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::MainItem), ItemIds::Item2);
}

TEST_P(InventoryPages, APerkIsRerolledForGems) {
  Open("Rods");
  EXPECT_FALSE(Bot::Find("Perk2")) << "it is locked";
  // Item1 is at level 2 in the save, and the price of a reroll is taken from that level's entry.
  const int price = Registry().GetItemConfig(ItemIds::Item1)->levelInfos.at(2).perkRerollCostGems;
  // Roll is tapped twice and Close once while the first roll is still running. One price is taken,
  // and the popup stays open, which is why the next script can tap Roll without opening it again.
  Playtest::Run("tap Perk1; wait 0.5; tap Roll; tap Roll; tap Frame/Close; wait 1.5");
  EXPECT_EQ(Gems(), kGems - price);
  ASSERT_TRUE(RerolledPerk());

  // One gem short of the price, the roll must be refused. The perk that the page shows afterwards
  // is the one kept from the first roll.
  Wallet().SetCurrency(CurrencyIds::Gem, price - 1, {}, "test", "test");
  Playtest::Run("tap Roll; wait 1.5; tap Frame/Close; wait 0.5");
  EXPECT_EQ(Gems(), price - 1);
  EXPECT_TRUE(Shows(Registry().GetItemStatValueString(ItemStatIds::ItemStat1, *RerolledPerk(), false)));
}

TEST_P(InventoryPages, PowersAreEquippedSwappedAndUpgraded) {
  const auto equipped = [](ItemEquipSlot slot) {
    return Inventory().GetEquippedItem(ItemTypes::SkillItem, slot);
  };
  Open("Powers");
  ASSERT_TRUE(TapCard(ItemIds::SkillItem2));
  EXPECT_EQ(equipped(ItemEquipSlot::Slot1), ItemIds::SkillItem1) << "one tap only selects";
  // The second slot is still locked by its trophy count, so it offers no button.
  EXPECT_FALSE(Bot::Find("PowerSlot2/Equip"));
  // The wait separates these taps from the earlier one. Two quick taps on a card then equip it in
  // the first slot.
  Playtest::Run("wait 1; tap SkillItem2; tap SkillItem2");
  EXPECT_EQ(equipped(ItemEquipSlot::Slot1), ItemIds::SkillItem2);

  // A needed count of 0 opens the second slot without gaining any trophies.
  Config<MenuConfigScriptable>()->secondSkillUnlockTrophyCount = 0;
  Playtest::Run("tap SkillItem1; tap PowerSlot2/Equip");
  EXPECT_EQ(equipped(ItemEquipSlot::Slot2), ItemIds::SkillItem1);
  // SkillItem1 is still selected and already sits in slot 2. Equipping it in slot 1 must swap the
  // two power-ups, not leave one of them in both slots.
  Playtest::Run("tap PowerSlot1/Equip");
  EXPECT_EQ(equipped(ItemEquipSlot::Slot1), ItemIds::SkillItem1);
  EXPECT_EQ(equipped(ItemEquipSlot::Slot2), ItemIds::SkillItem2);

  Playtest::Run("tap Powers/Upgrade; wait 1.2");
  EXPECT_EQ(Inventory().GetItemLevel(ItemIds::SkillItem1), 2);
  EXPECT_TRUE(Highlighter::IsHighlighting());
  // A tap beside the highlighted card ends the highlight early. The level's number has to be back
  // at exactly its normal size, even though its animation was cut short.
  Playtest::Run("tap 20 500; wait 0.3");
  EXPECT_FALSE(Highlighter::IsHighlighting());
  const Ref<SceneObject> level =
      Scenes::FindAll<InventoryMenuSkill>().at(0)->Owner().FindDescendant("HeroLevel");
  EXPECT_EQ(level->Find("Number")->LocalScale().x, 1);
}

TEST(Perks, ARerollThatIsCutShortKeepsItsDraw) {
  StartGame(Collector());
  Playtest::Run("tap RodsTab; wait 1; tap Perk1; wait 0.5; tap Roll");
  // The draw is not stored at the moment of the tap. Without this check the test would prove
  // nothing about the early end.
  ASSERT_FALSE(RerolledPerk());
  // Takes the popup away in the middle of the roll. The gems are spent by then, so the draw has to
  // be stored on the way out.
  Scenes::FindAll<PerkUpgradePopup>().at(0)->Owner().Get<Popup>()->Destroy();
  Playtest::Step(2);
  EXPECT_TRUE(RerolledPerk());
}

TEST(Perks, ARodWithFewerPerksLeavesNoButtonOfTheLastOne) {
  StartGame(Collector());
  // Takes the second rod's perks out of the registry, so switching from Item1 to it must clear the
  // buttons and not keep Item1's.
  Registry().GetItemConfig(ItemIds::Item2)->PerkItems.reset();
  Playtest::Run("tap RodsTab; wait 1; tap Item2");
  EXPECT_FALSE(Shows("Sharp Hook"));
}

// No button leads to a perk that the rod has not opened yet, but a popup that is given one must neither
// charge for it nor stay stuck open.
TEST(Perks, ARerollOfAPerkThatTheRodHasNotOpenedTakesNothing) {
  StartGame(Collector());
  Playtest::Run("tap RodsTab; wait 1; tap Perk1; wait 0.5");
  const PerkItemIds locked = Registry().GetItemConfig(ItemIds::Item1)->PerkItems->back();
  // The popup is opened for a perk that is allowed and then pointed at the rod's last one, which
  // is still locked.
  Scenes::FindAll<PerkUpgradePopup>().at(0)->Setup(ItemIds::Item1, locked);
  Playtest::Run("tap Roll; wait 1.5; tap Frame/Close; wait 0.5");
  EXPECT_EQ(Gems(), kGems);
  EXPECT_FALSE(Inventory().TryGetPerkItemStatValue(ItemIds::Item1, locked));
  EXPECT_TRUE(Scenes::FindAll<PerkUpgradePopup>().empty());
}

// Slot 1 starts switched on. The first tap on the bar switches it off and the second switches it
// on again, without changing what is equipped.
TEST(PowerupBar, FollowsTheSlotsSwitchesAndLeadsToTheShop) {
  World::Enter(Collector());
  Playtest::Run("tap Power1");
  EXPECT_FALSE(Inventory().GetEquippedSkillItemEnabled(ItemEquipSlot::Slot1));
  Playtest::Run("tap Power1");
  EXPECT_TRUE(Inventory().GetEquippedSkillItemEnabled(ItemEquipSlot::Slot1));

  Playtest::Run("tap OpenMenu; wait 0.5; tap OpenPowers; wait 1; tap SkillItem2; tap PowerSlot1/Equip");
  Playtest::Run("tap CloseMenu; wait 0.5");
  // The number belongs to the newly equipped power-up: SkillItem2 has 1 shard in the save and
  // SkillItem1 has 20. "x20" would mean that the bar still shows the old one.
  EXPECT_TRUE(Shows("x1"));
  EXPECT_FALSE(Shows("x20"));

  // With the last shard gone the same button has nothing to switch and leads to the shop.
  Inventory().TakeShards(ShardIds::SkillShard2, 1, "test", "test");
  Playtest::Run("tap Power1; until screen Shop");
}

// The tutorial's fingers stand at fixed places, given here in UI units on a screen that is 1080 wide.
class LureLessons : public testing::TestWithParam<int> {
 protected:
  void OpenLuresAt(int stage) {
    Playtest::Options options = Collector();
    // The window is half as large as the UI units, 540 wide for 1080, and TapAt halves its point
    // in the same way: 440, 600 is tapped at 220, 300.
    options.size = fmt::format("540x{}", GetParam() / 2);
    World::Enter(options);
    // The stage is set after the world has been entered, and the lures are opened after that, so
    // the lesson begins with the page.
    TutorialManager::Instance()->SetTutorialStage(static_cast<TutorialStepIds>(stage));
    Playtest::Run("wait 0.5; tap LureButton/Tile; wait 1");
  }
  static void TapAt(float x, float y) { Playtest::Tap(Vec2(x, y) / 2.0f); }
};

INSTANTIATE_TEST_SUITE_P(ScreenHeights, LureLessons, testing::Values(1920, 2160, 2520));

TEST_P(LureLessons, TheFingerIsOnTheMinnow) {
  OpenLuresAt(14);
  // Opening the page has moved the lesson on by one step. If it had not, the tap below would test
  // the wrong finger.
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step15);
  TapAt(440, 600);
  Playtest::Wait(0.5);
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step16);
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::LureItem), ItemIds::LureItem6);
  // Equipping the minnow finishes this part of the lesson, which closes the page and removes the
  // highlight.
  EXPECT_TRUE(Scenes::FindAll<InventoryMenuLures>().empty());
  EXPECT_FALSE(Highlighter::IsHighlighting());
}

TEST_P(LureLessons, TheFingerIsOnTheUpgrade) {
  OpenLuresAt(27);
  // This finger stands at half the screen's height, so its place depends on the parameter: 960 UI
  // units for 1920, and 1260 for 2520.
  TapAt(980, GetParam() / 2);
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step28);
  EXPECT_EQ(Inventory().GetItemLevel(ItemIds::LureItem6), 2);
  EXPECT_TRUE(Bot::Find("CloseMenu"));
}

TEST(RodsWithBars, TeachesEquippingAndUpgradesInPlace) {
  // The save stands at step 30, the one set as the start of the inventory lesson below, so
  // equipping the highlighted Item2 carries it on to step 32.
  StartGame(Collector(30));
  Config<TutorialConfigScriptable>()->InventoryHighlightItem = ItemIds::Item2;
  Config<TutorialConfigScriptable>()->InventoryTutorialStartStep = TutorialStepIds::Step30;
  Spawn("[{use: ui/canvas, Canvas: {order: 4}, children: [{use: menus/rods_with_bars, name: Bars}]}]");
  Playtest::Run("wait 1; tap Bars/Grid/Content/Item2; wait 0.5; tap Bars/Details/Equip; wait 0.5");
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::MainItem), ItemIds::Item2);
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step32);

  const Shared<ItemConfigScriptable> rod = Registry().GetItemConfig(ItemIds::Item1);
  rod->hasAbility = rod->showAbilityGainedPopup = true;
  // Item1 is at level 2 in the save, so the next upgrade is exactly the one that gains the ability
  // and must bring up its popup.
  rod->abilityUnlockLevel = 3;
  Playtest::Run("tap Bars/Grid/Content/Item1; wait 0.5; tap Bars/Upgrade; until text Heavy Haul:");
  EXPECT_EQ(Inventory().GetItemLevel(ItemIds::Item1), 3);
  EXPECT_TRUE(Shows(ToText(rod->GetStatForLevel(ItemStatIds::ItemStat3, 3))));
}

TEST(InventoryBot, UpgradesAndVariesItsLure) {
  World::Enter(Collector());
  // The bot plays until it has changed its lure once, or until 600 seconds of game time have
  // passed, which keeps a bot that never does so from running on. By then it must have bought at
  // least three upgrades.
  Bot bot;
  while (bot.Tally("lures changed") == 0 && GameTime::Real() < 600) bot.TakeTurn();
  EXPECT_GT(bot.Tally("lures changed"), 0) << bot.Summary();
  EXPECT_GE(bot.Tally("upgrades bought"), 3) << bot.Summary();
}

// The main menu has the lures page and the rods page side by side, and both hear every card.
TEST(InventoryCards, AnEquipControlIsAnsweredByItsOwnPageAlone) {
  StartGame(Collector());
  const auto equipControlOf = [](const char* card) {
    Scenes::FindNamed(card)->Get<InventoryItem>()->OnEquipClicked();
  };
  // Both controls are pressed with no wait between them. A page that answered for the other's card
  // could equip the wrong kind of item or undo the first choice.
  equipControlOf("Item2");
  equipControlOf("LureItem2");
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::MainItem), ItemIds::Item2);
  EXPECT_EQ(Inventory().GetEquippedItem(ItemTypes::LureItem), ItemIds::LureItem2);
}

TEST(InventoryCards, AReusedCardKeepsNothingOfItsLastItem) {
  StartGame(Collector());
  const auto card =
      Spawn("[{use: ui/canvas, children: [{use: inventory/card}]}]")->GetInChildren<InventoryItem>();
  // Sets up the same card for an item and returns whether its badge and its trophy road mark are
  // on. Calling it twice shows whether marks carry over.
  const auto marksOf = [&](ItemIds item) {
    card->SetupItem(Registry().GetItemConfig(item));
    return std::pair(card->Owner().Find("Badge")->Get<Image>()->IsEnabled(),
                     card->Owner().Find("Road")->IsActiveSelf());
  };
  const auto& rods = Registry().GetValidItemIds(ItemTypes::MainItem);
  // Looks for a rod that is still locked and can be unlocked on the trophy road, so that the card
  // has a road mark to show. The assertion after it guards the iterator, which is dereferenced
  // next.
  const auto onTheRoad = std::ranges::find_if(rods, [](ItemIds rod) {
    return !Inventory().IsItemUnlocked(rod) &&
           TrophyRoadManager::Instance()->TryGetItemUnlockTrophyCount(rod);
  });
  ASSERT_NE(onTheRoad, rods.end());
  BadgeManager::Instance()->AddInventoryItemBadge(*onTheRoad);
  EXPECT_EQ(marksOf(*onTheRoad), std::pair(true, true));
  // This lure has neither mark, so both have to be switched off, not merely left as they were.
  EXPECT_EQ(marksOf(ItemIds::LureItem4), std::pair(false, false));
}

TEST(InventoryCards, OnlyAPowerUpsToggleFollowsThePowerUpSlot) {
  StartGame(Collector());
  const auto toggle = Spawn("[{use: ui/canvas, children: [{use: inventory/power_button}]}]")
                          ->GetInChildren<InventoryItemToggleButton>();
  // Slot 1 is switched off for the power-up, while the toggle is switched on by hand. A lure set
  // up with the same slot number must not take over the power-up's state, not even after half a
  // second of updates.
  Inventory().SetEquippedSkillItemEnabled(ItemTypes::SkillItem, ItemIds::SkillItem1, ItemEquipSlot::Slot1,
                                          false);
  toggle->SetEnabled(true);
  toggle->SetupItem(ItemTypes::LureItem, ItemIds::LureItem1, ItemEquipSlot::Slot1);
  Playtest::Wait(0.5);
  EXPECT_TRUE(toggle->Enabled());
  // Set up for the power-up itself, the toggle takes on the slot's state at once, without a wait.
  toggle->SetupItem(ItemTypes::SkillItem, ItemIds::SkillItem1, ItemEquipSlot::Slot1);
  EXPECT_FALSE(toggle->Enabled());
}

}  // namespace
}  // namespace Pelorix
