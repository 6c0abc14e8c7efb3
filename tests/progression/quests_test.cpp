/*
 * Plays the daily quests, the menu badges and the free packs through several days and launches,
 * and checks that rewards are paid once whatever the clock, the time zone or the popups do.
 * UnlockQuests opens the mode, VisitQuests shows the page, FinishAllQuests fills the counters and
 * ClaimAllQuests takes the rewards. The order matters, since progress made before the first visit
 * is lost. Tests about a restart play each sitting in a process of its own with the same options,
 * so what one sitting leaves to the next goes through the save.
 */
#include "engine/ui/image.h"
#include "gamedata/time/time_manager.h"
#include "menus/hub/menu_handler.h"
#include "progression/badges/badge_manager.h"
#include "progression/badges/free_pack_config_scriptable.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/quests/daily_quests_config_scriptable.h"
#include "progression/reward_fixture.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix::Rewards {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum DailyQuestRewardStatus;

DailyQuestManager& Quests() { return *DailyQuestManager::Instance(); }
BadgeManager& Badges() { return *BadgeManager::Instance(); }

void UnlockQuests() {
  Profile().ChangeTrophyAmount(20, "test", "test");
  Profile().UnlockGameMode(UnlockableGameModes::DailyQuests);
  Wallet().DequeueAllVisuals();
}

void VisitQuests() { Playtest::Run("wait 0.5; tap QuestsTab; wait 1.5"); }

// Adds the whole cap on top of what is there, so a quest is finished whatever progress it had.
void FinishAllQuests() {
  for (const CurrentQuest& entry : Quests().GetDailyQuests()) {
    Counters().UpdateProgression(entry.quest.progressionId, entry.quest.ProgressionCap, "test", "test");
  }
  Playtest::Wait(1);
}

// Ends when no ClaimQuest is left to tap. Each reward's popup is cleared first, or it would lie
// over the next button.
void ClaimAllQuests() {
  while (Bot::Tap("ClaimQuest")) CollectRewards();
}

TEST(Quests, AreClaimedUpToTheBigRewardAndRollOver) {
  StartGame(AfterTutorial());
  UnlockQuests();
  // What was done before the first visit does not count.
  FinishAllQuests();
  VisitQuests();
  EXPECT_EQ(Quests().CountQuests(Unclaimable), 4);
  EXPECT_TRUE(Shows("23h 59m"));

  // The `from` tag tells the two kinds of grant apart: the page claims a quest as "UI", while the
  // big reward comes as "DailyQuest".
  const auto questGrants = WatchGrants("UI");
  const auto bigGrants = WatchGrants("DailyQuest");
  for (int day = 1; day <= 2; ++day) {
    FinishAllQuests();
    // One badge stands for all four finished quests, not one for each.
    EXPECT_EQ(Badges().GetBadgeCountForMenu(MenuIds::DailyQuests), 1);
    EXPECT_FALSE(Bot::Find("ClaimBig"));
    ClaimAllQuests();
    EXPECT_EQ(Count(*questGrants), 4 * day);
    Playtest::Run("tap ClaimBig");
    CollectRewards();
    EXPECT_TRUE(Shows("Come back tomorrow"));
    EXPECT_FALSE(Quests().ClaimBigReward("test", "test"));
    EXPECT_EQ(Badges().GetBadgeCountForMenu(MenuIds::DailyQuests), 0);

    // The page stays open over the change of day, so it has to show the new set without another
    // visit.
    Playtest::Skip(kDaySeconds);
    Playtest::Wait(2);
    EXPECT_TRUE(Shows("Completed\n0/4"));
    EXPECT_FALSE(Shows("Done"));
  }
  EXPECT_THAT(*bigGrants, ElementsAre(RewardIds::DailyMissionBigReward1, RewardIds::DailyMissionBigReward2));
}

