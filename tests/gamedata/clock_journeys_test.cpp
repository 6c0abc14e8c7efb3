#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <tuple>

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/review/review_manager.h"
#include "gamedata/running_game.h"
#include "gamedata/time/game_clock.h"
#include "gamedata/time/time_manager.h"
#include "playtest/bot/bot.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/league/daily_league_manager.h"
#include "progression/league/league_manager.h"
#include "progression/quests/daily_quest_manager.h"

namespace Pelorix {
namespace {

// The career of every journey: it ends at about 10:30:03, with a chest unlocking since 10:27:09 for 600 s,
// the player first in the season and in the middle of the tournament, energy 2 of 30, both free packs
// claimed, a trophy boost running, a full market and a review asked for once.
constexpr const char* kCareerStart = "2027-01-10T10:30:00Z";

DateTime At(const std::string& utc) { return DateTime::Parse(utc)->ToUtc(); }

std::string Between(const std::string& text, const std::string& before, const std::string& after) {
  const size_t start = text.find(before);
  if (start == std::string::npos) return "";
  const size_t from = start + before.size();
  return text.substr(from, text.find(after, from) - from);
}

// Where the device's clock stood when the game last saved its own.
DateTime DeviceAtTheEnd(const Playtest::Options& options) {
  return At(Between(ReadSave(options, TimeManager::TESSEL_SAVE_FILE_NAME), "\"ClockDeviceTime\":\"", "\""));
}

Playtest::Options PrepareCareer() {
  Playtest::Options options = AfterTutorial();
  options.utc = kCareerStart;
  WriteSave(options, TimedChestManager::TESSEL_SAVE_FILE_NAME,
            R"({"claimedRiggedChestBookmark": 99, "timedChests": {"2": {"ChestSlotId": 2, "Rarity": 0,
    "ShardPackId": [1000], "RiggedChestId": -1, "_status": 1, "_startTime": "2027-01-10T10:27:09Z",
    "_unlockDurationSeconds": 600}}})");
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME,
            R"({"FishMongerFishCount": 51, "FishMongerLastStockUpdate": "2027-01-10T10:30:00.0000000Z"})");
  InOwnProcess([&] {
    StartGame(options);
    const DateTime now = TimeManager::TimeNow();
    LeagueManager::Instance()->UpdatePlayerScore(60, "test", "test");
    DailyLeagueManager::Instance()->UpdatePlayerScore(160, "test", "test");
    Wallet().ChangeCurrencyAmount(
        CurrencyIds::Energy, 2 - Wallet().GetCurrencyAmount(CurrencyIds::Energy).value(), "test", "test");
    TimeManager::Instance()->UpdateFreePackClaimTime(IAPIds::shardpack1, now);
    TimeManager::Instance()->UpdateFreePackClaimTime(IAPIds::gempack1, now);
    TimeManager::Instance()->UpdateTrophyBoostEndTime(now + TimeSpan::FromSeconds(1800));
    ReviewManager::Instance()->AskForReviewSuccess();
    Playtest::Wait(1);
  });
  return options;
}

long Seconds(TimeSpan span) { return std::lround(span.TotalSeconds()); }

std::string Table(const LeagueRecord& record) {
  std::string text;
  for (const LeagueEntry& row : record.Participants) text += fmt::format(" {}:{}", row.name, row.score);
  return text;
}

