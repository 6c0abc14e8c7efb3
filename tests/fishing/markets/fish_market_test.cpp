/*
 * Plays visits to the fish markets and checks the bag, the purse, the stock and the board.
 * PutInBag fills the bag and tells what the fish should bring, JumpTo or Walk puts the player on a
 * pad, where fish are sold one after another while time passes, and StepOffThePad ends the visit,
 * after which its sales are reported as one sum. The stock and the start of its period are kept in
 * the game's state, not in a market, so tests can set them directly or through a save.
 */
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"
#include "fishing/config/fish_config_scriptable.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/time/time_manager.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

using namespace World;

// Gives what they are worth.
int PutInBag(int count) {
  // The factor of 150 is passed again below, where the price is worked out, so the two must be
  // changed together.
  const FishDataObject perch{.FishId = FishIds::Fish3, .Weight = 1, .SkillBonus = 2, .CoinMultiplier = 150};
  for (int i = 0; i < count; ++i) State()->AddFishToBag(MakeShared<FishDataObject>(perch), false);
  return count *
         State()->GetFishConfig(perch.FishId)->CalculateCoinAmount(State()->GetFishPoints(perch), 150);
}

void StepOffThePad() { JumpTo(PlayerPosition() + kForward * 3.0f); }

// The first stay of 0.6 seconds sells two of the five fish and the two seconds off the pad sell
// none, which leaves three and the entry without a species: 4. The second visit sells those three.
// Hence two reports, of 2 and 3 prices, and not five.
TEST(Markets, BuyOneByOneAndReportEachVisitOnce) {
  Enter();
  std::vector<int> reports;
  CurrencyManager::OnCurrencyAnalyticsEvent.SubscribeForever(
      [&](CurrencyIds, int, int change, int, std::optional<int>, std::string, std::string fromId) {
        if (fromId == "SoldFish") reports.push_back(change);
      });
  const int before = CoinTally::Balance();
  // Goes in ahead of the real fish, so the market has to pass over it to reach them.
  State()->AddFishToBag(MakeShared<FishDataObject>(), false);
  const int each = PutInBag(5) / 5;

  JumpTo(MarketPad(0));
  Playtest::Wait(0.6);
  StepOffThePad();
  Playtest::Wait(2);
  EXPECT_EQ(State()->GetFishInBagCount(), 4);

  Walk(MarketPad(0));
  Playtest::Wait(3);
  StepOffThePad();
  EXPECT_EQ(State()->GetFishInBagCount(), 1) << "only the entry of no species stays";
  EXPECT_EQ(CoinTally::Balance(), before + 5 * each);
  EXPECT_THAT(reports, testing::ElementsAre(2 * each, 3 * each));
}

// The purse begins at the greatest int, where adding a price would overflow. The fish still leave
// the bag, and the single report gives the full balance.
TEST(Markets, AFullPurseKeepsWhatItHoldsAndTellsTheBalance) {
  Enter();
  constexpr int kFull = std::numeric_limits<int>::max();
  CurrencyManager::Instance()->SetCurrency(CurrencyIds::Coin, kFull, kFull, "debug", "debug");
  std::vector<int> balances;
  CurrencyManager::OnCurrencyAnalyticsEvent.SubscribeForever(
      [&](CurrencyIds, int balance, int, int, std::optional<int>, std::string, std::string fromId) {
        if (fromId == "SoldFish") balances.push_back(balance);
      });
  PutInBag(2);
  JumpTo(MarketPad(0));
  Playtest::Wait(3);
  StepOffThePad();
  EXPECT_EQ(State()->GetFishInBagCount(), 0);
  EXPECT_EQ(CoinTally::Balance(), kFull);
  EXPECT_THAT(balances, testing::ElementsAre(kFull));
}

