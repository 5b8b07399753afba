#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/facility.h"

// A moment on the player's calendar, as seconds since 1970-01-01 00:00:00 there. It knows no time zone.
struct DateTime {
  static constexpr int64_t kSecondsPerDay = 86400;

  struct Calendar {
    int year, month, day, hour, minute, second;
  };

  int64_t seconds = 0;
  // The part of a second past `seconds`, from 0 up to 1. Only WallClock::PreciseNow gives one: the
  // calendar and the text, and with them the saves, keep whole seconds.
  double fraction = 0;

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // "2026-06-01 12:00:00" in every locale; a "T" may stand for the space. Nothing for an impossible date.
  static std::optional<DateTime> Parse(std::string_view text);

  Calendar ToCalendar() const;
  std::string ToString() const;
  // From `earlier` to this, fractions included.
  double SecondsSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;
};

// The device's date and time. The window sets it every frame; without one it advances with real time.
class WallClock : public Facility<WallClock> {
 public:
  explicit WallClock(DateTime now) : _start(now) {}

  // In whole seconds, as the calendar and the saves keep time.
  static DateTime Now() { return {PreciseNow().seconds}; }
  // To the fraction of a second, for measuring short spans.
  static DateTime PreciseNow();
  static void Set(DateTime now);

  void Advance(double seconds) { _elapsed += seconds; }

 private:
  DateTime _start;
  double _elapsed = 0;
};

// The machine's own local time, to the fraction of a second. Only the launcher reads it.
DateTime ReadSystemClock();
// A moment, given as UTC, as the machine's clock in its zone (TZ) shows it.
DateTime InSystemZone(DateTime moment);