// What every wait stands at, in whole seconds.
std::string Waits() {
  const DateTime now = TimeManager::TimeNow();
  TimeManager& time = *TimeManager::Instance();
  std::string text;
  const Shared<TimedChest> chest = TimedChestManager::Instance()->GetChest(2);
  text += chest ? fmt::format("chest {} {}\n", EnumName(chest->GetStatus()),
                              std::lround(chest->TimeLeftSeconds()))
                : "no chest\n";
  text += fmt::format("energy {} since {}\n", Wallet().GetCurrencyAmount(CurrencyIds::Energy).value_or(-1),
                      Seconds(now - Wallet().LastTimeEnergyGiven()));
  for (const IAPIds pack : {IAPIds::shardpack1, IAPIds::gempack1})
    text += fmt::format("{} claimed {} ago\n", EnumName(pack),
                        Seconds(now - time.GetPreviousFreePackClaimTime(pack)));
  text += fmt::format("boost {}\n", std::lround(time.GetTrophyBoostTimeLeft()));
  const LeagueManager& season = *LeagueManager::Instance();
  text +=
      fmt::format("season {} left, tier {}, results {}, reward {},{}\n", Seconds(season.GetLeagueTimeLeft()),
                  season.GetPlayerLeague(), season.GetLeagueData().UncheckedPromotions.size(),
                  bool(season.GetLeagueData().PlayerReward), Table(season.GetLeagueData()));
  const DailyLeagueManager& tournament = *DailyLeagueManager::Instance();
  text += fmt::format("tournament {} {} left, reward {},{}\n", tournament.LeagueDataObject().Active,
                      Seconds(tournament.GetLeagueTimeLeft()),
                      bool(tournament.LeagueDataObject().PlayerReward), Table(tournament.LeagueDataObject()));
  const DailyQuestManager& quests = *DailyQuestManager::Instance();
  text += fmt::format("quests drawn {} ago:", Seconds(now - quests.GetDailyQuestStartTime()));
  for (const CurrentQuest& quest : quests.GetDailyQuests()) text += " " + quest.quest.Id;
  const FishingGameManager& fishing = *FishingGameManager::Instance();
  text += fmt::format("\nmarket {} fish, period begun {} ago\n", fishing.GetFishMongerFishCount(),
                      Seconds(now - fishing.GetFishMongerLastStockUpdate()));
  text += fmt::format("review {}\n", ReviewManager::Instance()->OkToShowAskForReview());
  return text;
}

// A launch, by the clock that really runs: right after the last one ended, or some time later, or at a given
// time. On the device that the journey is about, the clock reads `device` (an offset from the true time, or a
// time of its own); on a device whose clock was always right it reads the true time, plus whatever a clock
// set ahead earlier in the journey granted.
struct Launch {
  std::string device;
  std::string script = "wait 1";
  TimeSpan later;
  std::string trueTime;
  // The launch whose clock, set ahead, still stands on the device that is always right.
  int aheadAsIn = -1;
  // The device restarted since the last launch.
  bool restarted = false;
};

struct Journey {
  std::string name;
  std::vector<Launch> launches;
  // Whether it also holds when the device restarts before every launch, so that only the device's clock tells
  // the time that passed in between.
  bool acrossRestarts = true;
};

// A device's boot, which tells the real time between two launches of the same boot.
struct Boot {
  std::string id;
  DateTime began;
};

TimeSpan Span(const std::string& offset) {
  const double number = std::stod(offset.substr(0, offset.size() - 1));
  switch (offset.back()) {
    case 's':
      return TimeSpan::FromSeconds(number);
    case 'm':
      return TimeSpan::FromMinutes(number);
    case 'h':
      return TimeSpan::FromHours(number);
    case 'd':
      return TimeSpan::FromDays(number);
    default:
      return TimeSpan::FromDays(365 * number);
  }
}

DateTime DeviceClock(const std::string& device, DateTime trueTime) {
  if (device.empty()) return trueTime;
  return device.front() == '+' || device.front() == '-' ? trueTime + Span(device) : At(device);
}

// A device's clock set back inside a launch passes no time: the device that was always right only notices the
// pause.
std::string AsOnAClockAlwaysRight(std::string script) {
  for (size_t at; (at = script.find("skip -")) != std::string::npos;)
    script.replace(at, script.find_first_of(";", at) - at, "skip 0");
  return script;
}

std::string Sit(Playtest::Options options, DateTime device, const std::string& script,
                const std::optional<Boot>& boot, DateTime trueTime) {
  options.utc = device.ToIso();
  if (boot) {
    options.boot = boot->id;
    options.uptime = (trueTime - boot->began).TotalSeconds();
  }
  const std::string report = options.dataDirectory + ".waits";
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Run("start; wait 1; " + script);
    Files::Write(report, Waits());
  });
  return Files::Read(report);
}

