#include "duels/screens/reward_item.h"
#include "engine/ui/text.h"
#include "framework/common/time_span_formatter.h"
#include "gamedata/time/time_manager.h"
#include "menus/hub/menu_handler.h"
#include "menus/shop/shop_ui_handler.h"
#include "progression/chests/timed_chest_config_scriptable.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_slot.h"
#include "progression/chests/timed_chest_unlocking_popup.h"
#include "progression/reward_fixture.h"
#include "progression/shardpacks/shard_pack_opening_popup.h"

namespace Pelorix::Rewards {
namespace {

using testing::Contains;
using testing::ElementsAre;

TimedChestManager& Chests() { return *TimedChestManager::Instance(); }

// A player past the scripted chests, whose slots 1 and 2 hold a rare and a common chest of an hour each.
Playtest::Options WithTwoChests() {
  const Playtest::Options options = AfterTutorial();
  WriteSave(options, TimedChestManager::TESSEL_SAVE_FILE_NAME,
            R"({"claimedRiggedChestBookmark": 99, "timedChests": {
    "1": {"Rarity": 1, "ShardPackId": [1001], "RiggedChestId": -1, "_unlockDurationSeconds": 3600},
    "2": {"Rarity": 0, "ShardPackId": [1000], "RiggedChestId": 77, "_unlockDurationSeconds": 3600},
    "3": null, "9": {"_status": 1, "_startTime": "9000-01-01T00:00:00Z"}}})");
  return options;
}

void PressChestButton(int slot) {
  Playtest::Run(fmt::format("wait 0.5; tap ChestRow(Clone)/Slot{}; wait 0.5; tap Body/Main", slot));
}

TEST(Chests, UnlockByWaitingAndOpenCardByCard) {
  StartGame(WithTwoChests());
  const auto grants = WatchGrants("TimedChest");
  const int gems = Gems();
  PressChestButton(1);
  EXPECT_TRUE(Shows("Rare Chest"));
  // A double tap must not land on the gem button.
  Playtest::Run("wait 0.3; tap ForGems; wait 0.5; tap Close; wait 0.2");
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(Shows("59m5"));
  EXPECT_FALSE(Shows("Unlock!"));

  Playtest::Run("skip 3500; wait 1.5");
  EXPECT_FALSE(Chests().CanChestBeClaimed(1));
  // The popup counts down as the slot does, by the clock and a second while any of the wait is left.
  Playtest::Run("tap ChestRow(Clone)/Slot1; wait 0.5");
  EXPECT_EQ(
      Scenes::Find<TimedChestUnlockingPopup>()->Owner().FindDescendant("TimeLeft")->Get<Text>()->GetText(),
      "Time left: " + TimeSpanFormatter::TimeSpanToCountdownText(
                          TimeManager::TimeLeftUntil(Chests().GetChest(1)->UnlockEndTime())));
  Playtest::Run("tap Close; wait 0.2");
  Playtest::Run("skip 100; wait 1.5");
  EXPECT_TRUE(Shows("Unlock!"));
  PressChestButton(1);
  EXPECT_THAT(*grants, ElementsAre(RewardIds::TimedChestRewardRare));
  Playtest::Run("wait 1; tap Frame/Claim; until text Tap to continue");
  int taps = 0;
  for (; taps < 60 && !Bot::Find("Ok"); ++taps) Playtest::Run("tap 270 700; wait 1");
  EXPECT_GT(taps, 2);
  Playtest::Run("tap Ok; wait 1; tap Slot1; wait 0.5");
  EXPECT_FALSE(HasPopup());
  EXPECT_EQ(Chests().GetFreeChestSlot(), 1);
}

