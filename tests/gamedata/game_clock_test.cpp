#include "gamedata/time/game_clock.h"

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

// A device's clock at the end of the calendar, again and again: the game's clock holds there and grants it
// once; only from the calendar's last weeks, where no season could end, does it come back.
TEST(GameClock, ATripFarAheadGrantsOnceHoweverOftenItIsMade) {
  const DateTime right = At("2027-01-10T10:00:00Z");
  const DateTime farAhead = At("9999-06-01T00:00:00Z");
  GameClock::State state = GameClock::Begin(right);
  for (int trip = 0; trip < 3; ++trip) {
    state = GameClock::Follow(state, farAhead, std::nullopt);
    EXPECT_LT(state.time - farAhead, TimeSpan::FromMinutes(trip + 1)) << "trip " << trip;
    state = GameClock::Follow(state, right + TimeSpan::FromMinutes(trip), std::nullopt);
    EXPECT_GE(state.time, farAhead) << "trip " << trip;
  }
  state = GameClock::Follow(state, At("9999-12-31T00:00:00Z"), std::nullopt);
  state = GameClock::Follow(state, right, std::nullopt);
  EXPECT_EQ(state.time, right);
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