TEST(Quests, RowsFollowEveryStepAndGoWhereTheQuestIsPlayed) {
  StartGame(AfterTutorial());
  // With a single quest in the config the draw can only yield this one, and its cap of 3 takes the
  // place of {x}.
  Config<DailyQuestsConfigScriptable>()->DailyQuests = {
      {"a", "Fix {x} rods", RewardIds::DailyMission1, ProgressionIds::ItemsUpgraded, 3, MenuIds::Inventory}};
  UnlockQuests();
  VisitQuests();
  EXPECT_TRUE(Shows("Fix 3 rods"));
  Playtest::Run("tap Go; wait 1.5");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Inventory);

  Counters().UpdateProgression(ProgressionIds::ItemsUpgraded, 2, "test", "test");
  VisitQuests();
  EXPECT_TRUE(Shows("2/3"));

  // The second change comes while the page is still rebuilding for the first.
  Quests().DebugReset();
  // Nine steps are more than the cap of 3, and the row must stop at 3/3.
  Counters().UpdateProgression(ProgressionIds::ItemsUpgraded, 9, "test", "test");
  Playtest::Wait(0.5);
  EXPECT_TRUE(Shows("3/3"));
  EXPECT_TRUE(Bot::Find("ClaimQuest"));
}

TEST(Quests, PayOnceWhateverTheClockAndTheZoneDo) {
  Playtest::Options options = AfterTutorial();
  // Continues the same saved game at another time and in another zone, and counts the draws. The
  // subscription comes before the launch and the zone is set before `start`, so a draw made while
  // the game starts is counted too, and is made in that zone.
  const auto sitting = [&](const char* utc, int zoneHours, int expectedDraws,
                           const std::function<void()>& play) {
    options.utc = utc;
    InOwnProcess([&] {
      int draws = 0;
      DailyQuestManager::OnDailyQuestsReset.SubscribeForever([&] { ++draws; });
      Playtest::Launch(options);
      Clock::SetUtcOffset(TimeSpan::FromHours(zoneHours));
      Playtest::Run("start");
      UnlockQuests();
      VisitQuests();
      play();
      EXPECT_EQ(draws, expectedDraws) << utc;
    });
  };
  const auto nothingToClaim = [] {
    EXPECT_EQ(Quests().CountQuests(Claimed), 4);
    EXPECT_FALSE(Bot::Find("ClaimQuest") || Bot::Find("ClaimBig"));
  };
  // Two draws are expected: the set that exists before the first visit, and the one that the visit
  // puts in its place.
  sitting("2030-05-01T09:00:00Z", 14, 2, [] {
    FinishAllQuests();
    ClaimAllQuests();
    Playtest::Run("tap ClaimBig");
  });
  EXPECT_THAT(ReadSave(options, DailyQuestManager::TESSEL_SAVE_FILE_NAME),
              HasSubstr(R"("Sort":0},"Value":{"Key":0,"Value":2}})"));
  // The set drawn at 09:00 on 1 May ends a day later by UTC, so at 08:00 an hour is left. The
  // local time went from 23:00 on 1 May at +14 to 21:00 on the same day at -11, which must change
  // nothing.
  sitting("2030-05-02T08:00:00Z", -11, 0, [&] {
    nothingToClaim();
    EXPECT_NEAR((Quests().GetDailyQuestsEndTimeLocal() - Clock::LocalNow()).TotalMinutes(), 60, 1);
  });
  sitting("2029-05-01T09:00:00Z", 14, 0, nothingToClaim);
  sitting("2031-05-01T09:00:00Z", -11, 1, [] {
    EXPECT_EQ(Quests().CountQuests(Unclaimable), 4);
    EXPECT_EQ(Quests().GetDailyQuestsDataObject().BigRewardsClaimed, 1);
  });
  // Under another version the quests begin anew: two draws, as in the first sitting, and no big
  // rewards on the count.
  options.version = "99.0.0";
  sitting("2031-05-01T10:00:00Z", 0, 2,
          [] { EXPECT_EQ(Quests().GetDailyQuestsDataObject().BigRewardsClaimed, 0); });
}

