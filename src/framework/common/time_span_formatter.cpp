#include "framework/common/time_span_formatter.h"

#include <fmt/core.h>

namespace Pelorix {

std::string TimeSpanFormatter::TimeSpanToCountdownText(TimeSpan span) {
  if (span.ticks <= 0) return "";
  std::string text;
  if (span.Days() > 0) text += fmt::format("{}d ", span.Days());
  if (span.Hours() > 0 || !text.empty()) text += fmt::format("{}h ", span.Hours());
  if (span.Minutes() > 0 || !text.empty()) text += fmt::format("{}m ", span.Minutes());
  return text + fmt::format("{}s", span.Seconds());
}

std::string TimeSpanFormatter::TimeSpanToAbstractCountdownText(TimeSpan span) {
  if (span.Days() > 0) return fmt::format("{}d", span.Days());
  if (span.Hours() > 0) return "< 1d";
  if (span.Minutes() > 0) return "< 1h";
  return span.Seconds() > 0 ? "< 1m" : "< 1s";
}

}  // namespace Pelorix
