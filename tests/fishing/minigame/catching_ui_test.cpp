/*
 * Plays whole catches through the real interface, with a bot for hands, and checks the catch
 * panel, the bag, the HUD and the tutorial. A test starts from a save with a chosen number of
 * catches, hooks a fish, reels it in or leaves it, and then closes the panel or lets time pass.
 * That number matters, because the fifth fish behaves differently from the sixth and the tutorial
 * counts catches too. Waits are tied to what the game shows wherever the moment varies.
 */
#include "fishing/minigame/catching_ui.h"

#include "duels/duel/duel_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_inspector.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/fish/fish.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "playtest/bot/angling.h"
#include "playtest/bot/bot.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// One fish in a bag of size one. It is a piece of a save's JSON without the outer braces, as
// StandAtTheShore expects.
constexpr char kFullBag[] = R"("FishInBag":[{"FishId":1,"Weight":1}],"FishBagSize":1)";

class Catching : public testing::Test {
 protected:
  // The first seven catches are scripted, and so never instant.
  void StandAtTheShore(int fishCaught, const std::string& moreState = R"("DuelCount":0)") {
    Playtest::Options options = AfterTutorial();
    options.scene = "FishingWorld";
    // Doubled braces are fmt's way to write single ones. For 5 catches the record is
    // {"SinglePlayerFishCount":5,"DuelCount":0}; moreState must not be empty, or the comma would
    // have nothing after it. It is written before Launch, so that the game starts with it.
    WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME,
              fmt::format(R"({{"SinglePlayerFishCount":{},{}}})", fishCaught, moreState));
    Playtest::Launch(options);
    _game = Scenes::Find<CatchingUI>();
  }

  // An ASSERT that fails in here leaves this helper alone, not the test that called it.
  void HookAFish() {
    Playtest::Until("the cast button", CanCast, 5);
    ASSERT_TRUE(AimAndCast(_bot));
    Playtest::Until("a bite", [&] { return _game->IsPlaying(); }, 20);
    Playtest::Wait(0.5);
  }

  void CatchAFish() {
    HookAFish();
    ReelIn(_bot);
    Playtest::Until("the catch panel", [&] { return _game->IsShowingCatch(); }, 5);
  }

  // Searches from the parent of the catching interface, because the HUD's parts lie outside it. A
  // part also counts as off when something above it is switched off.
  static bool IsOn(const char* name) {
    return Scenes::Find<CatchingUI>()->Owner().Parent()->FindDescendant(name)->IsActiveInHierarchy();
  }
  static int BagCount() { return FishingGameManager::Instance()->GetFishInBagCount(); }

  Bot _bot;
  Ref<CatchingUI> _game;
};

TEST_F(Catching, SkillIsCountedOnTopOfThePointsAndTheFishIsBagged) {
  StandAtTheShore(5);
  CatchAFish();
  const Ref<Fish> fish = FishingManager::Instance()->GetCurrentFishScript();
  // A real bonus is needed first, or the comparisons below would hold for a fish with none.
  EXPECT_GT(fish->SkillBonus(), 0.5f);
  ASSERT_EQ(BagCount(), 1);
  EXPECT_EQ(FishingGameManager::Instance()->GetFishInBag().front()->SkillBonus, fish->SkillBonus());
  // Gives the panel time to count up to the full points.
  Playtest::Wait(4);
  EXPECT_TRUE(UiInspector::ShowsText(fmt::format("{} points", fish->GetPointsWithSkillBonus())));
  Playtest::Run("tap OK; wait 1");
  EXPECT_TRUE(UiInspector::ShowsText("1/6"));
  EXPECT_TRUE(CanCast());
}

TEST_F(Catching, ANeglectedFishWarnsAndGetsAway) {
  StandAtTheShore(5);
  HookAFish();
  // Nobody reels, so the warning comes by itself, and about two seconds after it the fish is gone.
  Playtest::Run("until text getting away; wait 2.1");
  EXPECT_FALSE(_game->IsPlaying());
  EXPECT_EQ(BagCount(), 0);
  EXPECT_TRUE(IsOn("Joystick"));
}

// With four catches behind it this is the fifth fish. It is left alone for a minute after the zone
// was reached and can still be landed, unlike the sixth in the test above.
TEST_F(Catching, ABeginnersFishWaits) {
  StandAtTheShore(4);
  HookAFish();
  Playtest::Press(Bot::Find("ReelButton").value());
  Playtest::Until("the zone", [&] { return _game->FillIsInsideTarget(); }, 10);
  Playtest::Wait(0.2);
  Playtest::Release();
  Playtest::Wait(60);
  ASSERT_TRUE(ReelIn(_bot));
  Playtest::Until("the catch panel", [&] { return _game->IsShowingCatch(); }, 5);
}

TEST_F(Catching, AZoneWithoutAGlideTimeJumpsOnceAFrame) {
  StandAtTheShore(4);
  // The species are changed after the launch has loaded them and before a fish is hooked.
  for (const auto& [id, species] :
       FishingGameManager::Instance()->GetFishWrapperScriptable()->FishItemConfigs())
    species->MovementTimer = 0;
  HookAFish();
  Playtest::Run("key Space down; until text HP; key Space up");
  // Until calls this again and again, so ReelIn keeps playing the fight, and the panel is looked
  // at only when it returns false.
  Playtest::Until("the catch panel", [&] { return !ReelIn(_bot) && _game->IsShowingCatch(); });
}

