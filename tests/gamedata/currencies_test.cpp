/*
 * Checks how currency balances change, are saved and are shown, and how energy comes back with
 * time, all against the running game. The Currencies tests share a fixture and act on the wallet
 * directly. The Energy tests first write a save with a chosen stamp and then start the game on it.
 * Where one has several launches, they use the same save directory, so each takes up the balance
 * and stamp that the last one left.
 */
#include "engine/platform/clock.h"
#include "gamedata/currencies/currency_config_scriptable.h"
#include "gamedata/running_game.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;
using Currencies = RunningGame;

int Energy() { return *Wallet().GetCurrencyAmount(CurrencyIds::Energy); }
int EnergyIntervalSeconds() { return Config<CurrencyConfigScriptable>()->energyGainIntervalInSeconds; }

// A player with 1 of 20 energy, last given at `stamp`.
Playtest::Options WithEnergyStamp(const std::string& stamp) {
  const Playtest::Options options = AfterTutorial();
  // In the saved list the outer Key 2 is Energy; inside its Value, Key is the amount and Value the
  // cap.
  WriteSave(
      options, CurrencyManager::TESSEL_SAVE_FILE_NAME,
      R"({"currencies":[{"Key":2,"Value":{"Key":1,"Value":20}}],"LastTimeEnergyGiven":")" + stamp + "\"}");
  return options;
}

TEST_F(Currencies, ChangesStayBetweenZeroAndTheCap) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // A change that would go below zero is refused whole, so 3 - 5 leaves 3. One that passes the cap
  // is accepted and cut: 18 + 5 gives 20, and 25 - 3 gives 20, not 22. Without a cap the largest
  // int is the limit, and the sum must not wrap.
  const struct {
    int balance;
    std::optional<int> cap;
    int change;
    bool accepted;
    int result;
  } cases[] = {{3, {}, -5, false, 3},
               {3, {}, -3, true, 0},
               {18, 20, 5, true, 20},
               {25, 20, -3, true, 20},
               {kMost - 1, {}, 5, true, kMost}};
  for (const auto& c : cases) {
    Wallet().SetCurrency(CurrencyIds::Gem, c.balance, c.cap, "", "");
    EXPECT_EQ(Wallet().ChangeCurrencyAmount(CurrencyIds::Gem, c.change, "", ""), c.accepted);
    EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyIds::Gem), c.result);
  }
  // Nothing here has set Hard, and even a gain is refused.
  EXPECT_FALSE(Wallet().ChangeCurrencyAmount(CurrencyIds::Hard, 1, "", ""));
}