TEST(Chests, GemsSkipTheWaitOrLeadToTheShop) {
  StartGame(WithTwoChests());
  Config<TimedChestConfigScriptable>()->skipWaitTimeCostPerSecond = 0.01f;
  const auto grants = WatchGrants("TimedChest");
  std::vector<std::string> reports;
  TimedChestManager::OnTimedChestStatusUpdated.SubscribeForever(
      [&](const std::string& status, int slot, int, const auto&, int gems, int seconds, int open, auto&&...) {
        reports.push_back(fmt::format("{} {} {} {} {}", status, slot, gems, seconds, open));
      });
  SetGems(40);
  PressChestButton(1);
  Playtest::Run("wait 1; tap Close; wait 0.3; tap Slot2; wait 0.5");
  EXPECT_TRUE(Shows("Open now 36"));
  Playtest::Run("tap ForGems");
  EXPECT_EQ(Gems(), 4);
  // Its scripted entry is gone from the list, so it pays by its rarity.
  EXPECT_THAT(*grants, ElementsAre(RewardIds::TimedChestRewardCommon));
  EXPECT_THAT(reports, ElementsAre("Unlocking 1 36 3600 2", "ClaimedWithGems 2 36 3600 3"));
  CollectRewards();

  Playtest::Run("tap Slot1; wait 0.5; tap ForGems; wait 1.5");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Shop);
  EXPECT_EQ(ShopUIHandler::targetTab, ShopUIHandler::Tabs::Gems);
  EXPECT_EQ(Gems(), 4);
  EXPECT_EQ(grants->size(), 1u);
}

TEST(Chests, PayOnceWhateverTheClockAndTheZoneDo) {
  Playtest::Options options = WithTwoChests();
  const auto sitting = [&](const char* utc, int zoneHours, const std::function<void()>& play) {
    options.utc = utc;
    InOwnProcess([&] {
      Playtest::Launch(options);
      Clock::SetUtcOffset(TimeSpan::FromHours(zoneHours));
      Playtest::Run("start");
      play();
    });
  };
  sitting("2030-05-01T09:00:00Z", -11, [] { PressChestButton(1); });
  sitting("2030-05-01T09:30:00Z", 14, [] { EXPECT_NEAR(Chests().GetChest(1)->TimeLeftSeconds(), 1800, 30); });
  // A year back: the game's clock holds, and the wait goes on from where it stood.
  sitting("2029-05-01T09:00:00Z", 0, [] { EXPECT_NEAR(Chests().GetChest(1)->TimeLeftSeconds(), 1800, 30); });
  sitting("2031-05-01T09:00:00Z", 14, [] {
    PressChestButton(1);
    EXPECT_GT(Coins(), 0);
  });
  // That sitting ended before the reward popup was answered.
  sitting("2030-05-01T09:30:00Z", -11, [] {
    EXPECT_FALSE(Chests().GetChest(1));
    EXPECT_EQ(Coins(), Registry().GetRewardConfig(RewardIds::TimedChestRewardRare)->coins);
    EXPECT_EQ(Chests().GetChest(2)->GetStatus(), TimedChestStatus::Waiting);
  });
}

// A phone whose date was far ahead for one launch, when a chest began to unlock. Only one chest unlocks at a
// time, so a longer wait would hold back every other one too.
TEST(Chests, AClockThatWasAheadHoldsAnUnlockBackForOneWholeWaitAtMost) {
  Playtest::Options options = WithTwoChests();
  options.utc = "9999-12-31T00:00:00Z";
  InOwnProcess([&] {
    StartGame(options);
    PressChestButton(1);
  });
  options.utc = "2030-05-02T09:00:00Z";
  InOwnProcess([&] {
    StartGame(options);
    Playtest::Wait(0.5);
    EXPECT_LE(Chests().GetChest(1)->TimeLeftSeconds(), 3600);
    EXPECT_GT(Chests().GetChest(1)->TimeLeftSeconds(), 3500);
    Playtest::Skip(3600);
    PressChestButton(1);
    EXPECT_EQ(Coins(), Registry().GetRewardConfig(RewardIds::TimedChestRewardRare)->coins);
  });
}