TEST_F(Catching, AmongSpeciesOfEqualStrengthAFightIsTheShortest) {
  Playtest::Launch(AfterTutorial());
  Playtest::Run("start");
  const auto catalogue = FishingGameManager::Instance()->GetFishWrapperScriptable();
  for (const auto& [id, species] : catalogue->FishItemConfigs())
    species->HP = Assets::Load<FishConfigScriptable>(species->AssetPath())->HP = 100;
  ASSERT_EQ(catalogue->GetFishMinHP(), catalogue->GetFishMaxHP());
  Playtest::Run("tap Play; wait 12");
  _game = Scenes::Find<CatchingUI>();
  // Starting at -1 leaves one HP change out of the count, so 9 to 11 events make the 8 to 10 ticks
  // expected.
  int ticks = -1;
  CatchingUI::OnFishHPChange.SubscribeForever([&] { ++ticks; });
  CatchAFish();
  EXPECT_THAT(ticks, testing::AllOf(testing::Ge(8), testing::Le(10)));
}

TEST_F(Catching, GivingUpRestoresTheHudAndTheNextGameStartsClean) {
  StandAtTheShore(5);
  HookAFish();
  // Holding Space until HP appears gets the game past its opening, so giving up happens with the
  // fight's display on screen.
  Playtest::Run("key Space down; until text HP; key Space up");
  EXPECT_FALSE(IsOn("MenuGroup") || IsOn("TopBar") || IsOn("FishBag"));
  Playtest::Run("tap EndButton");
  EXPECT_FALSE(_game->IsPlaying());
  EXPECT_TRUE(IsOn("MenuGroup") && IsOn("TopBar") && IsOn("FishBag"));
  HookAFish();
  // A new game has not shown HP yet, so the text could only be left over from the one given up.
  EXPECT_FALSE(UiInspector::ShowsText("HP"));
}

TEST_F(Catching, ClosingThePanelInMidCountLeavesNothingForTheNextCatch) {
  StandAtTheShore(0);
  CatchAFish();
  // Closes the panel while it is still counting, so that the combo would show up in the next catch
  // if it were not cleared.
  Playtest::Run("wait 1.7; tap OK");
  CatchAFish();
  EXPECT_FALSE(IsOn("Combo"));
}

TEST_F(Catching, AFullBagKeepsNoMore) {
  StandAtTheShore(5, kFullBag);
  CatchAFish();
  Playtest::Wait(1);
  EXPECT_TRUE(UiInspector::ShowsText("No room"));
  // The one fish is the save's own; the catch was shown but not added.
  EXPECT_EQ(BagCount(), 1);
}

TEST_F(Catching, ClosingThePanelMovesTheTutorialOn) {
  using enum TutorialStepIds;
  struct Case {
    TutorialStepIds from, to;
  };
  // The first of these catches is the fifth in all, one short of ending the free fishing of Step13.
  StandAtTheShore(4);
  // The first two cases differ only in the count: the fifth catch leaves Step13 as it is, the
  // sixth ends it. Their order therefore matters.
  for (const auto [from, to] : {Case{Step13, Step13},
                                {Step13, Step14},
                                {Step4, Step6},
                                {Step9, Step11},
                                {Step16, Step17},
                                {Step21, Step22}}) {
    // The bot's hands may lose a fight, whose fish is then cast for again: a lost fish is no catch.
    do {
      Playtest::Until("the cast button", CanCast, 5);
      ASSERT_TRUE(AimAndCast(_bot));
      Playtest::Until("the end of the fight",
                      [&] { return !ReelIn(_bot) && (_game->IsShowingCatch() || CanCast()); });
    } while (!_game->IsShowingCatch());
    // Set only once the panel is open, so that closing it is what moves the stage on, and not the
    // cast or the fight.
    TutorialManager::Instance()->SetTutorialStage(from);
    Playtest::Run("wait 1; tap OK");
    EXPECT_EQ(CurrentTutorialStage(), to);
    // Parks the tutorial between cases, so the next fish is not fought in the stage just reached.
    TutorialManager::Instance()->SetTutorialStage(Step29);
  }
}

TEST_F(Catching, AFishStillInTheAirWhenADuelEndsIsNeverRevealed) {
  StandAtTheShore(5);
  // The events alone, with no duel to show the result of.
  Scenes::FindNamed("Duels")->SetActive(false);
  HookAFish();
  ReelIn(_bot);
  // Makes sure that the fish is out of the water but not yet shown when the event comes.
  ASSERT_TRUE(FishingManager::Instance()->GetCurrentFishScript());
  DuelManager::OnDuelLoadResults.Raise();
  Playtest::Wait(5);
  EXPECT_FALSE(_game->IsShowingCatch());
  // It landed, and is in the bag with the rest of its catch.
  EXPECT_EQ(BagCount(), 1);

  DuelManager::OnDuelEnd.Raise();
  EXPECT_FALSE(Scenes::FindNamed("Overlays")->Find("MarketMarker")->IsActiveSelf());
  // The bag's text is read after one more frame, in which the interface can catch up with the
  // event.
  Playtest::Step(1);
  EXPECT_TRUE(UiInspector::ShowsText("1/6"));
}

}  // namespace
}  // namespace Pelorix
