#include "engine/platform/clock.h"

#include <ctime>
#include <optional>

namespace Pelorix {
namespace {

std::optional<DateTime> simulatedUtc;
double simulatedRealSeconds = 0;
std::optional<TimeSpan> fixedUtcOffset;

TimeSpan ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return {time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / 100};
}

// The boot clock, unlike the monotonic one, runs on while the device sleeps.
const TimeSpan kProgramStart = ReadClock(CLOCK_BOOTTIME);

}  // namespace

DateTime Clock::UtcNow() {
  return simulatedUtc ? *simulatedUtc : DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME);
}

double Clock::RealSeconds() {
  return simulatedUtc ? simulatedRealSeconds : (ReadClock(CLOCK_BOOTTIME) - kProgramStart).TotalSeconds();
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
  if (fixedUtcOffset) return *fixedUtcOffset;
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(double(local.tm_gmtoff)) : TimeSpan{};
}

void Clock::Simulate(DateTime utc) {
  simulatedUtc = utc.WithKind(DateTimeKind::Utc);
  if (!fixedUtcOffset) fixedUtcOffset = TimeSpan{};
}

bool Clock::IsSimulated() { return simulatedUtc.has_value(); }

void Clock::Advance(double seconds) {
  if (!simulatedUtc) return;
  simulatedRealSeconds += seconds;
  simulatedUtc = *simulatedUtc + TimeSpan::FromSeconds(seconds);
}

void Clock::SetUtcOffset(TimeSpan offset) { fixedUtcOffset = offset; }

}  // namespace Pelorix