// A save edited by hand: a wait that no chest has would run for decades at millions of gems, and while such a
// chest unlocked no other one could. It takes the wait of its kind, and a wait that some chest has is kept.
TEST(Chests, AWaitThatNoChestHasBecomesThatOfItsKind) {
  const std::pair<const char*, double> cases[] = {
      // A rare chest of the sequence.
      {R"("Rarity": 1, "ShardPackId": [1001], "RiggedChestId": -1, "_unlockDurationSeconds": 2147483647)",
       2700},
      // The third scripted chest, which began to unlock two minutes before.
      {R"("Rarity": 1, "ShardPackId": [1001], "RiggedChestId": 2, "_status": 1,
          "_startTime": "2030-05-01T08:58:00Z", "_unlockDurationSeconds": 2147483647)",
       180},
      {R"("Rarity": 0, "ShardPackId": [1000], "RiggedChestId": -1, "_unlockDurationSeconds": -600)", 600},
      // A rare chest as slow as a legendary one is kept.
      {R"("Rarity": 1, "ShardPackId": [1001], "RiggedChestId": -1, "_unlockDurationSeconds": 28800)", 28800},
  };
  const Playtest::Options options = AfterTutorial();
  std::vector<std::string> chests;
  for (const auto& [chest, secondsLeft] : cases)
    chests.push_back(fmt::format(R"("{}": {{{}}})", chests.size() + 1, chest));
  WriteSave(
      options, TimedChestManager::TESSEL_SAVE_FILE_NAME,
      fmt::format(R"({{"claimedRiggedChestBookmark": 99, "timedChests": {{{}}}}})", fmt::join(chests, ", ")));
  StartGame(options);
  Playtest::Wait(1);
  const float gemsASecond = Config<TimedChestConfigScriptable>()->skipWaitTimeCostPerSecond;
  for (int slot = 1; slot <= std::ssize(cases); ++slot) {
    const auto& [chest, secondsLeft] = cases[slot - 1];
    SCOPED_TRACE(chest);
    EXPECT_NEAR(Chests().GetChest(slot)->TimeLeftSeconds(), secondsLeft, 30);
    EXPECT_NEAR(Chests().GetChestUnlockPrice(slot), secondsLeft * gemsASecond, 1);
  }
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.object->Path().find("ChestRow") == std::string::npos) continue;
    EXPECT_FALSE(element.overflows) << element.object->Path() << " " << element.text;
  }
}

TEST(Chests, ComeScriptedAndThenInSequenceWhileASlotIsFree) {
  StartGame(AfterTutorial());
  const auto config = Config<TimedChestConfigScriptable>();
  config->rewardSequence = {Rarities::Epic, Rarities::Legendary};
  const auto win = [] {
    const auto reward = MakeShared<RewardConfigScriptable>();
    reward->giveTimedChest = true;
    Inventory().GiveRewards(reward, "test", "test");
    return reward->grantedChest;
  };
  const auto payFor = [](int slot) { Chests().ClaimChest(slot, true, 0, "test", "test"); };
  for (int index = 0; config->GetRiggedChest(index); ++index) {
    EXPECT_EQ(win().value().rarity, config->GetRiggedChest(index)->Rarity);
    payFor(1);
  }
  EXPECT_EQ(Chests().NumberOfChestsGiven(), 0);

  for (const Rarities rarity : {Rarities::Epic, Rarities::Legendary, Rarities::Epic, Rarities::Legendary}) {
    EXPECT_EQ(win().value().rarity, rarity);
  }
  EXPECT_FALSE(win());
  EXPECT_EQ(Chests().NumberOfChestsGiven(), 4);
  payFor(2);
  EXPECT_TRUE(win());
  EXPECT_EQ(Chests().GetChest(2)->ChestNumber, 4);
}

TEST(Chests, TheTutorialsChestPaysForItsUpgrade) {
  StartGame(AfterTutorial());
  Chests().DebugAddChest();
  PressChestButton(1);
  Playtest::Run("until text Ready to open; tap Body/Main");
  EXPECT_TRUE(Inventory().CanUpgradeItemNow(*Registry().GetItemConfig(ItemIds::LureItem6)));
}

