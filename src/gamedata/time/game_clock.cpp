#include "gamedata/time/game_clock.h"

#include <algorithm>
#include <utility>

#include "engine/platform/clock.h"

namespace Pelorix {
namespace {

// No device's clock is followed past this date. The game's clock must leave room in the calendar for every
// wait begun at it to end, the longest a season of a month, for as long as anybody plays on from there: a
// trip to a later date counts as one to it, and is granted once like any other, and the clock holds there.
const DateTime kLatestFollowed({.year = 9000, .month = 1, .day = 1}, DateTimeKind::Utc);
// A saved clock this late could not have come from this one; it would soon leave no room.
const DateTime kLatestSound({.year = 9999, .month = 1, .day = 1}, DateTimeKind::Utc);

// Over a time that is known, the device's clock may fall behind it by this much, as clocks drift, before that
// counts as a set-back.
constexpr TimeSpan kDrift{TimeSpan::kTicksPerSecond};

std::optional<GameClock::State> current;
double realSecondsThen = 0;

DateTime Utc(DateTime time) { return time.WithKind(DateTimeKind::Utc); }

// The device's clock, as far as it is followed.
DateTime Followed(DateTime device) { return std::min(Utc(device), kLatestFollowed); }

// Where the device's clock would stand had it not been set back.
DateTime Unmoved(const GameClock::SetBack& back, DateTime time) { return back.device + (time - back.clock); }

// The time since the set-backs that this clock may count once the device's clock has been put right: since
// any of them the device's clock may have been wrong already, so it is the least that any of them allows.
// There must be one.
DateTime PutRightTime(const GameClock::State& state) {
  const GameClock::SetBack& first = state.setBacks.front();
  DateTime time = first.clock + (state.device - first.device);
  for (const GameClock::SetBack& back : state.setBacks)
    time = std::min(time, back.clock + (state.device - back.device));
  return time;
}

// Pops the set-backs that the device's clock has been put right from: of the time since then, only what this
// clock has not yet counted counts.
void PutRight(GameClock::State& state) {
  while (!state.setBacks.empty() &&
         state.device >= Unmoved(state.setBacks.back(), state.time) - GameClock::kNear) {
    state.time = std::max(state.time, PutRightTime(state));
    state.setBacks.pop_back();
  }
}

}  // namespace

// The first set-back says where the device's clock stood while it was still right, so that a put right counts
// the least from it: it stays, and those after it make way for the latest.
void GameClock::KeepTheFirstAndTheLatest(std::vector<SetBack>& setBacks) {
  if (setBacks.size() <= kMostSetBacks) return;
  setBacks.erase(setBacks.begin() + 1, setBacks.end() - (kMostSetBacks - 1));
}

bool GameClock::IsSound(const State& state) {
  if (state.time < state.device || state.time >= kLatestSound) return false;
  if (std::ranges::any_of(state.setBacks, [&](const SetBack& back) { return back.clock > state.time; }))
    return false;
  // Only a set-back puts this clock ahead of the device's by more than a put right leaves.
  return !state.setBacks.empty() || state.time - state.device <= kNear;
}

GameClock::State GameClock::Begin(DateTime device) {
  device = Followed(device);
  return {.time = device, .device = device};
}

GameClock::State GameClock::Follow(State state, DateTime device, std::optional<TimeSpan> passed) {
  if (passed) passed = std::max(*passed, TimeSpan());
  // Past the latest date followed, the device's clock counts as standing there, and then as running on with
  // the time that passes, as far as it is known.
  device = Utc(device);
  if (device > kLatestFollowed)
    device = std::max(kLatestFollowed, std::min(device, state.device + passed.value_or(TimeSpan())));
  const DateTime before = state.device;
  const TimeSpan moved = device - before;
  state.device = device;
  // Set back: it ran back, or, over a time that is known, made up clearly less of it than passed.
  if (moved < TimeSpan() || (passed && moved < *passed - kDrift)) {
    const TimeSpan counted = passed.value_or(TimeSpan());
    // Where the device's clock would stand now, had it been left alone. With no set-back before, that is with
    // this clock: a put right that landed near, but short, must not be counted again by the next.
    const DateTime unmoved = state.setBacks.empty() ? std::max(before, state.time) : before;
    state.setBacks.push_back({unmoved + counted, state.time + counted});
    GameClock::KeepTheFirstAndTheLatest(state.setBacks);
    state.time = state.time + counted;
    return state;
  }

  if (passed) {
    // The device's clock counts no faster than time passes: a jump ahead counts only where it passes this
    // clock.
    state.time = state.time + std::min(moved, *passed);
  } else if (state.setBacks.empty() || moved + moved < Unmoved(state.setBacks.back(), state.time) - before) {
    // Across a restart of the device its clock is all there is to go by. While it stands behind, a step that
    // makes up less than half of the way back is time that passed.
    state.time = state.time + moved;
  } else {
    // A step that makes up most of the way back was the clock being put right, if not all the way: the time
    // since the set-back counts only where it passes this clock.
    state.time = std::max(state.time, PutRightTime(state));
  }
  PutRight(state);
  state.time = std::max(state.time, device);
  return state;
}

std::optional<TimeSpan> GameClock::PassedSince(const State& state) {
  const TimeSpan now = Clock::SinceBoot();
  if (state.boot.empty() || state.boot != Clock::BootId() || state.sinceBoot < TimeSpan() ||
      now < state.sinceBoot)
    return std::nullopt;
  return now - state.sinceBoot;
}

DateTime GameClock::Now() {
  const DateTime device = Clock::UtcNow();
  const double realSeconds = Clock::RealSeconds();
  if (!current) {
    current = Begin(device);
  } else {
    current = Follow(std::move(*current), device, TimeSpan::FromSeconds(realSeconds - realSecondsThen));
  }
  realSecondsThen = realSeconds;
  current->boot = Clock::BootId();
  current->sinceBoot = Clock::SinceBoot();
  return current->time;
}

void GameClock::Resume(State saved) {
  const DateTime before = Now();
  saved.time = std::max(Utc(saved.time), Utc(saved.device));
  const std::optional<TimeSpan> passed = PassedSince(saved);
  State resumed = Follow(std::move(saved), Clock::UtcNow(), passed);
  // Whatever was read before the save was taken up is not taken back.
  resumed.time = std::max(resumed.time, before);
  resumed.boot = Clock::BootId();
  resumed.sinceBoot = Clock::SinceBoot();
  current = std::move(resumed);
}

GameClock::State GameClock::Current() {
  Now();
  return *current;
}

}  // namespace Pelorix