// A phone whose date was far ahead for one launch, when the quests were drawn and a free pack claimed.
TEST(Quests, AClockThatWasAheadHoldsThemAndTheFreePacksBackForOnePeriodAtMost) {
  Playtest::Options options = AfterTutorial();
  options.utc = "9999-12-31T00:00:00Z";
  InOwnProcess([&] {
    StartGame(options);
    UnlockQuests();
    VisitQuests();
    const auto& packs = Config<FreePackConfigScriptable>()->freePacks;
    // The claim time now lies nearly 8000 years ahead of the next launch.
    TimeManager::Instance()->UpdateFreePackClaimTime(packs.at(0).iapId, TimeManager::TimeNow());
  });
  options.utc = "2030-05-02T09:00:00Z";
  InOwnProcess([&] {
    int draws = 0;
    DailyQuestManager::OnDailyQuestsReset.SubscribeForever([&] { ++draws; });
    StartGame(options);
    VisitQuests();
    EXPECT_EQ(draws, 0);
    const TimeSpan period = TimeSpan::FromMinutes(Config<DailyQuestsConfigScriptable>()->ResetTimerInMinutes);
    // The set from the future is kept, but its start is pulled back to no later than now. That
    // makes it run out after one ordinary period, and the pack's wait is cut to one full wait in
    // the same way.
    EXPECT_LE(Quests().GetDailyQuestStartTime(), TimeManager::TimeNow());
    const FreePackConfigScriptable::FreePackInfo& pack = Config<FreePackConfigScriptable>()->freePacks.at(0);
    const TimeSpan packWait = TimeSpan::FromMinutes(pack.waitTimeMinutes);
    EXPECT_LE(pack.TimeUntilFree(), packWait);
    EXPECT_GT(pack.TimeUntilFree(), packWait - TimeSpan::FromMinutes(1));
    Playtest::Skip(period.TotalSeconds() + 2);
    Playtest::Wait(1);
    EXPECT_EQ(draws, 1);
    EXPECT_LE(pack.TimeUntilFree(), TimeSpan());
  });
}

// The quests' bubble at a start promises only what the page will show: not a set that the first visit
// replaces, nor a set that this start has replaced.
TEST(Quests, AtAStartTheirBubbleTellsOnlyOfTheSetThatThePageShows) {
  Playtest::Options options = AfterTutorial();
  // `announced` is checked before `play` runs, so it tells what the start made of the saved state
  // and nothing of what this sitting does.
  const auto sitting = [&](const char* utc, bool announced, const std::function<void()>& play) {
    options.utc = utc;
    InOwnProcess([&] {
      StartGame(options);
      Playtest::Wait(1);
      EXPECT_EQ(Badges().GetBadgeData().navigationNotifications.Contains(MenuIds::DailyQuests), announced)
          << utc;
      EXPECT_EQ(Badges().GetBadgeCountForMenu(MenuIds::DailyQuests), announced ? 1 : 0) << utc;
      play();
    });
  };
  // The quests are finished but the page is never opened, so the next start must stay silent: the
  // first visit will replace this set.
  sitting("2030-05-01T09:00:00Z", false, [] {
    UnlockQuests();
    FinishAllQuests();
  });
  sitting("2030-05-01T10:00:00Z", false, [] {
    VisitQuests();
    EXPECT_EQ(Quests().CountQuests(Claimable), 0);
    Playtest::Run("tap HomeTab/Tab; wait 1.5");
    FinishAllQuests();
    EXPECT_TRUE(Badges().GetBadgeData().navigationNotifications.Contains(MenuIds::DailyQuests));
  });
  sitting("2030-05-01T11:00:00Z", true, [] {});
  sitting("2030-05-03T11:00:00Z", false, [] { EXPECT_EQ(Quests().CountQuests(Claimable), 0); });
}

TEST(Quests, TheBotLeavesTheWorldToClaimThemAndItsNewLevel) {
  StartGame(AfterTutorial());
  UnlockQuests();
  Bot bot;
  Playtest::Until(
      "the world",
      [&] {
        bot.TakeTurn();
        return Scenes::IsLoaded("FishingWorld");
      },
      10);
  EXPECT_TRUE(Quests().GetDailyQuestsDataObject().QuestsEnabled);
  FinishAllQuests();
  for (int minute = 0; minute < 6 && Quests().GetBigRewardStatus() != Claimed; ++minute) bot.Play(1);
  EXPECT_EQ(bot.Tally("quests claimed"), 4) << bot.Summary();
  EXPECT_EQ(bot.Tally("big rewards claimed"), 1);
  EXPECT_GE(bot.Tally("level rewards collected"), 1);
}

