/*
 * Plays the game from menu to result and back through its real screens. A test sets energy and the
 * match reward, enters the world by tapping Play, fills the static MatchData, ends the game
 * through the manager, and then compares wallet, counters and loaded scenes. The waiting helpers
 * carry the tests across scene switches, so checks that depend on a finished switch come after
 * them. StartUp stands apart because it launches the game itself.
 */
#include "duels/playsequence/integration_config_scriptable.h"
#include "duels/playsequence/integration_manager.h"
#include "duels/playsequence/match_data.h"
#include "duels/playsequence/scene_names.h"
#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/ui/ui_inspector.h"
#include "framework/highlight/highlighter.h"
#include "framework/popups/popup_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/tutorial/tutorial_config_scriptable.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "progression/chests/timed_chest_config_scriptable.h"
#include "progression/chests/timed_chest_manager.h"

namespace Pelorix {
namespace {

class PlaySequence : public RunningGame {
 protected:
  static constexpr RewardIds kReward = RewardIds::MatchReward1;
  static constexpr int kRewardCoins = 77;

  void SetUp() override {
    RunningGame::SetUp();
    Playtest::Wait(1);
    // MatchReward() refers to the registered configuration itself, so these writes change what the
    // game hands out. With xp, stars and the chest cleared, a win is worth exactly 77 coins until
    // a test turns the chest back on.
    MatchReward().coins = kRewardCoins;
    MatchReward().xp = MatchReward().stars = 0;
    MatchReward().giveTimedChest = false;
  }

  static RewardConfigScriptable& MatchReward() { return **Registry().RewardConfigs().Find(kReward); }

  static IntegrationManager& Manager() { return *IntegrationManager::Instance(); }
  static int Amount(CurrencyIds currency) { return *Wallet().GetCurrencyAmount(currency); }
  static int Cost() { return Config<IntegrationConfigScriptable>()->EnergyCostForPlaying; }
  // The wallet takes differences, not totals, so the current amount is subtracted first: with 30
  // held, SetEnergy(10) passes -20.
  static void SetEnergy(int amount) {
    Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, amount - Amount(CurrencyIds::Energy), "test", "test");
  }

  static void UntilInWorld() {
    // InGame() is already true while the matchmaking scene still lies over the world, so both
    // conditions are needed before a test may tap anything in the world.
    Playtest::Until("the world", [] { return Manager().InGame() && !Scenes::IsLoaded(kMatchMakingScene); });
    EXPECT_FALSE(Scenes::IsLoaded(kMainMenuScene));
  }
  static void EnterWorld() {
    Playtest::Run("tap Play");
    UntilInWorld();
  }

  // Gives whether anything of a result was seen on the way.
  static bool UntilBackInMenu() {
    // The texts are sampled at every poll and accumulated, because a result may open and close
    // again before the wait is over; a look afterwards would miss it.
    bool sawResult = false;
    Playtest::Until("the menu", [&] {
      sawResult |= UiInspector::ShowsText("Play again") || UiInspector::ShowsText("Defeat");
      return !Manager().IsSwitching() && !Scenes::IsLoaded(kMatchEndScene) &&
             !Scenes::IsLoaded(kGameEndScene);
    });
    Playtest::Step(2);
    EXPECT_FALSE(PopupManager::Instance()->HasPopupsStackedOrQueued());
    return sawResult;
  }

