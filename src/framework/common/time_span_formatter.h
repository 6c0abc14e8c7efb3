#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace Pelorix {

class TimeSpanFormatter {
 public:
  // "1d 2h 3m 4s", from the largest unit that is not 0. Empty when no time is left.
  static std::string TimeSpanToCountdownText(TimeSpan span);
  // "3d", or "< 1d", "< 1h", "< 1m" and "< 1s".
  static std::string TimeSpanToAbstractCountdownText(TimeSpan span);
};

}  // namespace Pelorix