TEST(Badges, ALockedMenuGetsNoneAndARodGetsOneWhenItsCardsSuffice) {
  StartGame(AfterTutorial());
  // The mode is still locked here, so finished quests must raise neither a badge nor a
  // notification.
  FinishAllQuests();
  Quests().StartQuestCheck();
  EXPECT_EQ(Badges().GetBadgeCountForMenu(MenuIds::DailyQuests), 0);
  EXPECT_FALSE(Badges().GetBadgeData().navigationNotifications.Contains(MenuIds::DailyQuests));

  const Ref<Image> marker =
      Spawn("[{use: badges/menu, MenuPageBadgeUpdater: {_menu: Inventory}}]")->Get<Image>();
  // Brings the cards to `shortBy` below the cost of the next upgrade: 1 leaves the item one card
  // short, 0 is just enough, and -3 leaves three to spare.
  const auto give = [](ItemIds item, int shortBy) {
    const ShardIds shard = Registry().GetItemConfig(item)->shardId;
    const int missing = Inventory().GetUpgradeCostShards(item) - Inventory().GetShardCount(shard);
    Inventory().GiveShards(shard, missing - shortBy, "test", "test");
    Playtest::Step();
  };
  give(ItemIds::Item1, 1);
  give(ItemIds::LureItem1, 0);
  EXPECT_FALSE(marker->IsEnabled());
  give(ItemIds::Item1, 0);
  EXPECT_TRUE(marker->IsEnabled());
  Badges().RemoveInventoryItemBadge(ItemIds::Item1);
  // The item already had enough, so this only adds three cards beyond the cost. A badge that was
  // removed must not return for them.
  give(ItemIds::Item1, -3);
  EXPECT_FALSE(marker->IsEnabled());
}

TEST(Badges, FollowTheFreePacksAndTheTrophyRoad) {
  StartGame(AfterTutorial());
  const Ref<Image> shop = Spawn("[{use: badges/menu, MenuPageBadgeUpdater: {_menu: Shop}}]")->Get<Image>();
  const Ref<Image> road = Spawn("[{use: badges/trophy_road}]")->Get<Image>();
  // A reference into the config, so the resize leaves one pack to decide the shop's badge.
  auto& packs = Config<FreePackConfigScriptable>()->freePacks;
  packs.resize(1);
  TimeManager::Instance()->UpdateFreePackClaimTime(packs.front().iapId, TimeManager::TimeNow());
  Playtest::Wait(1.5);
  EXPECT_FALSE(shop->IsEnabled() || road->IsEnabled());
  Playtest::Skip(packs.front().waitTimeMinutes * 60);
  Playtest::Wait(1.5);
  EXPECT_TRUE(shop->IsEnabled());

  const TrophyRoadRewardInfo first = *TrophyRoadManager::Instance()->GetNextUnclaimedReward(0).nextUnclaimed;
  Profile().ChangeTrophyAmount(first.requiredTrophies, "test", "test");
  EXPECT_TRUE(road->IsEnabled());
  TrophyRoadManager::Instance()->ClaimReward(first.id, "test", "test");
  EXPECT_FALSE(road->IsEnabled());
}

TEST(Quests, PayThoughNoPopupOpens) {
  StartGame(AfterTutorial());
  UnlockQuests();
  VisitQuests();
  FinishAllQuests();
  const auto questGrants = WatchGrants("UI");
  const auto bigGrants = WatchGrants("DailyQuest");
  // With the openers emptied no reward popup comes up, and the grants must not depend on one. The
  // claims below go to the manager directly, with the tag that the watcher expects.
  EmptyEveryOpener();
  for (const CurrentQuest& entry : Quests().GetDailyQuests())
    Quests().ClaimQuest(entry.quest.Id, "UI", "Claim");
  EXPECT_TRUE(Quests().ClaimBigReward("test", "test"));
  EXPECT_EQ(questGrants->size(), Quests().GetDailyQuests().size());
  EXPECT_EQ(Count(*bigGrants), 1);
}

}  // namespace
}  // namespace Pelorix::Rewards