  // MatchData is filled before MatchEnded is called, so whatever that call starts finds the
  // finished result. The scores go in both as static data and as arguments, taken from the same
  // parameters.
  static void WinMatch(int playerScore, int opponentScore) {
    MatchData::playerWon = true;
    MatchData::playerScore = playerScore;
    MatchData::opponentScore = opponentScore;
    MatchData::playerRewardGained = kReward;
    Manager().MatchEnded(true, playerScore, opponentScore);
  }
};

TEST_F(PlaySequence, PlayIsPaidOnceAndAGameWithoutAResultEndsInAPlainReturn) {
  // Energy for two games: one Cost is left after the first, none after the second, and the third
  // tap on Play at the end must leave the main menu loaded.
  SetEnergy(2 * Cost());
  Playtest::Run("tap Play");
  // A second Play while the first is still under way gives false, and the energy check below shows
  // that it was not charged.
  EXPECT_FALSE(Manager().Play(false).Result());
  UntilInWorld();
  EXPECT_EQ(Amount(CurrencyIds::Energy), Cost());
  EXPECT_NE(MatchData::opponentItem1, ItemIds::None);
  EXPECT_EQ(Profile().GamesStarted(), 1);

  Playtest::Run("tap OpenMenu; wait 1; tap Leave");
  EXPECT_FALSE(UntilBackInMenu());
  EnterWorld();
  EXPECT_EQ(Amount(CurrencyIds::Energy), 0);
  Manager().GameEnded();
  EXPECT_FALSE(UntilBackInMenu());

  Playtest::Run("tap Play; wait 1");
  EXPECT_TRUE(Scenes::IsLoaded(kMainMenuScene));
}

TEST_F(PlaySequence, AWonMatchIsCountedAndRewardedAndLeadsIntoAnother) {
  EnterWorld();
  // Read after entering the world and compared only after the next game has begun, so a reward
  // granted again on the way through Play again would show up.
  const int coins = Amount(CurrencyIds::Coin);
  WinMatch(9, 4);
  Playtest::Run("until text Victory!; until text 9 - 4; wait 4; tap Play again");
  UntilInWorld();
  EXPECT_EQ(Amount(CurrencyIds::Coin), coins + kRewardCoins);

  using enum ProgressionIds;
  // The match ended 9 to 4, and CustomProgression3 grows by the player's own 9 points, while the
  // others move by one or stay at zero.
  const std::pair<ProgressionIds, int> counters[] = {{CustomProgression1, 1}, {CustomProgression2, 1},
                                                     {CustomProgression3, 9}, {CustomProgression4, 1},
                                                     {CustomProgression5, 0}, {CustomProgression6, 1}};
  for (const auto& [id, count] : counters)
    EXPECT_EQ(Counters().GetCurrentProgression(id), count) << EnumName(id);
}

TEST_F(PlaySequence, WithoutEnergyTheResultClosesByItselfAndARefusedGameLiftsTheCover) {
  // The one game uses up all the energy, so the result must go away without a tap, though it still
  // has to be seen on the way.
  SetEnergy(Cost());
  EnterWorld();
  WinMatch(1, 0);
  EXPECT_TRUE(UntilBackInMenu());

  // This time energy for another game remains while the result is up, so it stays open. Emptying
  // the wallet just before the tap makes the new game be refused, which must leave the loader at
  // Done rather than stuck in a switch.
  SetEnergy(2 * Cost());
  EnterWorld();
  WinMatch(1, 0);
  Playtest::Run("until text Victory!; wait 4");
  SetEnergy(0);
  Playtest::Run("tap Play again; wait 2");
  EXPECT_EQ(SceneLoader::Instance()->CurrentSceneLoadingState(), SceneLoadingState::Done);
  EXPECT_FALSE(Manager().InGame());
}

TEST_F(PlaySequence, TheChestThatTakesTheLastSlotIsShownAndThenPlayWarnsOnce) {
  const Ref<TimedChestManager> chests = TimedChestManager::Instance();
  // Starting at 1 leaves one slot free: with four slots it adds three chests, and the match reward
  // takes the fourth.
  for (int slot = 1; slot < Config<TimedChestConfigScriptable>()->chestSlotCount; ++slot)
    chests->DebugAddChest();
  MatchReward().giveTimedChest = true;
  EnterWorld();
  WinMatch(1, 0);
  Playtest::Run("until text Victory!; wait 5");
  EXPECT_TRUE(Scenes::Find<RewardPopup>()->GetRewardItemWithParticleShower(ParticleShowerIds::TimedChest));

  SetEnergy(2 * Cost());
  // The warning is confirmed once with Yes. The later tap on Home/Play has no second confirmation,
  // so a repeated warning would keep the world from loading. One Cost out of two is spent.
  Playtest::Run("tap Play again; until text Chests full!; wait 1; tap Yes; tap Home/Play");
  UntilInWorld();
  EXPECT_EQ(Amount(CurrencyIds::Energy), Cost());
}

TEST_F(PlaySequence, TheTutorialsFirstChestComesWithGemsAndIsPointedOut) {
  MatchReward().giveTimedChest = true;
  EnterWorld();
  const int gems = Amount(CurrencyIds::Gem);
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step25);
  WinMatch(1, 0);
  // The slot is tapped only after the highlight has appeared; the gems and the next tutorial stage
  // are checked after that tap.
  Playtest::Until("the highlight", &Highlighter::IsHighlighting);
  Playtest::Run("wait 1; tap Slot1; wait 2");
  EXPECT_EQ(Amount(CurrencyIds::Gem), gems + 10);
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step26);
  EXPECT_FALSE(Scenes::IsLoaded(kMatchEndScene));
}

TEST_F(PlaySequence, AScoreGameShowsItsRecordAndReturnsToTheMenu) {
  EnterWorld();
  // GameEnded takes no arguments, so the score, the record and the reward reach the result through
  // MatchData and must be set first.
  MatchData::playerScore = 1234;
  MatchData::isHighScore = true;
  MatchData::playerRewardGained = kReward;
  Manager().GameEnded();
  Playtest::Run("until text 1234; until text New record!; wait 2; tap Buttons/Menu");
  UntilBackInMenu();
  EnterWorld();
}

TEST_F(PlaySequence, TheTenthWinEndsLikeAnyOtherAndItsQuestButtonClosesTheResult) {
  // Nine wins are counted in advance, so this victory brings the counter to ten.
  Counters().UpdateProgression(ProgressionIds::CustomProgression2, 9, "test", "test");
  EnterWorld();
  WinMatch(1, 0);
  Playtest::Run("until text Victory!; wait 4; tap ToQuests");
  UntilBackInMenu();
}

