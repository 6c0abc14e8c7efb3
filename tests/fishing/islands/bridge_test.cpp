#include "duels/ai/ai_character.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_rect.h"
#include "fishing/islands/ui_bridge_info.h"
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

// What the top of the screen shows, which would cover a price that hung in front of it: the top bar, the
// chest row and the captain's words.
std::vector<Rect> TopOfTheScreen() {
  std::vector<Rect> top;
  for (const UiElement& element : UiInspector::Elements()) {
    const std::string path = element.object->Path();
    for (const char* part : {"/TopBar/", "/Chests/", "/Dock/Speech/"}) {
      if (path.find(part) != std::string::npos) top.push_back(element.pixels);
    }
  }
  return top;
}

// Before a gate, on the way straight up to it and a few steps to either side, as from a market, on a phone, a
// taller phone and a wide window: the price shows unless the top of the screen would cover it, or it or its
// gate would be off the screen. The fishers' challenges, to which the price gives way, are kept out of it.
TEST(Bridges, ShowTheirPriceOnlyWhereTheTopOfTheScreenLeavesItInSight) {
  std::vector<Vec2> spots;
  for (const float before : {8.0f, 6.0f, 4.5f, 3.0f, 1.5f}) spots.emplace_back(0, before);
  for (const float aside : {-4.0f, -2.0f, 2.0f, 4.0f})
    for (const float before : {3.0f, 0.0f}) spots.emplace_back(aside, before);
  spots.emplace_back(0, 0);
  for (const char* size : {"540x960", "540x1200", "1280x720"}) {
    SCOPED_TRACE(size);
    InOwnProcess([&] {
      Playtest::Options options = AfterTutorial();
      options.size = size;
      EnterWithoutFishers(options);
      // So that the price stays as it is.
      SetCoins(0);
      for (const int island : {1, 2}) {
        const Ref<Bridge> bridge = BridgeTo(island);
        const Ref<SceneObject> label = bridge->BridgeInfo()->Owner();
        const std::string price = "x" + ToText(bridge->AmountLeft());
        for (const Vec2& spot : spots) {
          const std::string where =
              fmt::format("bridge {}, {} m aside and {} m before it", island, spot.x, spot.y);
          JumpTo(TollPad(island) + Vec3(spot.x, 0, spot.y));
          Playtest::Wait(2);
          const Rect screen{Vec2(0), Screen::Size()};
          const Rect place = UiRect::Of(*label).ScreenRect();
          const bool whole = screen.Contains(place.min) && screen.Contains(place.max);
          if (label->Get<CanvasGroup>()->Alpha() > 0) {
            EXPECT_TRUE(whole) << where;
            for (const UiElement& element : UiInspector::Elements())
              EXPECT_FALSE(element.text == price && element.covered) << where;
            continue;
          }
          const Vec2 gate(Camera::Main()->WorldToScreen(bridge->Lock()->Position()));
          const bool underTheTop =
              std::ranges::any_of(TopOfTheScreen(), [&](const Rect& top) { return Overlap(place, top); });
          EXPECT_TRUE(underTheTop || !whole || !screen.Contains(gate))
              << where << ": hidden at " << place.min.x << ", " << place.min.y;
        }
        EXPECT_TRUE(UiInspector::ShowsText(price)) << "bridge " << island << " from its pad";
      }
    });
  }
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
