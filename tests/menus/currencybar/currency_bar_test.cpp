/*
 * Checks that the counters at the top of the menu, and the trophy road button's label, show the
 * right text at the right moment. The tests change the wallet or the profile directly, let visuals
 * run, and then read the label texts out of the scene. An amount and its display are separate
 * things here: the wallet changes at once, while the counter follows when its particles land or
 * when the queued visuals are released.
 */
#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "gamedata/running_game.h"
#include "menus/hub/menu_handler.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {
namespace {

class CurrencyBar : public RunningGame {
 protected:
  static std::string Number(const std::string& counter) {
    return Scenes::FindNamed("Counters")->FindDescendant(counter)->Find("Number")->Get<Text>()->GetText();
  }
  static std::string RoadLabel() {
    return Scenes::FindNamed("TrophyRoadButton")->Find("Progress/Label")->Get<Text>()->GetText();
  }
  // For tests that change an amount without showing particles: the wallet's pending visuals are
  // released, and a second is given for the counter to reach its final text.
  static void Settle() {
    Wallet().DequeueAllVisuals();
    Playtest::Wait(1);
  }
};

TEST_F(CurrencyBar, CountsAGainOnlyOnceItsCoinsHaveArrived) {
  Wallet().ChangeCurrencyAmount(CurrencyIds::Coin, 500, "test", "test");
  Wallet().ShowCurrencyParticles(ParticleShowerIds::Coins, 500, Vec3(0));
  // The two waits add up to 2 seconds. After 0.8 the coins are still flying, so the counter must
  // hold its old 0 although the wallet already has 500.
  Playtest::Wait(0.8);
  EXPECT_EQ(Number("Coins"), "0");
  Playtest::Wait(1.2);
  EXPECT_EQ(Number("Coins"), "500");
}

TEST_F(CurrencyBar, ShowsLargeAmountsExactlyAlsoWhileItCounts) {
  // Both amounts are beyond what a 32-bit float holds exactly. 16,777,217 is 2^24 + 1 and would
  // round to 16,777,216, so a counter that passes its value through a float shows a wrong number.
  const struct {
    CurrencyIds currency;
    ParticleShowerIds shower;
    const char* counter;
    int amount;
  } cases[] = {{CurrencyIds::Coin, ParticleShowerIds::Coins, "Coins", 123'456'789},
               {CurrencyIds::Gem, ParticleShowerIds::Gems, "Gems", 16'777'217}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.counter);
    // Adds the difference to the present balance, so the wallet ends on the exact amount whatever
    // it started with.
    Wallet().ChangeCurrencyAmount(each.currency, each.amount - *Wallet().GetCurrencyAmount(each.currency),
                                  "test", "test");
    Settle();
    EXPECT_EQ(Number(each.counter), ToText(each.amount));

    Wallet().ChangeCurrencyAmount(each.currency, 1, "test", "test");
    Wallet().ShowCurrencyParticles(each.shower, 1, Vec3(0));
    // Collects each distinct text over 90 frames of 1/30 second, about 3 seconds. A gain of 1 has
    // no whole number in between, so any third text would be a rounding error made while counting.
    std::set<std::string> shown;
    for (int frame = 0; frame < 90; ++frame) {
      Playtest::Wait(1.0f / 30);
      shown.insert(Number(each.counter));
    }
    EXPECT_EQ(shown, (std::set{ToText(each.amount), ToText(each.amount + 1)}));
  }
}

TEST_F(CurrencyBar, ACappedCounterFollowsItsValueToo) {
  // The expected text is the maximum less 7, which relies on energy being full at the start and on
  // none being regained while the visuals settle.
  Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, -7, "test", "test");
  Settle();
  EXPECT_EQ(Number("Energy"), ToText(*Wallet().GetCurrencyMaxValue(CurrencyIds::Energy) - 7));
}

TEST_F(CurrencyBar, TheTrophyCountersFollowTheRoadToItsEnd) {
  // The road is cut to two steps, at 10 and 30 trophies, before any trophies are gained, so the
  // numbers below do not depend on the real configuration.
  auto& steps = Config<TrophyRoadConfigScriptable>()->rewardInfos;
  steps = {{.id = 1, .rewardType = TrophyRoadRewardType::UnlockStage, .requiredTrophies = 10, .stageId = 1},
           {.id = 2, .rewardType = TrophyRoadRewardType::UnlockStage, .requiredTrophies = 30, .stageId = 2}};
  const auto gain = [](int trophies) {
    Profile().ChangeTrophyAmount(trophies, "test", "test");
    Settle();
  };
  const auto claim = [](int step) {
    TrophyRoadManager::Instance()->ClaimReward(step, "test", "test");
    Settle();
  };

  // 14 trophies pass the first step, but until it is claimed the label stays with that step and is
  // capped at its 10.
  gain(14);
  EXPECT_EQ(RoadLabel(), "10 / 10");
  claim(1);
  // After the claim, progress is counted from the claimed step: 14 - 10 = 4 of the 30 - 10 = 20
  // that lead to the next one. The counter itself keeps the full 14.
  EXPECT_EQ(RoadLabel(), "4 / 20");
  EXPECT_EQ(Number("Trophies"), "14");
  gain(20);
  claim(2);
  EXPECT_EQ(RoadLabel(), "Max");
  EXPECT_EQ(Number("Trophies"), "34");
}

TEST_F(CurrencyBar, LeadsToTheShopButNotFromUnderADialog) {
  // The same spot is tapped twice, first with the settings open and then with them closed. The
  // second tap proves that the spot does lead to the shop, so the first one failed because of the
  // dialog.
  Playtest::Run("tap Home/Settings; wait 0.5; tap 390 32; wait 1");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::None);
  Playtest::Run("tap SettingsPopup/Close; wait 0.5; tap 390 32; wait 1");
  EXPECT_EQ(GameBootstrapper::ScreenName(), "Shop - Gems");
}

}  // namespace
}  // namespace Pelorix
