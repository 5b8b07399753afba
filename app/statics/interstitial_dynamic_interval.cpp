/*
 * Tells how many seconds to wait before the next interstitial, from the table's rows for a day and
 * a count for that day in the preferences. Rows arrive one by one through ParseJson and are sorted
 * into Schedule, so the table has to be parsed before GetInterval is of use. GetInterval picks the
 * row that the count falls into and, if asked, stores the count raised by one.
 */
#include "app/statics/interstitial_dynamic_interval.h"

#include <algorithm>

#include "app/core/build_setting.h"
#include "engine/storage/preferences.h"
#include "foundation/util/color_tags.h"

namespace Velquin::Statics {
namespace {

using Row = InterstitialDynamicInterval;

std::string CountKey(int day) { return fmt::format("idi_li_{}", day); }

// Each row covers the next count interstitials. With counts 2 and 3, shown = 4 is not below 2,
// leaves 2, and that is below 3, so the second row applies. From 5 on, the last row does. The list
// must not be empty, because of back().
const Row& RowFor(const std::vector<Row>& rows, int64_t shown) {
  for (const Row& row : rows) {
    if (shown < row.count) return row;
    shown -= row.count;
  }
  return rows.back();
}

}  // namespace

float Row::GetInterval(int day, bool increaseCount) {
  const std::vector<Row> rows = GetIntervalListByDay(day);
  // Counted under the day as given, not the one whose rows are used. If the table ends at day 7,
  // day 9 takes the rows of day 7 but counts under idi_li_9.
  const int shown = GetLastCount(day);
  if (increaseCount) SetLastCount(day, shown + 1);
  const int seconds = RowFor(rows, shown).interval;
  Log::Info("{}", Util::ColorExtensions::Yellow(fmt::format(
                      "[IS_DynamicInterval] day: {},  index: {},  interval: {}", day, shown, seconds)));
  return static_cast<float>(seconds);
}

std::vector<Row> Row::GetIntervalListByDay(int day) {
  if (day <= 0) {
    Log::Error("[InterstitialDaynamicInterval.GetIntervalListByDay] day 는 0 이하일 수 없습니다. day: {}",
               day);
    day = 1;
  }
  const auto& rowsByDay = Schedule::Get().rowsByDay;
  // An empty table turns the day into -1, which finds nothing and so leads to the default row of
  // 30 seconds. A day left out between two others ends there too.
  day = std::min(day, rowsByDay.empty() ? -1 : rowsByDay.rbegin()->first);
  if (const auto found = rowsByDay.find(day); found != rowsByDay.end()) return found->second;
  Log::Error("[InterstitialDaynamicInterval.GetIntervalListByDay] not found list. day: {}", day);
  return {Row()};
}

int Row::GetLastCount(int day) { return Preferences::GetInt(CountKey(day)); }
void Row::SetLastCount(int day, int count) { Preferences::SetInt(CountKey(day), count); }

void Row::SetLastCountWithCheat(int day, int count) {
  if (BuildSetting::IS_DEV()) SetLastCount(day, count);
}

void Row::AddToContainer(const Row& row) {
  std::vector<Row>& rows = Schedule::Get().rowsByDay[row.day];
  // upper_bound puts a row behind those of equal order, so ties stay as they were added.
  rows.insert(std::ranges::upper_bound(rows, row.order, {}, &Row::order), row);
}

}  // namespace Velquin::Statics