TEST_F(PlaySequence, TwoPlayersPlayForNothingAndWinNothing) {
  // The menus are already loaded when the option changes, so they are reloaded, and the wait lets
  // that switch finish before any tap.
  Config<MenuConfigScriptable>()->twoPlayerModeAvailable = true;
  Manager().ReloadMenus();
  UntilBackInMenu();
  SetEnergy(0);
  Playtest::Run(
      "tap OnePlayer; wait 0.2; tap TwoPlayers; until text x0; tap TwoPlayers; wait 1; tap TwoModes");
  UntilInWorld();

  const int coins = Amount(CurrencyIds::Coin);
  MatchData::ConstructMatchDataForP2();
  // WinMatch still names a reward, yet coins must not change. The score is level at 3 to 3, so the
  // announced winner follows the win flag and not the points.
  WinMatch(3, 3);
  Playtest::Run("until text Blue wins!; wait 2; tap Play again");
  UntilInWorld();
  EXPECT_EQ(Amount(CurrencyIds::Coin), coins);
  EXPECT_EQ(Counters().GetCurrentProgression(ProgressionIds::PlayLocal2p), 1);
  EXPECT_EQ(Counters().GetCurrentProgression(ProgressionIds::CustomProgression2), 0);
}

TEST_F(PlaySequence, EverySwitchEndsUncoveredWithItsOwnScenesAlone) {
  const auto loadTutorial = [] { SceneLoader::Instance()->Start(Manager().LoadTutorial(false)); };
  const auto toMenus = [] { Manager().ToMenus(); };
  const char* world = "FishingWorld";
  using Names = std::vector<std::string>;
  // The rows form one journey: each switch starts from the scenes the row before it left behind,
  // so they cannot be reordered freely.
  const std::pair<std::function<void()>, Names> switches[] = {
      {[] { Manager().ToGameFromMenus(); }, {world}},
      {[] { Manager().ToMatchMakingFromGame(); }, {world, kMatchMakingScene}},
      {toMenus, {kMainMenuScene}},
      {loadTutorial, {world, kTutorialScene}},
      {[] { Manager().ToGameFromTutorial(); }, {world}},
      {toMenus, {kMainMenuScene}},
      {loadTutorial, {world, kTutorialScene}},
      {[] { Manager().ToMatchMakingFromTutorial(); }, {world, kMatchMakingScene}}};
  for (const auto& [begin, scenes] : switches) {
    begin();
    Playtest::Until("the switch", [] { return !Manager().IsSwitching(); });
    // Filtering keeps this order and the comparison respects it, so the expected lists must name
    // their scenes in the same order.
    Names loaded = {world, kMainMenuScene, kMatchMakingScene, kTutorialScene};
    std::erase_if(loaded, [](const std::string& scene) { return !Scenes::IsLoaded(scene); });
    EXPECT_EQ(loaded, scenes);
    EXPECT_EQ(Manager().InGame(), Scenes::IsLoaded(world));
    EXPECT_EQ(Manager().InTutorial(), Scenes::IsLoaded(kTutorialScene));
    EXPECT_EQ(SceneLoader::Instance()->CurrentSceneLoadingState(), SceneLoadingState::Done);
    // The matchmaking scene goes away by itself some time after the switch. Without this wait it
    // could still be loaded when the next row is checked.
    Playtest::Until("the curtains", [] { return !Scenes::IsLoaded(kMatchMakingScene); });
  }
}

TEST_F(PlaySequence, TheRewardOfAMatchCanBeShownOnItsOwnButOnlyOnce) {
  const int coins = Amount(CurrencyIds::Coin);
  MatchData::playerRewardGained = kReward;
  Manager().OpenRewardPopup();
  Playtest::Run("wait 1; tap Claim; wait 3");
  EXPECT_EQ(Amount(CurrencyIds::Coin), coins + kRewardCoins);
  EXPECT_EQ(MatchData::playerRewardGained, RewardIds::None);
}

TEST_F(PlaySequence, AFreeRewardIsGivenOnceForADoubleTap) {
  const int coins = Amount(CurrencyIds::Coin);
  Manager().ShowFreeRewards();
  // The second tap on Take comes before the claim, so a reward given twice would show either as
  // extra coins or as a popup still showing rewards.
  Playtest::Run("wait 1; tap Coins/Take; tap Coins/Take; wait 1; tap Claim; wait 3");
  EXPECT_EQ(Amount(CurrencyIds::Coin), coins + Registry().GetRewardConfig(RewardIds::FreeReward1)->coins);
  EXPECT_FALSE(RewardPopup::ShowingRewards);
}

TEST(StartUp, GoesStraightIntoTheWorldWhileTheTutorialIsDue) {
  Playtest::Launch(NewInstall());
  Playtest::Until("the configuration", &GameWrapper::IsInitialized);
  // The step is set after the configuration is ready and before the start command, so the choice
  // of the first scene already sees it.
  Config<TutorialConfigScriptable>()->GameplayTutorialStep = TutorialStepIds::Step29;
  Playtest::Run("start; until screen Tutorial");
  EXPECT_TRUE(IntegrationManager::Instance()->InTutorial());
  EXPECT_TRUE(Scenes::IsLoaded("FishingWorld"));
  EXPECT_FALSE(Scenes::IsLoaded(kMainMenuScene));
}

}  // namespace
}  // namespace Pelorix
