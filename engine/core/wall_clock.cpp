/*
 * Converts moments to and from calendar text and keeps the running clock. A DateTime counts UTC
 * seconds, and its offset comes in only where a calendar is read or written. Parse relies on From
 * and ToString being each other's inverse: it builds the moment, writes it back and compares. The
 * clock is a start moment plus the seconds elapsed since, which PreciseNow adds up on each call.
 */
#include "engine/core/wall_clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// The two forms serve for their lengths alone; their digits mean nothing.
constexpr std::string_view kCalendarForm = "2026-06-01 12:00:00";
constexpr std::string_view kOffsetForm = "+09:00";
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;

std::string CalendarText(const DateTime::Calendar& c) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute,
                     c.second);
}

// The offset that the zone in TZ has at that local time. Where its clocks go back, the time shows twice and
// this is one of the two; where they go on, it shows never and this is one next to it.
int LocalOffset(const DateTime::Calendar& c) {
  std::tm parts{.tm_sec = c.second,
                .tm_min = c.minute,
                .tm_hour = c.hour,
                .tm_mday = c.day,
                .tm_mon = c.month - 1,
                .tm_year = c.year - 1900,
                .tm_isdst = -1};
  // Fills in tm_gmtoff. The -1 in tm_isdst leaves it to mktime to find out whether daylight saving
  // applies.
  mktime(&parts);
  return static_cast<int>(parts.tm_gmtoff);
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second, int offset) {
  std::tm parts{.tm_sec = second,
                .tm_min = minute,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - 1900};
  // timegm reads the parts as UTC, so the offset is taken off: 12:00 at +09:00 is 03:00 UTC.
  return {.seconds = timegm(&parts) - offset, .offset = offset};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string_view onCalendar = text.substr(0, kCalendarForm.size());
  const std::string_view offsetText = text.substr(onCalendar.size());
  if (onCalendar.size() != kCalendarForm.size() ||
      (!offsetText.empty() && offsetText.size() != kOffsetForm.size())) {
    return std::nullopt;
  }
  const auto number = [text](size_t at, size_t digits) {
    int value = 0;
    // Text that is not a number leaves 0 or a partial value here; the comparisons below turn it
    // down.
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return value;
  };
  const Calendar c{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  const auto at = [&c](int offset) {
    return From(c.year, c.month, c.day, c.hour, c.minute, c.second, offset);
  };

  // Only a well-formed, possible date is written back the same.
  std::string spaced(onCalendar);
  std::ranges::replace(spaced, 'T', ' ');
  // February 30 of 2026 comes back as March 2, so the texts differ.
  if (CalendarText(at(0).ToCalendar()) != spaced) return std::nullopt;
  if (offsetText.empty()) return at(LocalOffset(c));

  const int hours = number(onCalendar.size() + 1, 2);
  const int minutes = number(onCalendar.size() + 4, 2);
  const DateTime parsed =
      at((offsetText.front() == '-' ? -1 : 1) * (hours * kSecondsPerHour + minutes * kSecondsPerMinute));
  // Writing back also refuses +09:60, which returns as +10:00, and -00:00, which returns as
  // +00:00. An offset of +24:00 would return unchanged, hence the separate limit on hours.
  return hours < 24 && parsed.ToString() == spaced.append(offsetText) ? std::optional(parsed) : std::nullopt;
}

DateTime::Calendar DateTime::ToCalendar() const {
  // Shifted by the offset, the moment's UTC calendar is the one in its zone.
  const std::time_t time = seconds + offset;
  std::tm parts{};
  gmtime_r(&time, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string DateTime::ToString() const {
  const int minutes = std::abs(offset) / kSecondsPerMinute;
  return fmt::format("{}{}{:02}:{:02}", CalendarText(ToCalendar()), offset < 0 ? '-' : '+', minutes / 60,
                     minutes % 60);
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Whole seconds are subtracted as integers first, so the small fractions are not rounded away
  // against a large count.
  return static_cast<double>(seconds - earlier.seconds) + (fraction - earlier.fraction);
}

DateTime DateTime::Later(int64_t more) const {
  DateTime later = *this;
  later.seconds += more;
  return later;
}

DateTime WallClock::Now() {
  DateTime now = PreciseNow();
  now.fraction = 0;
  return now;
}

DateTime WallClock::PreciseNow() {
  const WallClock& clock = Get();
  const double past = clock._start.fraction + clock._elapsed;
  // A start fraction of 0.75 and 0.5 elapsed make 1.25: one second later, with a fraction of 0.25.
  const double whole = std::floor(past);
  DateTime now = clock._start.Later(static_cast<int64_t>(whole));
  now.fraction = past - whole;
  return now;
}

void WallClock::Set(DateTime now) {
  Get()._start = now;
  // The new start already includes the time that has passed.
  Get()._elapsed = 0;
}

DateTime ReadSystemClock() {
  using namespace std::chrono;
  const system_clock::duration sinceEpoch = system_clock::now().time_since_epoch();
  // Rounds down even before 1970, where truncation would leave a negative fraction.
  const seconds whole = floor<seconds>(sinceEpoch);
  return InSystemZone({whole.count(), duration<double>(sinceEpoch - whole).count()});
}

DateTime InSystemZone(DateTime moment) {
  const std::time_t time = moment.seconds;
  std::tm local{};
  localtime_r(&time, &local);
  // Only the offset changes, so the result compares equal to the moment passed in.
  moment.offset = static_cast<int>(local.tm_gmtoff);
  return moment;
}