Playtest::Options CopyOf(const Playtest::Options& options) {
  Playtest::Options copy = options;
  copy.dataDirectory = Playtest::MakeTemporaryDirectory();
  std::filesystem::copy(options.dataDirectory, copy.dataDirectory, std::filesystem::copy_options::recursive);
  return copy;
}

class ClockJourneys : public testing::TestWithParam<std::tuple<Journey, bool>> {};

// Each launch of the journey ends with every wait where the same launch leaves it on a device whose clock was
// always right: on one boot of the device, where the boot clock tells the time between launches, and where
// the device restarts before every launch.
TEST_P(ClockJourneys, GiveAndTakeNothing) {
  const auto& [journeyTaken, onOneBoot] = GetParam();
  const Playtest::Options career = PrepareCareer();
  const Playtest::Options journey = CopyOf(career);
  const Playtest::Options alwaysRight = CopyOf(career);
  DateTime lastEnd = DeviceAtTheEnd(career);
  std::optional<Boot> boot;
  if (onOneBoot) boot = Boot{"the first boot", lastEnd - TimeSpan::FromHours(1)};
  std::vector<TimeSpan> ahead;
  for (const Launch& launch : journeyTaken.launches) {
    SCOPED_TRACE(fmt::format("launch {}: {}", ahead.size() + 1, launch.device));
    const DateTime trueTime = launch.trueTime.empty() ? lastEnd + launch.later : At(launch.trueTime);
    if (boot && launch.restarted) boot = Boot{boot->id + " and again", trueTime - TimeSpan::FromMinutes(1)};
    const DateTime device = DeviceClock(launch.device, trueTime);
    const int index = int(ahead.size());
    ahead.push_back(launch.aheadAsIn == index ? device - trueTime
                    : launch.aheadAsIn < 0    ? TimeSpan()
                                              : ahead.at(launch.aheadAsIn));
    const std::string expected =
        Sit(alwaysRight, trueTime + ahead.back(), AsOnAClockAlwaysRight(launch.script), boot, trueTime);
    EXPECT_EQ(Sit(journey, device, launch.script, boot, trueTime), expected);
    lastEnd = DeviceAtTheEnd(alwaysRight) - ahead.back();
  }
}

