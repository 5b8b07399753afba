#include "engine/core/wall_clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{.tm_sec = second,
                .tm_min = minute,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - 1900};
  return {timegm(&parts)};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (text.size() != std::string_view("2026-06-01 12:00:00").size()) return std::nullopt;
  const auto number = [text](size_t at, size_t digits) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return value;
  };
  const DateTime parsed =
      From(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));

  // Only a well-formed, possible date is written back the same.
  std::string spaced(text);
  std::ranges::replace(spaced, 'T', ' ');
  return parsed.ToString() == spaced ? std::optional(parsed) : std::nullopt;
}

DateTime::Calendar DateTime::ToCalendar() const {
  const std::time_t time = seconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string DateTime::ToString() const {
  const Calendar c = ToCalendar();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute,
                     c.second);
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(seconds - earlier.seconds) + (fraction - earlier.fraction);
}

DateTime WallClock::PreciseNow() {
  const WallClock& clock = Get();
  const double past = clock._start.fraction + clock._elapsed;
  const double whole = std::floor(past);
  return {clock._start.seconds + static_cast<int64_t>(whole), past - whole};
}

void WallClock::Set(DateTime now) {
  Get()._start = now;
  Get()._elapsed = 0;
}

DateTime ReadSystemClock() {
  using namespace std::chrono;
  const system_clock::duration sinceEpoch = system_clock::now().time_since_epoch();
  const seconds whole = floor<seconds>(sinceEpoch);
  return InSystemZone({whole.count(), duration<double>(sinceEpoch - whole).count()});
}

DateTime InSystemZone(DateTime moment) {
  const std::time_t time = moment.seconds;
  std::tm local{};
  localtime_r(&time, &local);
  return {moment.seconds + local.tm_gmtoff, moment.fraction};
}
