#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace Pelorix {

// The one clock that every wait of the game reads. While the device's clock only moves forward it is the
// device's clock. When the device's clock is set back it does not run back: it holds, and goes on with the
// time that really passes. When the device's clock is put right again, only the time beyond what this clock
// has already counted is counted. All times are UTC.
class GameClock {
 public:
  // Where the device's clock was, and this clock, just before the device's clock was set back.
  struct SetBack {
    DateTime device;
    DateTime clock;
  };

  struct State {
    // This clock when it was last read, and the device's clock then.
    DateTime time;
    DateTime device;
    // The latest last; a put right undoes them in turn.
    std::vector<SetBack> setBacks;
    // The device's boot then, and the time since it (Clock::BootId, Clock::SinceBoot): on the same boot they
    // tell the time that really passed since, across a restart too. An empty boot where it is unknown.
    std::string boot;
    TimeSpan sinceBoot;
  };

  // A put right that lands this close below where the device's clock would stand still counts as one.
  static constexpr TimeSpan kNear{60 * TimeSpan::kTicksPerSecond};
  static constexpr size_t kMostSetBacks = 8;

  // Keeps no more than kMostSetBacks: the first, and the latest.
  static void KeepTheFirstAndTheLatest(std::vector<SetBack>& setBacks);
  // Whether a saved state could have come from this clock: it never stands behind the device's clock, no
  // set-back lies ahead of it, and without one it stands with the device's.
  static bool IsSound(const State& state);

  // A state that begins with the device's clock.
  static State Begin(DateTime device);
  // Where the clock goes when the device's clock reads `device`: `passed` is the time that really passed
  // since the state was taken, when it is known (within one run, or on the same boot of the device), and none
  // across a restart of the device. The boot is left as it was.
  static State Follow(State state, DateTime device, std::optional<TimeSpan> passed);

  // Now, by the game.
  static DateTime Now();
  // The time that really passed since a state was taken, when the boot clock tells it.
  static std::optional<TimeSpan> PassedSince(const State& state);
  // Takes up a saved state, as it stood when the game last ran, and counts on from there.
  static void Resume(State saved);
  // The state as it stands now, to be saved.
  static State Current();
};

}  // namespace Pelorix
