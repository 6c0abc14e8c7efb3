#include "gamedata/time/game_clock.h"

#include <optional>

#include "gamedata/running_game.h"
#include "gamedata/time/time_manager.h"

// The game's clock followed step by step, without the game, and taken up from saves that it could not have
// written.
namespace Pelorix {
namespace {

DateTime At(const char* utc) { return DateTime::Parse(utc)->ToUtc(); }

const TimeSpan kSecond = TimeSpan::FromSeconds(1);
const TimeSpan kTenMinutes = TimeSpan::FromMinutes(10);

// Many set-backs in one run, then the device's clock put right: only the time that really passed counts,
// however many there were.
TEST(GameClock, ManySetBacksPutRightCountOnlyTheTimeThatPassed) {
  for (const int setBacks : {3, 8, 9, 20, 50}) {
    const DateTime start = At("2027-01-10T10:00:00Z");
    GameClock::State state = GameClock::Begin(start);
    DateTime device = start;
    for (int i = 0; i < setBacks; ++i) {
      device = device - kTenMinutes + kSecond;
      state = GameClock::Follow(state, device, kSecond);
    }
    const DateTime right = start + TimeSpan::FromSeconds(setBacks + 1);
    state = GameClock::Follow(state, right, kSecond);
    EXPECT_LE(state.time - right, TimeSpan::FromMinutes(1)) << setBacks << " set-backs";
    EXPECT_GE(state.time, right) << setBacks << " set-backs";
  }
}

// A device's clock far ahead, again and again, up to the end of the calendar: the game's clock follows it no
// further than the year 9000, grants that once, and holds there however often the trip is made.
TEST(GameClock, ATripFarAheadGrantsOnceHoweverOftenItIsMade) {
  const DateTime right = At("2027-01-10T10:00:00Z");
  const DateTime latest = At("9000-01-01T00:00:00Z");
  // Beyond the time that passed, within a minute, as a put right that lands near may be; however often the
  // trips are made.
  for (const std::optional<TimeSpan> passed : {std::optional<TimeSpan>(), std::optional(kSecond)}) {
    GameClock::State state = GameClock::Begin(right);
    TimeSpan passedInAll;
    const auto follow = [&](DateTime device) {
      state = GameClock::Follow(state, device, passed);
      passedInAll = passedInAll + passed.value_or(TimeSpan());
      EXPECT_GE(state.time, latest);
      EXPECT_LE(state.time - latest, passedInAll + TimeSpan::FromMinutes(1));
    };
    for (int round = 0; round < 5; ++round) {
      for (const char* farAhead : {"9999-06-01T00:00:00Z", "8999-12-31T23:59:00Z", "9999-12-31T23:59:59Z",
                                   "9999-10-31T23:59:00Z", "9500-01-01T00:00:00Z"}) {
        SCOPED_TRACE(farAhead);
        follow(At(farAhead));
        follow(right + TimeSpan::FromMinutes(1));
      }
    }
  }
  // A fresh start there begins no later either.
  EXPECT_EQ(GameClock::Begin(At("9999-12-31T23:59:59Z")).time, latest);
}

// A saved clock that the game could not have written begins again with the device's, as one from before the
// game kept a clock does; the waits then mend what lies in their future.
TEST(GameClock, ASavedClockThatMakesNoSenseBeginsAgainWithTheDevice) {
  constexpr const char* kNow = "2030-05-01T09:00:00Z";
  const struct {
    const char* name;
    const char* record;
  } kDamaged[] = {
      {"far ahead with no set-back",
       R"({"ClockTime":"8999-01-01T00:00:00Z","ClockDeviceTime":"2030-05-01T08:59:00Z"})"},
      {"behind the device",
       R"({"ClockTime":"2030-05-01T08:59:00Z","ClockDeviceTime":"8999-01-01T00:00:00Z"})"},
      {"at the end of the calendar",
       R"({"ClockTime":"9999-12-31T23:59:00Z","ClockDeviceTime":"2030-05-01T08:59:00Z",)"
       R"("ClockSetBacks":[{"Device":"9999-12-31T23:00:00Z","Clock":"9999-12-31T23:00:00Z"}]})"},
      {"ahead by a zone",
       R"({"ClockTime":"2030-05-01T08:59:00Z","ClockDeviceTime":"2030-05-01T08:59:00+14:00"})"},
      {"a set-back ahead of it",
       R"({"ClockTime":"2030-05-01T08:59:00Z","ClockDeviceTime":"2030-05-01T07:59:00Z",)"
       R"("ClockSetBacks":[{"Device":"2030-05-01T09:00:00Z","Clock":"8999-01-01T00:00:00Z"}]})"},
  };
  for (const auto& damaged : kDamaged) {
    Playtest::Options options = AfterTutorial();
    options.utc = kNow;
    WriteSave(options, TimeManager::TESSEL_SAVE_FILE_NAME, damaged.record);
    InOwnProcess([&] {
      StartGame(options);
      Playtest::Wait(1);
      const TimeSpan ahead = TimeManager::TimeNow() - At(kNow);
      EXPECT_GE(ahead, TimeSpan()) << damaged.name;
      EXPECT_LT(ahead, TimeSpan::FromMinutes(1)) << damaged.name;
    });
  }
}

}  // namespace
}  // namespace Pelorix
