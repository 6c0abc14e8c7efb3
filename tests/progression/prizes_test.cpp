/*
 * Plays the wheel, the gift, the chest, level rewards, the energy popup and the trophy boost in a
 * running game and compares what the screen shows with what was granted or paid. The reward tests
 * call WatchGrants before anything can be given, drive the screen with Playtest and Bot, and
 * finish with CollectRewards, so no popup is left over the next step. The last test calls plain
 * functions and starts no game.
 */
#include "duels/playsequence/integration_manager.h"
#include "duels/screens/reward_item.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/currencies/currency_config_scriptable.h"
#include "gamedata/time/time_manager.h"
#include "menus/hub/menu_handler.h"
#include "progression/metapopups/energy_popup.h"
#include "progression/reward_fixture.h"
#include "progression/wheel/reward_table.h"

namespace Pelorix::Rewards {
namespace {

using testing::ElementsAre;
using Prizes = RunningGame;

int Energy() { return *Wallet().GetCurrencyAmount(CurrencyIds::Energy); }

void OpenEnergyPopup(int missing) {
  Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, -missing, "test", "test");
  PopupManager::Instance()->ShowPopup(Template("popups/energy"), true, true);
  Playtest::Wait(0.5);
}

// The tile that stands highest on the wheel, under the pointer.
Ref<SceneObject> TileAtThePointer() {
  const auto height = [](const Ref<RewardItem>& tile) { return tile->Owner().Find("Icon")->Position().y; };
  return std::ranges::max(Scenes::FindAll<RewardItem>(), {}, height)->Owner();
}

TEST_F(Prizes, TheWheelStopsOnWhatItGrants) {
  const auto grants = WatchGrants("SpinTheWheel");
  constexpr int kSpins = 8;
  for (int spin = 0; spin < kSpins; ++spin) {
    IntegrationManager::Instance()->ShowSpinTheWheel();
    Playtest::Wait(2.5);
    EXPECT_TRUE(Bot::Find("Close"));
    // The second tap comes half a second into the spin; the count after the loop shows that it
    // earns no second grant.
    Playtest::Run("tap Spin!; wait 0.5; tap Spin!");
    if (spin % 2) Interrupt();
    Playtest::Wait(7);
    EXPECT_FALSE(Bot::Find("Close"));
    const Ref<SceneObject> tile = TileAtThePointer();
    // The tolerance of 0.001 allows a tilt of about 2.6 degrees, so the wheel has to rest on a
    // tile and not between two.
    EXPECT_NEAR(tile->Up().y, 1, 0.001);
    const Shared<Sprite> picture = tile->Find("Icon")->Get<Image>()->GetSprite();
    const std::string amount = tile->Find("Amount")->Get<Text>()->GetText();

    Playtest::Run("until text Your reward; wait 0.5");
    const SceneObject& granted = Scenes::Find<RewardItem>()->Owner();
    EXPECT_EQ(granted.Find("Icon")->Get<Image>()->GetSprite(), picture);
    EXPECT_EQ(granted.Find("Strip/Label")->Get<Text>()->GetText(), amount);
    CollectRewards();
  }
  EXPECT_EQ(Count(*grants), kSpins);
}

TEST_F(Prizes, TheGiftAndTheBonusChestGiveOnce) {
  const auto gifts = WatchGrants("MysteryGift");
  const auto chests = WatchGrants("ExtraChest");
  // The popup is looked up before the tap, because the tap may already close it. The second press
  // goes straight to OnClick, past the input.
  const auto pressTwice = [] {
    Playtest::Wait(0.5);
    const Vec2 button = Bot::Find("Frame/Claim").value();
    const Ref<Popup> popup = PopupManager::Instance()->GetActivePopup();
    Playtest::Tap(button);
    // A second finger, within the same frame.
    if (popup) popup->Owner().Find("Frame/Claim")->Get<Button>()->OnClick.Raise();
  };
  IntegrationManager::Instance()->ShowMysteryGift();
  pressTwice();
  Interrupt();
  Playtest::Wait(2.2);
  EXPECT_FALSE(Bot::Find("Close"));
  Playtest::Run("until text Your reward");
  CollectRewards();
  EXPECT_THAT(*gifts, ElementsAre(RewardIds::RiggedMysteryGiftReward1));

  Counters().UpdateProgression(ProgressionIds::CustomProgression2, 2, "test", "test");
  IntegrationManager::Instance()->ShowMysteryGift();
  pressTwice();
  CollectRewards();
  EXPECT_THAT(*gifts, ElementsAre(testing::_, testing::Ne(RewardIds::RiggedMysteryGiftReward1)));

  IntegrationManager::Instance()->ShowExtraChest();
  pressTwice();
  CollectRewards();
  EXPECT_THAT(*chests, ElementsAre(RewardIds::ExtraChestReward1));
}

TEST_F(Prizes, ALevelPaysAtOnceAndItsPopupSurvivesBeingCovered) {
  const auto grants = WatchGrants("Profile");
  Profile().LevelUpNow();
  Profile().LevelUpNow();
  // Both grants are there before the test has waited for or pressed anything.
  EXPECT_EQ(grants->size(), 2u);
  Playtest::Wait(1);
  EXPECT_TRUE(Shows("You reached level 2!"));
  EXPECT_FALSE(Bot::Find("Frame/Claim"));
  Interrupt();
  Playtest::Wait(2.2);
  EXPECT_TRUE(Bot::Find("Frame/Claim"));
  CollectRewards();
  EXPECT_EQ(grants->size(), 2u);
}

TEST_F(Prizes, EnergyIsPricedByWhatIsMissingNow) {
  const int cap = Energy();
  const int interval = Config<CurrencyConfigScriptable>()->energyGainIntervalInSeconds;
  SetGems(5);
  OpenEnergyPopup(13);
  // Three of the 13 come back while the popup is open. The price is then that of 10, which is 4
  // gems, and 5 gems leave 1.
  Playtest::Skip(3 * interval);
  Playtest::Run("wait 1.2; tap Buy; wait 0.3");
  EXPECT_EQ(Gems(), 1);
  EXPECT_EQ(Energy(), cap);

  OpenEnergyPopup(1);
  Playtest::Skip(interval);
  Playtest::Wait(1.2);
  EXPECT_TRUE(Shows("energy is full"));
  EXPECT_FALSE(Bot::Find("Buy"));
  Playtest::Run("tap Close");

  OpenEnergyPopup(10);
  Playtest::Run("tap Get gems; wait 1.5");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Shop);
  EXPECT_EQ(Gems(), 1);
}

