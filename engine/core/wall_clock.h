#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/facility.h"

// A moment, as seconds since 1970-01-01 00:00:00 UTC, and the offset of the zone where it was read. Spans and
// comparisons go by the moment alone; the calendar is the one in that zone.
struct DateTime {
  static constexpr int64_t kSecondsPerDay = 86400;

  struct Calendar {
    int year, month, day, hour, minute, second;
  };

  int64_t seconds = 0;
  // The part of a second past `seconds`, from 0 up to 1. Only WallClock::PreciseNow gives one: the
  // calendar and the text, and with them the saves, keep whole seconds.
  double fraction = 0;
  // Seconds east of UTC, in whole minutes.
  int offset = 0;

  // The moment whose calendar, `offset` seconds east of UTC, reads so.
  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       int offset = 0);
  // "2026-06-01 12:00:00+09:00" in every locale; a "T" may stand for the space. Without the offset it is the
  // local time of the zone in TZ, as saves from before offsets have it. Nothing for an impossible date.
  static std::optional<DateTime> Parse(std::string_view text);

  Calendar ToCalendar() const;
  // With the offset, as Parse reads it.
  std::string ToString() const;
  // From `earlier` to this, fractions included.
  double SecondsSince(DateTime earlier) const;
  // So many seconds on, in the same zone.
  DateTime Later(int64_t more) const;

  auto operator<=>(const DateTime& other) const {
    return std::pair(seconds, fraction) <=> std::pair(other.seconds, other.fraction);
  }
  bool operator==(const DateTime& other) const {
    return seconds == other.seconds && fraction == other.fraction;
  }
};

// The device's date and time. The window sets it every frame; without one it advances with real time.
class WallClock : public Facility<WallClock> {
 public:
  explicit WallClock(DateTime now) : _start(now) {}

  // In whole seconds, as the calendar and the saves keep time.
  static DateTime Now();
  // To the fraction of a second, for measuring short spans.
  static DateTime PreciseNow();
  static void Set(DateTime now);

  void Advance(double seconds) { _elapsed += seconds; }

 private:
  DateTime _start;
  double _elapsed = 0;
};

// The machine's own time, to the fraction of a second, with the offset of its zone (TZ). Only the launcher
// reads it.
DateTime ReadSystemClock();
// That moment with the offset that the machine's zone has at it.
DateTime InSystemZone(DateTime moment);