TEST(Markets, ShareAStockThatIsTestedOnEntryAndEmptiedEachPeriod) {
  Enter();
  // One below the 50 that the board shows. The stock has room on entry, so all six fish are bought
  // in that visit: 49 + 6 = 55.
  State()->SetFishMongerFishCount(49);
  PutInBag(6);
  JumpTo(MarketPad(0));
  Playtest::Wait(4);
  EXPECT_EQ(State()->GetFishMongerFishCount(), 55);

  PutInBag(2);
  JumpTo(MarketPad(1));
  Playtest::Wait(2);
  // The second market sees the same 55 and buys nothing, while its board stops at 50.
  EXPECT_EQ(State()->GetFishInBagCount(), 2);
  EXPECT_TRUE(UiInspector::ShowsText("50/50"));

  StepOffThePad();
  Playtest::Wait(60);
  JumpTo(MarketPad(1));
  Playtest::Wait(2);
  // The minute emptied the stock, so the two fish left in the bag are now bought and are all it
  // holds.
  EXPECT_EQ(State()->GetFishMongerFishCount(), 2);
}

TEST(Markets, CatchUpOnThePeriodsThatPassedWhileTheGameWasClosed) {
  const Playtest::Options options = AfterTutorial();
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME,
            R"({"FishMongerFishCount":50,"FishMongerLastStockUpdate":"2030-05-01T08:57:30Z"})");
  Enter(options);
  EXPECT_EQ(State()->GetFishMongerFishCount(), 0);
  // Whole periods of 60 seconds are added to the saved start, 08:57:30, 08:58:30, 08:59:30, so the
  // rhythm is kept and the period does not simply begin at the moment of loading.
  EXPECT_EQ(State()->GetFishMongerLastStockUpdate(), DateTime::Parse("2030-05-01T08:59:30Z"));
}

// A save from before the game kept a clock of its own, made while the device's clock was a year ahead.
TEST(Markets, APeriodThatBeganInTheFutureBeginsAgainNowAndALongOneShowsItsDays) {
  const Playtest::Options options = AfterTutorial();
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME,
            R"({"FishMongerFishCount":51,"FishMongerLastStockUpdate":"2031-05-01T09:00:00Z"})");
  Enter(options);
  EXPECT_EQ(State()->GetFishMongerFishCount(), 51);
  EXPECT_LE(State()->GetFishMongerLastStockUpdate(), TimeManager::TimeNow());
  // This market counts two days against the same shared stock, which the minute of the world's own
  // markets still empties below.
  const auto twoDays = Spawn("[{use: world/market, FishMarket: {_stockUpdateIntervalInSeconds: 172800}}]");
  Playtest::Wait(61);
  EXPECT_EQ(State()->GetFishMongerFishCount(), 0);
  // About a minute of the 48 hours may have gone, so the board reads 23:58 or 23:59 after the day,
  // and the prefix fits both.
  EXPECT_THAT(twoDays->Find("Board/Panel/Timer/Amount")->Get<Text>()->GetText(),
              testing::StartsWith("1d 23:5"));
}

TEST(Markets, ASuspensionEndsThePeriodAndTheBoardCountsByTheClock) {
  Enter();
  State()->SetFishMongerFishCount(50);
  Playtest::Wait(2);
  Playtest::Skip(300);
  Playtest::Wait(3);
  EXPECT_EQ(State()->GetFishMongerFishCount(), 0);
  const TimeSpan left =
      State()->GetFishMongerLastStockUpdate() + TimeSpan::FromSeconds(60) - TimeManager::TimeNow();
  EXPECT_GT(left.TotalSeconds(), 0) << "the period now running began within its length";
  // Seconds are rounded up: with 57.2 left the board shows 58.
  EXPECT_EQ(FishMarket::OnIsland(0)->Owner().Find("Board/Panel/Timer/Amount")->Get<Text>()->GetText(),
            fmt::format("00:00:{:02}", CeilToInt(left.TotalSeconds())));
}

TEST(Markets, OneWithoutAnIntervalCountsAMinute) {
  Enter();
  Spawn("[{use: world/market, FishMarket: {_stockUpdateIntervalInSeconds: 0}}]");
  State()->SetFishMongerFishCount(7);
  // Half a minute is enough: an interval of 0 taken literally would have emptied the stock by now.
  Playtest::Wait(30);
  EXPECT_EQ(State()->GetFishMongerFishCount(), 7);
}

TEST(Markets, EmptyingTheBagEndsTheSellingLesson) {
  Enter();
  PutInBag(2);
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step11);
  JumpTo(MarketPad(0));
  Playtest::Wait(2);
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step12);
}

}  // namespace
}  // namespace Pelorix
