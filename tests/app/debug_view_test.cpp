/*
 * Drives the debug panel the way a tester would, by tapping its controls in a running game, and
 * then checks the game's own state. The fixture holds the launch options, which a test may change
 * before it launches. Tests reach a page through Open and press buttons through Tap, then read
 * wallets, profiles, quests or popups directly. Two of them enter the fishing world instead, where
 * a catch or a recording can take place.
 */
#include <filesystem>

#include "engine/net/http_request.h"
#include "engine/ui/ui_inspector.h"
#include "fishing/catching/fishing_manager.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/league/league_config_scriptable.h"
#include "progression/league/league_manager.h"
#include "progression/quests/daily_quest_manager.h"
#include "recording/integration/recording_manager.h"
#include "recording/library/gameplay_recorder.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class DebugView : public testing::Test {
 protected:
  // The options are already filled from AfterTutorial() when this body runs, so it changes the
  // debug flag alone.
  DebugView() { _options.debug = true; }

  void Launch() {
    Playtest::Launch(_options);
    Playtest::Run("start; wait 1");
  }

  // The handle folds the panel as well as unfolding it, so it is tapped only when the tab is not
  // in sight.
  static void Open(const std::string& tab) {
    if (!Bot::Find("DebugTabs/" + tab)) Tap("DebugHandle");
    Tap("DebugTabs/" + tab);
  }

  // A failed ASSERT leaves this helper and not the test that called it, so the steps after it
  // still run; the message names the control.
  static void Tap(const std::string& control) { ASSERT_TRUE(Bot::Tap(control)) << control; }
  static int Amount(CurrencyIds currency) { return *Wallet().GetCurrencyAmount(currency); }
  static Ref<Popup> ActivePopup() { return PopupManager::Instance()->GetActivePopup(); }

  Playtest::Options _options = AfterTutorial();
};

TEST_F(DebugView, IsNotInAReleaseBuild) {
  // Must be set before Launch, which passes the options on.
  _options.debug = false;
  Launch();
  // The key that hides and shows the panel in a debug build must bring up nothing here.
  Playtest::Run("key H down; key H up");
  EXPECT_FALSE(Scenes::IsLoaded("DebugView"));
  EXPECT_FALSE(Bot::Find("DebugHandle"));
}

TEST_F(DebugView, FoldsAwayAndComesBackAtItsPage) {
  Launch();
  Open("Game");
  EXPECT_TRUE(UiInspector::ShowsText("Step29"));
  EXPECT_TRUE(UiInspector::ShowsText("Stored: "));
  // ShowWheel is on the Game page and AddCoins on the Player page, so finding the first without
  // the second proves that the panel came back to the same page.
  Tap("DebugHandle");
  EXPECT_FALSE(Bot::Find("ShowWheel"));
  Tap("DebugHandle");
  EXPECT_TRUE(Bot::Find("ShowWheel"));
  EXPECT_FALSE(Bot::Find("AddCoins"));

  // The key hides the handle too, which folding does not. A second press must restore the page
  // that was open.
  Playtest::Run("key H down; key H up");
  EXPECT_FALSE(Bot::Find("DebugHandle"));
  Playtest::Run("key H down; key H up");
  EXPECT_TRUE(Bot::Find("ShowWheel"));
}

TEST_F(DebugView, ItsControlsWaitForTheManagers) {
  // A new install's directory, launched without the fixture's "start" command, leaves the game at
  // a point where the managers are not ready.
  _options.dataDirectory = NewInstall().dataDirectory;
  Playtest::Launch(_options);
  Playtest::Wait(5);
  Open("Player");
  EXPECT_FALSE(Bot::Find("AddCoins"));
  // Folds the panel before the start; Open then unfolds it and shows the page as it is once the
  // managers are there.
  Playtest::Run("tap DebugHandle; start; wait 1");
  Open("Player");
  EXPECT_TRUE(Bot::Find("AddCoins"));
}

