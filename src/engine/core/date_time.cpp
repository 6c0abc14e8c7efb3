/*
 * Turns dates and times between text, calendar fields and one count of ticks, leaving the calendar
 * to the date library and zone offsets to Clock. Parse runs a Scanner over the text, checks the
 * fields it filled and only then makes ticks of them. The constructor that takes ticks clamps
 * them, so a sum or zone shift that passes either end of the range stops at that end.
 */
#include "engine/core/date_time.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/platform/clock.h"

namespace Pelorix {
namespace {

// The days from 0001-01-01 to 1970-01-01. The date library counts from 1970 and ticks from year 1,
// so this is added on the way in and taken off on the way out.
constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

date::year_month_day DayOf(const DateTime::Fields& fields) {
  return {date::year(fields.year), date::month(fields.month), date::day(fields.day)};
}

int64_t TicksOf(const DateTime::Fields& fields) {
  const int64_t days = date::sys_days(DayOf(fields)).time_since_epoch().count() + kDaysBefore1970;
  return (((days * 24 + fields.hour) * 60 + fields.minute) * 60 + fields.second) * TimeSpan::kTicksPerSecond;
}

// Takes the pieces of a date-time off the front of a text. Each call says whether its piece was there.
struct Scanner {
  bool Skip(std::string_view expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(expected.size());
    return true;
  }

  // Takes up to mostDigits digits; with none there, sets the number to 0 and fails. Shorter runs
  // pass, so "5/1/2030" reads like "05/01/2030".
  bool Number(int& number, size_t mostDigits) {
    const size_t digits = std::min({rest.find_first_not_of("0123456789"), rest.size(), mostDigits});
    number = static_cast<int>(ParseInteger(rest.substr(0, digits)).value_or(0));
    rest.remove_prefix(digits);
    return digits > 0;
  }

  bool Day(DateTime::Fields& f) {
    // A slash anywhere in the text means month first; otherwise the year leads.
    if (rest.find('/') != std::string_view::npos) {
      return Number(f.month, 2) && Skip("/") && Number(f.day, 2) && Skip("/") && Number(f.year, 4);
    }
    return Number(f.year, 4) && Skip("-") && Number(f.month, 2) && Skip("-") && Number(f.day, 2);
  }

  bool TimeOfDay(DateTime::Fields& f) {
    // Seconds may be left out, but a second colon demands them: "09:30" passes, "09:30:" fails.
    return Number(f.hour, 2) && Skip(":") && Number(f.minute, 2) && (!Skip(":") || Number(f.second, 2));
  }

  int64_t FractionTicks() {
    int64_t ticks = 0;
    int digit = 0;
    if (!Skip(".")) return 0;
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on the unit
    // is 0, so further digits are taken but add nothing.
    for (int64_t unit = TimeSpan::kTicksPerSecond / 10; Number(digit, 1); unit /= 10) ticks += digit * unit;
    return ticks;
  }

  std::optional<TimeSpan> Offset() {
    const int sign = Skip("+") ? 1 : (Skip("-") ? -1 : 0);
    int hours = 0;
    int minutes = 0;
    if (sign == 0 || !Number(hours, 2) || !Skip(":") || !Number(minutes, 2)) return std::nullopt;
    // The sign covers both parts: "-05:30" is -330 minutes.
    return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
  }

  std::string_view rest;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return {};
  // Clamped before rounding, because llround has no defined result for a value beyond int64_t.
  return {std::llround(std::clamp<double>(seconds * kTicksPerSecond, -double(kLastTick), double(kLastTick)))};
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<int64_t>(ticks, 0, kLastTick)), _kind(kind) {}

DateTime::DateTime(const Fields& fields, DateTimeKind kind) : DateTime(TicksOf(fields), kind) {}

DateTime DateTime::UnixEpoch() { return {kDaysBefore1970 * TimeSpan::kTicksPerDay, DateTimeKind::Utc}; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{Trim(text)};
  Fields fields;
  if (!scanner.Day(fields)) return std::nullopt;
  if ((scanner.Skip("T") || scanner.Skip(" ")) && !scanner.TimeOfDay(fields)) return std::nullopt;
  // Has to come before TicksOf, which needs a real date; ok() turns down 30 February.
  if (fields.year < 1 || !DayOf(fields).ok() || fields.hour > 23 || fields.minute > 59 ||
      fields.second > 59) {
    return std::nullopt;
  }

  const int64_t ticks = TicksOf(fields) + scanner.FractionTicks();
  if (scanner.rest.empty()) return DateTime(ticks, DateTimeKind::Unspecified);
  if (scanner.rest == "Z") return DateTime(ticks, DateTimeKind::Utc);
  const auto offset = scanner.Offset();
  if (!offset || !scanner.rest.empty()) return std::nullopt;
  // "09:30+02:00" becomes 07:30 UTC and then this machine's local time, so the offset in the text
  // is not kept.
  return DateTime(ticks - offset->ticks, DateTimeKind::Utc).ToLocal();
}

DateTime::Fields DateTime::ToFields() const {
  const TimeSpan span{_ticks};
  const date::year_month_day day{date::sys_days(date::days(span.Days() - kDaysBefore1970))};
  return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), span.Hours(), span.Minutes(),
          span.Seconds()};
}

DateTime DateTime::ToUtc() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset depends on the instant sought, so a first guess at it finds the right side of a clock change.
  const DateTime wallTime = WithKind(DateTimeKind::Utc);
  // Say the offset goes from +1 to +2 hours at 01:00 UTC. Wall time 01:30 read as UTC falls after
  // the change and gives +2, hence a guess of 23:30 the day before; the offset there is +1, so the
  // result is 00:30 UTC.
  return wallTime - Clock::UtcOffsetAt(wallTime - Clock::UtcOffsetAt(wallTime));
}

DateTime DateTime::ToLocal() const {
  if (_kind == DateTimeKind::Local) return *this;
  return WithKind(DateTimeKind::Local) + Clock::UtcOffsetAt(*this);
}

std::string DateTime::ToIso() const {
  const Fields f = ToFields();
  const std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", f.year, f.month, f.day,
                                       f.hour, f.minute, f.second, _ticks % TimeSpan::kTicksPerSecond);
  if (_kind != DateTimeKind::Local) return _kind == DateTimeKind::Utc ? text + "Z" : text;
  const TimeSpan offset = Clock::UtcOffsetAt(ToUtc());
  // Hours() and Minutes() are both negative for a negative offset, so the sign is written once
  // from the ticks. Taken from the hours it would be lost for -00:30.
  return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

// Leaves out the fraction and the kind, so Parse reads the result back as an unspecified time in
// whole seconds.
std::string DateTime::ToGeneral() const {
  const Fields f = ToFields();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", f.month, f.day, f.year, f.hour, f.minute,
                     f.second);
}

}  // namespace Pelorix
