/*
 * Words the question from a save failure and the moments passed in, keeping no state between
 * calls. Cause and remedy come first, a failed retry is added only if there was one, and what
 * quitting loses comes last. That loss is counted from the last save, given both as a clock time
 * and as an age.
 */
#include "engine/window/save_question.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/preferences.h"

namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

// In the player's zone: "03:14", or with seconds "03:14:05".
std::string ClockTime(DateTime moment, bool withSeconds) {
  const DateTime::Calendar calendar = InSystemZone(moment).ToCalendar();
  return withSeconds ? fmt::format("{:02}:{:02}:{:02}", calendar.hour, calendar.minute, calendar.second)
                     : fmt::format("{:02}:{:02}", calendar.hour, calendar.minute);
}

// "03:14, 2 minutes ago", with the date if it was not today.
std::string Since(DateTime moment, DateTime now) {
  const DateTime::Calendar then = InSystemZone(moment).ToCalendar();
  const DateTime::Calendar today = InSystemZone(now).ToCalendar();
  // Calendar days count here, not hours: a save at 23:59 already gets its date two minutes later,
  // at 00:01.
  const bool isToday = then.year == today.year && then.month == today.month && then.day == today.day;
  const std::string when = isToday ? ClockTime(moment, false)
                                   : fmt::format("{}-{:02}-{:02}{}{}", then.year, then.month, then.day,
                                                 kNoBreakSpace, ClockTime(moment, false));
  // If the clock was set back after the save, the negative age becomes 0 and reads "just now".
  const auto minutes = static_cast<int64_t>(std::max(0.0, now.SecondsSince(moment)) / 60);
  const auto ago = [&](int64_t count, const char* unit) {
    return fmt::format("{},{}{}{}{}{}{}ago", when, kNoBreakSpace, count, kNoBreakSpace, unit,
                       count == 1 ? "" : "s", kNoBreakSpace);
  };
  if (minutes < 1) return fmt::format("{},{}just{}now", when, kNoBreakSpace, kNoBreakSpace);
  if (minutes < 60) return ago(minutes, "minute");
  // Each unit is rounded down: 119 minutes give "1 hour", 1439 give "23 hours" and 1440 give "1
  // day".
  if (minutes < 60 * 24) return ago(minutes / 60, "hour");
  return ago(minutes / (60 * 24), "day");
}

}  // namespace

std::vector<std::string> SaveQuestion(const SaveFailure& failure, const std::optional<DateTime>& triedAt,
                                      DateTime now) {
  std::vector<std::string> paragraphs = {fmt::format("The game cannot be saved: {}.", failure.cause),
                                         failure.remedy};
  if (triedAt) {
    // The seconds tell apart two tries within the same minute.
    paragraphs.push_back(
        fmt::format("Tried again at{}{}, and it failed again.", kNoBreakSpace, ClockTime(*triedAt, true)));
  }
  paragraphs.push_back(fmt::format("Quitting without saving loses what was played since{}{}.", kNoBreakSpace,
                                   failure.savedAt ? Since(*failure.savedAt, now) : "the game started"));
  return paragraphs;
}