TEST_F(Prizes, TheBoostRunsForHalfAnHour) {
  SetGems(60);
  IntegrationManager::Instance()->ShowTrophyBoost();
  Playtest::Run("wait 0.5; tap Buy");
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(Shows("30 min 0 sec"));
  // The skip ends just short of the 1800 seconds that were bought, and the wait below passes them
  // with the popup open. The popup must therefore change by itself and, as no gems are left, offer
  // GetGems.
  Playtest::Run("tap Close; skip 1797");
  IntegrationManager::Instance()->ShowTrophyBoost();
  Playtest::Wait(5);
  EXPECT_FALSE(TimeManager::Instance()->IsTrophyBoostActive());
  EXPECT_TRUE(Bot::Find("GetGems"));
}

TEST(PrizeRules, PricesCountdownsAndWeights) {
  // The rows fit 0.4 gems for each energy, rounded, with a minimum of 1: 3 gives 1.2 and costs 1,
  // 4 gives 1.6 and costs 2.
  for (const auto& [missing, gems] : {std::pair{1, 1}, {3, 1}, {4, 2}, {10, 4}, {25, 10}}) {
    EXPECT_EQ(EnergyPopup::GemCostOf(missing), gems);
  }
  for (const auto& [seconds, text] :
       {std::pair{65.4, "1 min 5 sec"}, {119.7, "2 min 0 sec"}, {42.0, "42 sec"}, {-3.0, "0 sec"}}) {
    EXPECT_EQ(GemOffer::CountdownText(seconds), text);
  }
  // The roll is scaled by the sum of the weights: 0.5 of 4 is 2, where the third entry begins. A
  // roll of 0 must pass over a weight of 0, and a roll of 1 must still land on the last entry.
  EXPECT_EQ(RewardTable::GetWeightedIndex({1, 1, 2}, 0.5f), 2);
  EXPECT_EQ(RewardTable::GetWeightedIndex({0, 1}, 0), 1);
  EXPECT_EQ(RewardTable::GetWeightedIndex({1, 1}, 1), 1);
  EXPECT_EQ(RewardTable::GetWeightedIndex({}, 0.5f), -1);
}

}  // namespace
}  // namespace Pelorix::Rewards
