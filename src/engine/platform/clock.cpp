/*
 * Answers time queries either from the system clocks or from file-local simulated values. Whether
 * simulatedUtc holds a value decides the source for the wall clock, elapsed seconds and boot
 * readings; once set, it is never cleared here. The zone offset has its own switch, so it can be
 * fixed while the clocks stay real.
 */
#include "engine/platform/clock.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

namespace Pelorix {
namespace {

std::optional<DateTime> simulatedUtc;
double simulatedRealSeconds = 0;
std::optional<TimeSpan> fixedUtcOffset;
std::string simulatedBootId;
// The simulated boot clock when the simulated real time was 0.
TimeSpan simulatedBootStart;

TimeSpan ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // A tick is 100 ns, so a finer remainder is dropped: 250 ns gives 2 ticks.
  return {time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / 100};
}

// The boot clock, unlike the monotonic one, runs on while the device sleeps.
const TimeSpan kProgramStart = ReadClock(CLOCK_BOOTTIME);

// The kernel's name for this boot, a UUID; empty where it has none.
std::string ReadBootId() {
  std::FILE* file = std::fopen("/proc/sys/kernel/random/boot_id", "re");
  if (!file) return "";
  char text[64] = {};
  const size_t got = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  std::string id(text, got);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

}  // namespace

DateTime Clock::UtcNow() {
  return simulatedUtc ? *simulatedUtc : DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME);
}

double Clock::RealSeconds() {
  return simulatedUtc ? simulatedRealSeconds : (ReadClock(CLOCK_BOOTTIME) - kProgramStart).TotalSeconds();
}

const std::string& Clock::BootId() {
  // Read once, at the first call, and kept for the life of the process.
  static const std::string device = ReadBootId();
  return simulatedUtc ? simulatedBootId : device;
}

TimeSpan Clock::SinceBoot() {
  return simulatedUtc ? simulatedBootStart + TimeSpan::FromSeconds(simulatedRealSeconds)
                      : ReadClock(CLOCK_BOOTTIME);
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
  if (fixedUtcOffset) return *fixedUtcOffset;
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  // tm_gmtoff counts seconds east of UTC at that instant, daylight saving included; a time that
  // cannot be converted gets offset zero.
  return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(double(local.tm_gmtoff)) : TimeSpan{};
}

void Clock::Simulate(DateTime utc) {
  simulatedUtc = utc.WithKind(DateTimeKind::Utc);
  // An offset set earlier is kept.
  if (!fixedUtcOffset) fixedUtcOffset = TimeSpan{};
}

bool Clock::IsSimulated() { return simulatedUtc.has_value(); }

void Clock::Advance(double seconds) {
  if (!simulatedUtc) return;
  simulatedRealSeconds += seconds;
  simulatedUtc = *simulatedUtc + TimeSpan::FromSeconds(seconds);
}

void Clock::SetUtcOffset(TimeSpan offset) { fixedUtcOffset = offset; }

void Clock::SimulateBoot(std::string id, TimeSpan sinceBoot) {
  simulatedBootId = std::move(id);
  // Stored less the seconds already simulated, so that SinceBoot can add them back: 100 s given at
  // 30 s stores 70 s, and after Advance(5) SinceBoot gives 70 + 35 = 105 s.
  simulatedBootStart = sinceBoot - TimeSpan::FromSeconds(simulatedRealSeconds);
}

}  // namespace Pelorix