TEST_F(DebugView, FillsAndEmptiesTheWalletAndTheShards) {
  Launch();
  const int gems = Amount(CurrencyIds::Gem);
  const int energy = Amount(CurrencyIds::Energy);
  // Emptied first, so the 20 expected below is what the button gave, whatever energy the save
  // began with.
  Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, -energy, "test", "test");
  Open("Player");
  Playtest::Run("tap AddCoins; tap AddGems; tap AddEnergy");
  EXPECT_EQ(Amount(CurrencyIds::Coin), 500);
  EXPECT_EQ(Amount(CurrencyIds::Gem), gems + 25);
  EXPECT_EQ(Amount(CurrencyIds::Energy), 20);
  // The grants must leave no currency action waiting in the queue.
  EXPECT_TRUE(Wallet().ParticleActionQueue.empty());
  Tap("ResetCurrencies");
  EXPECT_EQ(Amount(CurrencyIds::Coin), 0);

  Playtest::Run("tap ShardChoice; wait 1; tap Shard3; wait 1; tap AddShards; tap AddShards");
  EXPECT_TRUE(Inventory().IsItemUnlocked(ItemIds::Item3));
  EXPECT_GE(Inventory().GetShardCount(ShardIds::Shard3), 20);
  Tap("ResetShards");
  EXPECT_EQ(Inventory().GetShardCount(ShardIds::Shard3), 0);

  const std::string save = _options.dataDirectory + "/" + CurrencyManager::TESSEL_SAVE_FILE_NAME;
  // With the file gone, finding it again proves that SaveNow wrote it and not some earlier save.
  std::filesystem::remove(save);
  Tap("SaveNow");
  EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(DebugView, MovesTheProfileUpAndBack) {
  Launch();
  Open("Player");
  Tap("AddExperience");
  EXPECT_EQ(Profile().GetPlayerExperience(), 10);
  Tap("ResetExperience");
  EXPECT_EQ(Profile().GetPlayerExperience(), 0);

  // With a cap of 20, the first tap gives 15, the second stops at 20 instead of passing it, and
  // the third changes nothing.
  Config<PlayerProfileScriptable>()->maxTrophies = 20;
  for (const int expected : {15, 20, 20}) {
    Tap("AddTrophies");
    EXPECT_EQ(Profile().GetTrophyCount(), expected);
  }
  Tap("ResetTrophies");
  EXPECT_EQ(Profile().GetTrophyCount(), 0);
  // Sets the test's own cap of 20 aside, since AddStage is measured against the first stage's
  // trophy cap.
  Config<PlayerProfileScriptable>()->maxTrophies = -1;
  Tap("AddStage");
  EXPECT_EQ(Profile().GetTrophyCount(), Profile().GetStageTrophyCap(0));
  Tap("ResetStages");
  EXPECT_EQ(Profile().GetTrophyCount(), 0);

  Tap("AddLevel");
  EXPECT_EQ(Profile().GetPlayerLevel(), 2);
  // Open works whether the panel is folded or not, so the test need not know how the new level
  // left it.
  Open("Player");
  Tap("ResetLevel");
  EXPECT_EQ(Profile().GetPlayerLevel(), 1);
}

TEST_F(DebugView, MovesTheQuestsAndTheLeague) {
  Launch();
  Open("Progress");
  // Held by reference, so the progress read after a tap is the live one.
  const auto& quests = DailyQuestManager::Instance()->GetDailyQuests();
  for (int index = 0; index < Count(quests); ++index) {
    const int before = quests.at(index).Progress();
    // The buttons are numbered from 1 and the list from 0.
    Tap(fmt::format("AdvanceQuest{}", index + 1));
    EXPECT_EQ(quests.at(index).Progress(), before + 1);
  }
  Tap("ResetQuests");
  EXPECT_EQ(quests.at(0).Progress(), 0);

  const Ref<LeagueManager> league = LeagueManager::Instance();
  const auto config = Config<LeagueConfigScriptable>();
  // Returns the change in score and not the score, so the four checks below do not depend on one
  // another's results.
  const auto gain = [&](const std::string& button) {
    const int before = league->GetPlayerScore();
    Tap(button);
    return league->GetPlayerScore() - before;
  };
  EXPECT_EQ(gain("WinLittle"), config->lowestScorePossible);
  EXPECT_EQ(gain("WinMuch"), config->highestIncreasePossible);
  // The wins are exact figures from the config, while the losses are checked as ranges, which lie
  // side by side without overlapping.
  EXPECT_THAT(gain("LoseLittle"), AllOf(Ge(-7), Le(-1)));
  EXPECT_THAT(gain("LoseMuch"), AllOf(Ge(-23), Le(-8)));
  Tap("ResetLeague");
  EXPECT_EQ(league->GetPlayerScore(), 0);
  Tap("EndSeason");
  // A season's end may show as promotions still waiting or as a popup already open, and either
  // will do.
  EXPECT_TRUE(league->HasPromotions() || ActivePopup());
}

