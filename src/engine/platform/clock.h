#pragma once

#include "engine/core/date_time.h"

namespace Pelorix {

// The device's clocks and time zone, or simulated ones.
class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }
  // Since the program started, time spent suspended included.
  static double RealSeconds();
  static TimeSpan UtcOffsetAt(DateTime utc);

  // From now on time moves only through Advance, and the zone is UTC unless set. Calling it again sets the
  // wall clock and leaves RealSeconds alone.
  static void Simulate(DateTime utc);
  static bool IsSimulated();
  static void Advance(double seconds);
  static void SetUtcOffset(TimeSpan offset);
};

}  // namespace Pelorix