TEST(Chests, AHeldBackChestShowsWhenItsShowerHasLanded) {
  StartGame(AfterTutorial());
  Playtest::Wait(1);
  Chests().AddNextTimedChest(true, "test", "test");
  Chests().ShowChestParticleToPendingSlot(Vec3(0), Rarities::Common);
  Playtest::Wait(0.2);
  EXPECT_FALSE(Shows("Unlock!"));
  Playtest::Wait(2);
  EXPECT_TRUE(Shows("Unlock!"));
}

TEST(Chests, TheWorldsRowCatchesUpAfterBeingHiddenAndTheBotTendsIt) {
  Playtest::Options options = WithTwoChests();
  options.scene = "FishingWorld";
  Playtest::Launch(options);
  PressChestButton(1);
  Playtest::Run("wait 1; tap Close; wait 0.3; tap Handle; wait 1");
  EXPECT_FALSE(Bot::Find("ChestRow(Clone)/Slot1"));

  const Ref<SceneObject> row = Scenes::Find<TimedChestSlot>()->Owner().Parent();
  row->SetActive(false);
  Playtest::Skip(3600);
  row->SetActive(true);
  Playtest::Run("tap Handle; wait 1; tap Slot2; wait 0.5");
  EXPECT_TRUE(row->Find("Slot2/Highlight")->IsActiveSelf());
  Playtest::Run("tap Close; wait 0.3; tap Handle; wait 1");
  EXPECT_FALSE(row->Find("Slot2/Highlight")->IsActiveSelf());

  Bot bot;
  bot.Play(1);
  EXPECT_EQ(bot.Tally("chests claimed"), 1);
  EXPECT_EQ(Chests().UnlockingChestSlotId(), 2);
}

TEST(Chests, APackCoveredByAnotherPopupGoesOnFromTheSameCard) {
  StartGame(WithTwoChests());
  SetGems(Chests().GetChestUnlockPrice(1));
  Chests().ClaimChestWithGems(1, "test", "test");
  Playtest::Run("wait 1; tap Frame/Claim; until text Tap to continue; wait 0.5; tap 270 700; wait 1");
  // What the pack's popup shows: the chest, the card and how many are left.
  const auto shown = [] {
    const SceneObject* popup = &Scenes::Find<ShardPackOpeningPopup>()->Owner();
    std::vector<std::string> texts;
    for (const UiElement& element : UiInspector::Elements()) {
      const SceneObject* object = element.object.Get();
      while (object && object != popup) object = object->RawParent();
      if (object && element.kind == UiElement::Kind::Text) texts.push_back(element.text);
    }
    return texts;
  };
  const std::vector<std::string> firstCard = shown();
  // The first card and its count: "x6" or so, or "6" for a card that is new.
  EXPECT_THAT(firstCard, Contains(testing::MatchesRegex("x?[0-9]+")));
  Interrupt();
  Playtest::Wait(1);
  EXPECT_EQ(shown(), firstCard);
  // One tap a card and one to put the pack away, and a tile for each card in the recap.
  int taps = 1;
  for (; taps < 60 && !Bot::Find("Ok"); ++taps) Playtest::Run("tap 270 700; wait 1");
  Playtest::Wait(2);
  EXPECT_EQ(Count(Scenes::FindAll<RewardItem>()), taps - 1);
  Playtest::Run("tap Ok; wait 1");
  EXPECT_FALSE(HasPopup());
}

TEST(Chests, TimerTexts) {
  const std::pair<float, const char*> cases[] = {
      {7530, "2h5m"}, {330, "5m30s"}, {45, "45s"}, {93600, "26h"}, {86430, "24h30s"}, {0.9f, ""}, {-70, ""}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimedChestSlot::GetFormattedTimerText(seconds), text);
}

TEST(Chests, APaidChestIsGrantedThoughNoPopupOpens) {
  StartGame(WithTwoChests());
  const auto grants = WatchGrants("TimedChest");
  SetGems(Chests().GetChestUnlockPrice(1));
  EmptyEveryOpener();
  Chests().ClaimChestWithGems(1, "test", "test");
  EXPECT_THAT(*grants, ElementsAre(RewardIds::TimedChestRewardRare));
  EXPECT_FALSE(Chests().GetChest(1));
}

}  // namespace
}  // namespace Pelorix::Rewards