TEST_F(Currencies, SaveTheLatestChangeLast) {
  Wallet().SetCurrency(CurrencyIds::Energy, 4, 20, "", "");
  Wallet().SetCurrency(CurrencyIds::Gem, 2, {}, "", "");
  Wallet().SetCurrency(CurrencyIds::Coin, 7, {}, "", "");
  // The list follows the order of the changes, not the ids. A missing cap is saved as null. The
  // stamp is matched without its last digit of seconds, which leaves room for the time the launch
  // takes.
  EXPECT_THAT(
      ReadSave(_options, CurrencyManager::TESSEL_SAVE_FILE_NAME),
      testing::StartsWith(
          R"({"currencies":[{"Key":2,"Value":{"Key":4,"Value":20}},{"Key":1,"Value":{"Key":2,"Value":null}},)"
          R"({"Key":0,"Value":{"Key":7,"Value":null}}],"LastTimeEnergyGiven":"2030-05-01T09:00:0)"));
  EXPECT_EQ(Wallet().ToAnalyticsEventString(",", ";"), "Energy,4,20;Gem,2,;Coin,7,");
}

TEST_F(Currencies, EachShowerReleasesOneQueuedChange) {
  std::vector<int> shown;
  CurrencyManager::OnCurrencyUpdatedVisuals.SubscribeForever([&](CurrencyIds, int amount, int, int, auto) {
    shown.push_back(amount);
    // Sets another amount while 2 is being shown; the release of the whole queue below must still
    // deliver it, after 2.
    if (amount == 2) Wallet().SetCurrency(CurrencyIds::Coin, 3, {}, "", "");
  });
  Wallet().SetCurrency(CurrencyIds::Coin, 1, {}, "", "");
  Wallet().SetCurrency(CurrencyIds::Coin, 2, {}, "", "");
  Wallet().ShowCurrencyParticles(ParticleShowerIds::Coins, 300, Vec3(0));
  Playtest::Wait(0.9);
  EXPECT_THAT(shown, ElementsAre());
  Playtest::Wait(0.3);
  EXPECT_THAT(shown, ElementsAre(1));
  Wallet().DequeueAllVisuals();
  EXPECT_THAT(shown, ElementsAre(1, 2, 3));
}

TEST(Energy, ComesBackWhileClosedAndAClockSetBackNeitherGivesNorDelaysIt) {
  Playtest::Options options = WithEnergyStamp("2030-05-01T08:55:00.0000000Z");
  InOwnProcess([&] {
    StartGame(options);
    ASSERT_EQ(EnergyIntervalSeconds(), 120);
    // From 08:55 to 09:00 is 300 s: two whole intervals of 120 s, so 1 + 2 = 3, with 60 s left
    // over.
    EXPECT_EQ(Energy(), 3);
    // The half interval that was left over does not count.
    Playtest::Skip(90);
    EXPECT_EQ(Energy(), 3);
    Playtest::Skip(32);
    EXPECT_EQ(Energy(), 4);
  });
  // An hour back: the game's clock holds, so nothing is given or taken, and the next energy comes one
  // interval after the last.
  options.utc = "2030-05-01T08:00:00Z";
  InOwnProcess([&] {
    StartGame(options);
    EXPECT_EQ(Energy(), 4);
    // The stamp stays on the game's clock, although the device now reads 08:00.
    EXPECT_THAT(ReadSave(options, CurrencyManager::TESSEL_SAVE_FILE_NAME),
                testing::HasSubstr("\"LastTimeEnergyGiven\":\"2030-05-01T09:02:03"));
    Playtest::Skip(EnergyIntervalSeconds() - 3);
    EXPECT_EQ(Energy(), 4);
    Playtest::Skip(3);
    EXPECT_EQ(Energy(), 5);
  });
}

// A phone whose date was a year ahead for one launch.
TEST(Energy, AClockThatWasAheadHoldsItBackForOneIntervalAtMost) {
  Playtest::Options options = WithEnergyStamp("2030-05-01T09:00:00.0000000Z");
  const auto sitting = [&](const char* utc, const std::function<void()>& play) {
    options.utc = utc;
    InOwnProcess([&] {
      StartGame(options);
      play();
    });
  };
  sitting("2031-05-01T09:00:00Z", [] { EXPECT_EQ(Energy(), 20); });
  sitting("2030-05-03T09:00:00Z", [] {
    EXPECT_EQ(Energy(), 20);
    Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, -15, "test", "test");
    Playtest::Skip(EnergyIntervalSeconds() + 3);
    // 20 - 15 leaves 5, and one interval adds 1.
    EXPECT_EQ(Energy(), 6);
  });
  sitting("2030-05-05T09:00:00Z", [] {
    EXPECT_EQ(Energy(), 20);
    EXPECT_LE(Wallet().LastTimeEnergyGiven(), TimeManager::TimeNow());
  });
  // Ahead once more, and put right while the game runs.
  sitting("2031-05-01T09:00:00Z", [] {
    Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, -10, "test", "test");
    Clock::Simulate(*DateTime::Parse("2030-05-06T09:00:00Z"));
    Playtest::Wait(2 * EnergyIntervalSeconds() + 3);
    // Two intervals pass from a balance of 10; one of them may be lost to the correction, so 11 is
    // enough.
    EXPECT_GE(Energy(), 11);
  });
}

TEST(Energy, AnUnreadableStampGrantsNothingAndIsReplaced) {
  const Playtest::Options options = WithEnergyStamp("yesterday");
  StartGame(options);
  EXPECT_EQ(Energy(), 1);
  EXPECT_THAT(ReadSave(options, CurrencyManager::TESSEL_SAVE_FILE_NAME),
              testing::HasSubstr("2030-05-01T09:00"));
}

TEST(Energy, AnAncientStampFillsTheBar) {
  StartGame(WithEnergyStamp("0001-01-01T00:00:00.0000000Z"));
  // The seconds since year 1 do not fit a 32-bit int, yet the bar must end exactly at its cap.
  EXPECT_EQ(Energy(), 20);
  Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, -5, "", "");
  Config<CurrencyConfigScriptable>()->energyGainAmountPerInterval = 2;
  // Twice the largest int does not fit an int either; from 15 the bar must still stop at 20.
  Wallet().ReplenishEnergy(std::numeric_limits<int>::max());
  EXPECT_EQ(Energy(), 20);
}

}  // namespace

}  // namespace Pelorix