TEST_F(DebugView, StepsThroughTheTutorial) {
  Launch();
  using enum TutorialStepIds;
  // The order counts, as each button starts from the stage that the one before it left: back from
  // Step0 is None, and on from None is Step0 again.
  const std::pair<const char*, TutorialStepIds> steps[] = {
      {"ResetTutorial", Step0}, {"StepBack", None}, {"StepOn", Step0}, {"CompleteTutorial", Step29}};
  for (const auto& [button, stage] : steps) {
    Open("Progress");
    Tap(button);
    EXPECT_EQ(CurrentTutorialStage(), stage) << button;
  }
}

TEST_F(DebugView, OpensEachOfItsPopups) {
  Launch();
  const std::pair<const char*, const char*> buttons[] = {
      {"Game", "ShowWheel"},      {"Game", "ShowGift"},        {"Game", "ShowFreeRewards"},
      {"Game", "ShowExtraChest"}, {"Game", "ShowTrophyBoost"}, {"Popups", "ShowReward"},
      {"Popups", "ShowQueued"},   {"Popups", "ShowStacked"}};
  for (const auto& [tab, button] : buttons) {
    Open(tab);
    Tap(button);
    Playtest::Wait(1);
    ASSERT_TRUE(ActivePopup()) << button;
    // Folds the panel, so its buttons are out of the way when the popup is closed; the next Open
    // unfolds it.
    Tap("DebugHandle");
    EXPECT_FALSE(Bot::Find(button));
    // A popup without an OK button is destroyed directly.
    if (!Bot::Tap("OK")) ActivePopup()->Destroy();
    Playtest::Wait(1);
    // Stops the test here, because a popup left open would satisfy the next button's check in its
    // place.
    ASSERT_FALSE(ActivePopup()) << button;
  }
}

// Checks that the buttons exist and can be tapped one after another; what they do is not looked
// at.
TEST_F(DebugView, ItsIdleButtonsDoNoHarm) {
  Launch();
  Open("Idle");
  for (const char* button :
       {"AddChest", "ReduceChestTimer", "ResetChestCounter", "ResetRoadRewards", "ResetRoad",
        "ShowInterstitial", "ShowRewardedAd", "AskForReview", "AddNotification", "ExamplePurchase"})
    Tap(button);
}

TEST_F(DebugView, CatchesWithoutAFight) {
  World::Enter(_options);
  Open("Game");
  Playtest::Run("tap InstantCatch; tap DebugHandle");
  Bot bot;
  // Subscribed before the bot plays on, so a fight during either of the two catches fails the
  // test.
  FishingManager::OnCatchingStart.SubscribeForever([] { ADD_FAILURE() << "the fish fought"; });
  while (bot.Tally("fish caught") < 2) bot.Play(0.1);
}

TEST_F(DebugView, RecordsByHand) {
  std::vector<std::string> asked;
  // Answers the game's requests on the spot and notes their addresses. A 404 is enough, since the
  // test asks what was requested and not what came back.
  HttpRequest::SetResponder([&](const HttpMessage& message) {
    asked.push_back(message.url);
    return HttpResponse{404, ""};
  });
  World::Enter(_options);
  Open("Game");
  // EndRecording is absent before a recording and ReplayLatest during one, so the checks around
  // the taps follow the recorder's state.
  EXPECT_FALSE(Bot::Find("EndRecording"));
  Tap("StartRecording");
  EXPECT_EQ(Scenes::Find<RecordingManager>()->State(), Pendrake::RecorderState::Recording);
  EXPECT_FALSE(Bot::Find("ReplayLatest"));
  Tap("EndRecording");
  Tap("ReplayLatest");
  EXPECT_THAT(asked, Contains(HasSubstr("/api/recordings/latest/")));
}

}  // namespace
}  // namespace Pelorix
