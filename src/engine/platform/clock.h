#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace Pelorix {

// The device's clocks and time zone, or simulated ones.
class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }
  // Since the program started, time spent suspended included.
  static double RealSeconds();
  // Which start of the device this is, and the time since it, suspension included: between two readings on
  // the same boot it is the time that really passed, whatever the wall clock did. Empty when it is unknown.
  static const std::string& BootId();
  static TimeSpan SinceBoot();
  static TimeSpan UtcOffsetAt(DateTime utc);

  // From now on time moves only through Advance, and the zone is UTC unless set. Calling it again sets the
  // wall clock and leaves RealSeconds alone.
  static void Simulate(DateTime utc);
  static bool IsSimulated();
  static void Advance(double seconds);
  static void SetUtcOffset(TimeSpan offset);
  // The simulated device's boot, and how long ago it began; an empty id, as by default, for one whose boot
  // clock is unknown.
  static void SimulateBoot(std::string id, TimeSpan sinceBoot);
};

}  // namespace Pelorix
