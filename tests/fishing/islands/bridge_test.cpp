#include "duels/ai/ai_character.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_inspector.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

using namespace World;

void SetCoins(int coins) {
  CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Coin, coins - CoinTally::Balance(), "test",
                                                    "test");
}

Vec3 TollPad(int islandId) { return BridgeTo(islandId)->Owner().Position(); }

// Walks that a fisher's challenge could stop, wherever the fishers happened to go: these are the player's
// alone.
void EnterWithoutFishers(const Playtest::Options& options) {
  Enter(options);
  for (const Ref<AICharacter>& fisher : Scenes::FindAll<AICharacter>()) fisher->Owner().Destroy();
  Playtest::Step(1);
}

TEST(Bridges, ArePaidInPartsCrossedAndOpenAfterARestart) {
  const Playtest::Options options = AfterTutorial();
  InOwnProcess([&] {
    EnterWithoutFishers(options);
    const int price = BridgeTo(1)->AmountLeft();
    SetCoins(10);
    Walk(TollPad(1));
    Playtest::Wait(1);
    Walk(MarketPad(1));
    EXPECT_EQ(State()->GetPlayerIslandId(), 0);
    EXPECT_EQ(CoinTally::Balance(), 0);
    EXPECT_TRUE(UiInspector::ShowsText("x" + ToText(price - 10)));

    Walk(MarketPad(0));
    SetCoins(price);
    Walk(TollPad(1), Bot::Hands::Keyboard);
    Playtest::Wait(4);
    EXPECT_EQ(CoinTally::Balance(), 10);
    EXPECT_FALSE(BridgeTo(1)->Lock()->IsActiveSelf());
    Walk(MarketPad(1));
    EXPECT_EQ(State()->GetPlayerIslandId(), 1);
  });
  InOwnProcess([&] {
    EnterWithoutFishers(options);
    EXPECT_FALSE(BridgeTo(1)->Lock()->IsActiveSelf());
    // Opening it again must not close it, or open another.
    BridgeTo(1)->OpenBridge();
    const NavAreaMask areas = PlayerCharacter::CharacterController()->Owner().Get<NavAgent>()->areaMask;
    EXPECT_TRUE(areas & NavAreaBit(BridgeTo(1)->NavmeshAreaMask()));
    EXPECT_FALSE(areas & NavAreaBit(BridgeTo(2)->NavmeshAreaMask()));
    Walk(MarketPad(2));
    EXPECT_EQ(State()->GetPlayerIslandId(), 1);
  });
}

TEST(Bridges, SpeedUpAndLoseNothingWhenTheGameEndsInMidPayment) {
  const Playtest::Options options = AfterTutorial();
  InOwnProcess([&] {
    Enter(options);
    SetCoins(1000);
    JumpTo(TollPad(2));
    Playtest::Until("the slow frames' end", [] { return State()->GetBridgePayment(2) == 31; });
    Playtest::Step(2);
    EXPECT_EQ(State()->GetBridgePayment(2), 31 + 2 + 3);
  });
  InOwnProcess([&] {
    Enter(options);
    EXPECT_GE(State()->GetBridgePayment(2), 36);
    EXPECT_EQ(State()->GetBridgePayment(2) + CoinTally::Balance(), 1000);
  });
}

TEST(Bridges, TakeNothingBelowTheirLevelOrOutOfTurnInTheTutorial) {
  Enter();
  SetCoins(1000);
  JumpTo(TollPad(3));
  Playtest::Wait(1);
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step12);
  JumpTo(TollPad(2));
  Playtest::Wait(1);
  EXPECT_EQ(CoinTally::Balance(), 1000);

  SetCoins(3);
  JumpTo(TollPad(1));
  Playtest::Wait(0.3);
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step13);
}

TEST(Bridges, ShowTheirPriceOnlyWhereTheTopOfTheScreenLeavesItInSight) {
  Enter();
  const std::string price = "x" + ToText(BridgeTo(2)->AmountLeft());
  for (const float away : {8.0f, 6.0f, 4.5f, 3.0f, 1.5f, 0.0f}) {
    JumpTo(TollPad(2) + Vec3(0, 0, away));
    Playtest::Wait(3);
    for (const UiElement& element : UiInspector::Elements()) {
      EXPECT_FALSE(element.text == price && element.covered) << away << " in front of the gate";
    }
  }
  EXPECT_TRUE(UiInspector::ShowsText(price));
}

TEST(Bridges, AnOpenFirstBridgeEndsThePaymentLesson) {
  Enter();
  BridgeTo(1)->OpenBridge();
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step12);
  Playtest::Step(2);
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step13);
}

}  // namespace
}  // namespace Pelorix
