#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pelorix {

// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  // Held to about 10,000 years either way.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
  double TotalHours() const { return double(ticks) / kTicksPerHour; }
  double TotalDays() const { return double(ticks) / kTicksPerDay; }

  // The parts of "days.hh:mm:ss", each cut towards zero.
  int Days() const { return int(ticks / kTicksPerDay); }
  int Hours() const { return int(ticks / kTicksPerHour % 24); }
  int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return int(ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;

  int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time of day in ticks since 0001-01-01, held to the years 1 to 9999. Comparing and subtracting
// look at the ticks alone, so bring both sides to one kind first. The present comes from Clock.
class DateTime {
 public:
  struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  // The earliest date-time.
  DateTime() = default;
  DateTime(int64_t ticks, DateTimeKind kind);
  DateTime(const Fields& fields, DateTimeKind kind);

  // 1970-01-01 UTC.
  static DateTime UnixEpoch();
  // Reads ISO 8601 and the general form. "Z" gives a UTC time, an offset a local one, no zone an unspecified
  // one.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  Fields ToFields() const;
  // Midnight of the same day.
  DateTime Date() const { return {_ticks - _ticks % TimeSpan::kTicksPerDay, _kind}; }
  DateTime WithKind(DateTimeKind kind) const { return {_ticks, kind}; }
  // An unspecified time counts as local here...
  DateTime ToUtc() const;
  // ...and as UTC here.
  DateTime ToLocal() const;

  // "2030-05-01T09:30:00.0000000", then "Z" for UTC or the offset for a local time.
  std::string ToIso() const;
  // The general form: "05/01/2030 09:30:00".
  std::string ToGeneral() const;

  DateTime operator+(TimeSpan span) const { return {_ticks + span.ticks, _kind}; }
  DateTime operator-(TimeSpan span) const { return {_ticks - span.ticks, _kind}; }
  TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Pelorix