const std::vector<Journey> kJourneys = {
    {"ADayBackThenRight", {{.device = "-1d"}, {.later = Span("10m")}}},
    {"TenMinutesBackThenRight", {{.device = "-10m"}, {.later = Span("10m")}}},
    {"YearOneThenRight", {{.device = "0001-01-01T00:00:00Z"}, {.later = Span("10m")}}},
    {"In1970ThenRight", {{.device = "1970-01-01T00:00:00Z"}, {.later = Span("10m")}}},
    // A clock that stays wrong keeps time while the game is closed.
    {"ADayBackForAWhileThenRight",
     {{.device = "-1d"}, {.device = "-1d", .later = Span("1h")}, {.later = Span("5m")}}},
    {"ADayBackThenMostOfTheWayBack", {{.device = "-1d"}, {.device = "-2h"}, {.later = Span("3m")}}},
    {"BackTwiceThenRight", {{.device = "-10m"}, {.device = "-1d"}, {.later = Span("10m")}}},
    {"TheSameTripAgainAndAgain",
     {{.device = "-1d"}, {}, {.device = "-1d"}, {}, {.device = "-1d"}, {.later = Span("10m")}}},
    // What the clock ahead granted stays granted; once it is put right, time goes on from there, also while
    // the game is closed.
    {"AYearAheadThenRight",
     {{.device = "+1y", .aheadAsIn = 0}, {.aheadAsIn = 0}, {.later = Span("2h"), .aheadAsIn = 0}}},
    {"SkipsForwardAndBackInsideALaunch",
     {{.script = "wait 1; skip -600; wait 20; skip 90; wait 1; skip -86400; wait 5; skip 30; wait 1"},
      {.later = Span("20m")}}},
    // The three cases of a player whose clock went wrong.
    {"TheChestsTrip", {{.device = "2027-01-10T10:18:00Z"}, {.device = "2027-01-10T10:28:05Z"}}},
    {"TheEnergysTrip", {{.device = "2027-01-10T09:32:30Z"}, {.trueTime = "2027-01-10T10:32:35Z"}}},
    {"TheSeasonsTrip", {{.device = "2027-01-09T10:31:00Z"}, {.trueTime = "2027-01-10T10:31:05Z"}}},
    {"TheLongSetBack", {{.device = "0001-01-01T00:00:00Z"}, {.trueTime = "2027-01-10T10:40:00Z"}}},
    {"ThePhoneThatStartsIn1970", {{.device = "1970-01-01T00:00:00Z"}, {.trueTime = "2027-01-10T10:40:00Z"}}},
    // Between two launches on one boot the time that passed is known; after a restart of the device, only its
    // clock tells, and these come out otherwise.
    {"PutRightStepByStep",
     {{.device = "-1d"},
      {.device = "-18h", .later = Span("10m")},
      {.device = "-12h", .later = Span("10m")},
      {.device = "-6h", .later = Span("10m")},
      {.later = Span("10m")}},
     false},
    {"TenDaysAheadThenRightThenSixDaysAway",
     {{.device = "+10d", .aheadAsIn = 0}, {.aheadAsIn = 0}, {.later = Span("6d"), .aheadAsIn = 0}},
     false},
    {"ADayBackAndLongAwayThenRight",
     {{.device = "-1d"}, {.device = "-1d", .later = Span("13h")}, {.later = Span("5m")}},
     false},
    // Each a little less than the allowance for a put right that lands near.
    {"SmallSetBacksWhileTheGameWasClosed",
     {{},
      {.device = "-59s", .later = Span("70s")},
      {.device = "-118s", .later = Span("70s")},
      {.device = "-177s", .later = Span("70s")},
      {.device = "-236s", .later = Span("70s")},
      {.later = Span("5m")}},
     false},
    {"SetBackWhileTheGameWasClosed",
     {{}, {.device = "-1h", .later = Span("2h")}, {.later = Span("10m")}},
     false},
    {"ADayBackThenTheDeviceRestartsThenRight",
     {{.device = "-1d"}, {.device = "-1d", .later = Span("1h"), .restarted = true}, {.later = Span("5m")}}},
};

std::vector<std::tuple<Journey, bool>> OnOneBootAndAcrossRestarts() {
  std::vector<std::tuple<Journey, bool>> cases;
  for (const Journey& journey : kJourneys) {
    cases.emplace_back(journey, true);
    if (journey.acrossRestarts) cases.emplace_back(journey, false);
  }
  return cases;
}

void PrintTo(const std::tuple<Journey, bool>& journey, std::ostream* out) {
  *out << std::get<0>(journey).name;
}

INSTANTIATE_TEST_SUITE_P(, ClockJourneys, testing::ValuesIn(OnOneBootAndAcrossRestarts()),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  (std::get<1>(info.param) ? "OnOneBoot" : "RestartingTheDevice");
                         });

// A trip to the end of the calendar is granted once, as one to the year 9000, where the game's clock then
// holds: every wait goes on from there, a second trip grants nothing, and a day later is a day later.
TEST(GameClock, ATripToTheEndOfTheCalendarGrantsOnceAndEveryWaitGoesOn) {
  const Playtest::Options options = PrepareCareer();
  const DateTime trueTime = DeviceAtTheEnd(options);
  const auto sitting = [&](DateTime device, const std::function<void()>& play) {
    Playtest::Options launch = options;
    launch.utc = device.ToIso();
    InOwnProcess([&] {
      StartGame(launch);
      Playtest::Wait(1);
      play();
    });
  };
  sitting(At("9999-12-31T23:59:50Z"), [] {
    EXPECT_TRUE(TimedChestManager::Instance()->CanChestBeClaimed(2));
    EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyIds::Energy), 30);
    EXPECT_EQ(LeagueManager::Instance()->GetLeagueData().UncheckedPromotions.size(), 1u);
    Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, -10, "test", "test");
  });
  for (const DateTime device : {trueTime, At("9999-10-31T23:59:00Z"), trueTime + TimeSpan::FromMinutes(5)}) {
    SCOPED_TRACE(device.ToIso());
    sitting(device, [&] {
      EXPECT_GE(TimeManager::TimeNow(), At("9000-01-01T00:00:00Z"));
      EXPECT_EQ(LeagueManager::Instance()->GetLeagueData().UncheckedPromotions.size(), 1u);
      const TimeSpan seasonLeft = LeagueManager::Instance()->GetLeagueTimeLeft();
      EXPECT_GT(seasonLeft, TimeSpan::FromHours(23.5));
      EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyIds::Energy), 20);
      EXPECT_LE(DailyQuestManager::Instance()->GetDailyQuestStartTime(), TimeManager::TimeNow());
    });
  }
  sitting(trueTime + TimeSpan::FromDays(1) + TimeSpan::FromMinutes(10), [] {
    EXPECT_EQ(LeagueManager::Instance()->GetLeagueData().UncheckedPromotions.size(), 2u);
    EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyIds::Energy), 30);
  });
}

