/*
 * Drives the game through launches, upgrades, claims and ads, and checks which milestones land in
 * the AppsFlyer journal, by name and in order. NewMilestones reads on from where its last call
 * stopped, so a call whose result is dropped marks where the next check begins. Runs wrapped in
 * InOwnProcess leave their saves and journal behind, which a later launch with the same options
 * picks up.
 */
#include "framework/bootstrap/bootstrap_config_scriptable.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/running_game.h"
#include "menus/ads/ads_manager.h"
#include "menus/inventory/inventory_menu.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "services/attribution/apps_flyer_back_end.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/sessions/session_manager.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The milestones that went out since the last call.
std::vector<std::string> NewMilestones() {
  // Lives as long as the process and only moves forward, so a record is returned once.
  static size_t seen = 0;
  const std::vector<Value> records = AppsFlyerBackEnd::kJournal.Read();
  std::vector<std::string> names;
  for (; seen < records.size(); ++seen) names.push_back(records.at(seen).At("event").AsText());
  return names;
}

TEST(Attribution, EachMilestoneGoesOutOnceAcrossRestarts) {
  Playtest::Options options = AfterTutorial();
  // Day 1 comes twice and day 2 has no retention milestone of its own: neither may add a name to
  // the list below.
  for (const int day : {0, 1, 1, 2, 3, 7}) {
    // Day 7 gives 2030-05-08T10:00:00Z. Later days start an hour later in the day than day 0, so
    // they lie more than whole multiples of 24 hours after it. The literal 0 before the day number
    // limits the list to day 8.
    options.utc = fmt::format("2030-05-0{}T{}:00:00Z", 1 + day, day == 0 ? "09" : "10");
    InOwnProcess([&] {
      StartGame(options);
      Inventory().UpgradeItem(ItemIds::LureItem1, "test", "test");
    });
  }
  // A seventh launch, still on the date of day 7. The list covers all seven, so a milestone sent
  // again by any of them would show up as an extra name.
  StartGame(options);
  EXPECT_THAT(NewMilestones(), ElementsAre("TutorialCompleted", "UnlockedItem", "Retained1", "ItemUpgraded",
                                           "SessionStarted", "Retained3", "Retained7"));
}

TEST(Attribution, MilestonesWaitForTheirConditions) {
  Playtest::Options options = NewInstall();
  options.scene = "KitSample";
  WriteSave(options, TutorialManager::TESSEL_SAVE_FILE_NAME, R"({"TutorialStage":22})");
  Playtest::Launch(options);
  // Drops what the launch itself sent, so that the empty list below speaks only of the steps in
  // between.
  NewMilestones();

  InventoryMenu::ItemAssigned.Raise();
  Inventory().UpgradeItem(ItemIds::Item2, "test", "test");
  for (int i = 0; i < 2; ++i) Inventory().UpgradeItem(ItemIds::SkillItem1, "test", "test");
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step24);
  EXPECT_THAT(NewMilestones(), IsEmpty());

  // The same signal gave nothing before Step24 was set. The single upgrade of Item4 then accounts
  // for two milestones, and TutorialCompleted has to wait for Step25.
  InventoryMenu::ItemAssigned.Raise();
  Inventory().UpgradeItem(ItemIds::Item4, "test", "test");
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step25);
  EXPECT_THAT(NewMilestones(),
              ElementsAre("ItemAssigned", "ItemUpgraded", "UnlockedItem", "TutorialCompleted"));

  for (const TrophyRoadRewardInfo& step : Config<TrophyRoadConfigScriptable>()->rewardInfos) {
    TrophyRoadManager::OnTrophyRoadRewardClaimed.Raise(step.id, "test", "test");
    // Leaves before the check, so the UnlockStage milestone stays unread for the list at the end,
    // while the steps claimed before it must each have sent nothing.
    if (step.rewardType == TrophyRoadRewardType::UnlockStage) break;
    EXPECT_THAT(NewMilestones(), IsEmpty());
  }
  DailyQuestManager::OnBigRewardClaimed.Raise("test", "test");
  AdsManager::OnRewardedAdDisplayStarted.Raise("test");
  AdsManager::OnRewardedAdClicked.Raise("test");
  EXPECT_THAT(NewMilestones(), ElementsAre("UnlockStage", "ClaimMegaReward", "AdDisplayed", "AdClicked"));
}

TEST(Attribution, ARunWithoutAgreedTermsSendsNothingAndTheNextMakesUpForIt) {
  const Playtest::Options options = AfterTutorial();
  InOwnProcess([&] {
    // The shipped scenes never get this far without the terms, so they are withdrawn at the last moment.
    SessionManager::OnSessionStarted.SubscribeForever(
        [] { PrivacyManager::Instance()->SetTOSAgreed(false); });
    StartGame(options);
    // Agreeing again comes too late for this run: AppsFlyer stays unstarted, and the click that
    // follows leaves no record.
    PrivacyManager::Instance()->SetTOSAgreed(true);
    AdsManager::OnRewardedAdClicked.Raise("test");
    EXPECT_FALSE(AppsFlyerManager::AppsFlyerStarted());
    EXPECT_THAT(NewMilestones(), IsEmpty());
  });
  StartGame(options);
  AdsManager::OnRewardedAdClicked.Raise("test");
  // TutorialCompleted, held back in the first run, goes out now, ahead of the new click.
  EXPECT_THAT(NewMilestones(), ElementsAre("TutorialCompleted", "AdClicked"));
}

TEST(Attribution, TheTenthGameCounts) {
  StartGame(AfterTutorial());
  while (Profile().GamesStarted() < 9) Profile().IncreaseGamesStarted();
  // The count of games stands at 9 here, so the game begun by tapping Play is the tenth.
  NewMilestones();
  Playtest::Run("wait 1; tap Play; wait 10");
  EXPECT_THAT(NewMilestones(), ElementsAre("PlayGames"));
}

TEST(Attribution, HearsOfTheInstallAndKeepsItsKeyOutOfTheLog) {
  Playtest::Options options = AfterTutorial();
  options.debug = true;
  Playtest::Launch(options);
  Playtest::Step(2);
  const auto config = GameBootstrapper::Instance()->BootstrapConfig();
  config->AppsFlyerDevId = "the-key";
  config->AppsFlyerAppId = "the-app";
  Playtest::Run("start");
  // The app id in the log shows that these settings do reach it, without which the absence of the
  // key would prove little.
  EXPECT_TRUE(Log::Contains("the-app"));
  EXPECT_TRUE(Log::Contains("onConversionDataSuccess"));
  EXPECT_FALSE(Log::Contains("the-key"));
}

}  // namespace
}  // namespace Pelorix