// A phone that starts with its clock in 1970 gets the network's time while the game plays: every wait whose
// time has come by then ends at once, not a launch later.
TEST(GameClock, ADeviceClockPutRightDuringPlayEndsEveryWaitWhoseTimeHasCome) {
  const Playtest::Options options = PrepareCareer();
  const DateTime trueTime = DeviceAtTheEnd(options);
  Playtest::Options launch = options;
  launch.utc = "1970-01-01T00:00:30Z";
  InOwnProcess([&] {
    StartGame(launch);
    Playtest::Wait(5);
    const DateTime questsDrawn = DailyQuestManager::Instance()->GetDailyQuestStartTime();
    Clock::Simulate(trueTime + TimeSpan::FromDays(1));
    Playtest::Wait(2);
    EXPECT_GT(TimeManager::TimeNow(), trueTime + TimeSpan::FromDays(1));
    EXPECT_EQ(LeagueManager::Instance()->GetLeagueData().UncheckedPromotions.size(), 1u);
    EXPECT_GT(LeagueManager::Instance()->GetLeagueTimeLeft(), TimeSpan::FromHours(23));
    EXPECT_NE(DailyQuestManager::Instance()->GetDailyQuestStartTime(), questsDrawn);
    EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyIds::Energy), 30);
  });
}

// The market of a player whose clock was a year ahead for one launch buys again once the clock is put right.
TEST(GameClock, TheMarketThatAClockAheadFilledBuysAgainOnceItIsPutRight) {
  Playtest::Options options = PrepareCareer();
  options.utc = "2028-01-10T10:30:00Z";
  InOwnProcess([&] {
    StartGame(options);
    Bot().Play(1);
  });
  // It bought more than it could, as it may, and its period began in that year.
  const std::string ahead =
      Between(ReadSave(options, TimeManager::TESSEL_SAVE_FILE_NAME), "\"ClockTime\":\"", "\"");
  std::string fishing = ReadSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME);
  fishing =
      std::regex_replace(fishing, std::regex(R"("FishMongerFishCount":\d+)"), R"("FishMongerFishCount":51)");
  fishing = std::regex_replace(fishing, std::regex(R"("FishMongerLastStockUpdate":"[^"]*")"),
                               fmt::format(R"("FishMongerLastStockUpdate":"{}")", ahead));
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME, fishing);
  options.utc = "2027-01-10T10:40:00Z";
  InOwnProcess([&] {
    StartGame(options);
    Bot bot;
    bot.Play(5);
    EXPECT_GT(bot.Tally("bags sold"), 0);
    // Wherever the bot left off, in the world or in the menus, the period began no later than now.
    EXPECT_LE(FishingGameManager::Instance()->GetFishMongerLastStockUpdate(), TimeManager::TimeNow());
  });
  // The markets count the periods while the world is shown, and catch up on those that ended meanwhile when
  // it is shown again: the period now running began within a minute.
  options.scene = "FishingWorld";
  InOwnProcess([&] {
    Playtest::Launch(options);
    Playtest::Wait(1);
    EXPECT_LT(TimeManager::TimeNow() - FishingGameManager::Instance()->GetFishMongerLastStockUpdate(),
              TimeSpan::FromMinutes(1));
  });
}

}  // namespace
}  // namespace Pelorix
