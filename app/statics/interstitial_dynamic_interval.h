#pragma once

#include "app/statics/data_base.h"

namespace Velquin::Statics {

// How long to wait before the next interstitial, by the day and by how many that day has had.
// Day 1 is that of the first launch; the table's last day stands for every later one.
struct InterstitialDynamicInterval : Data {
  struct Schedule;

  // Seconds. `increaseCount` counts this one, from the next call on.
  static float GetInterval(int day, bool increaseCount);
  // In order, and never empty.
  static std::vector<InterstitialDynamicInterval> GetIntervalListByDay(int day);

  static int GetLastCount(int day);
  static void SetLastCount(int day, int count);
  // Does nothing in a release build.
  static void SetLastCountWithCheat(int day, int count);

  static void AddToContainer(const InterstitialDynamicInterval& row);

  void ListFields(auto&& field) {
    Data::ListFields(field);
    field("count", count);
    field("day", day);
    field("interval", interval);
    field("order", order);
  }
  void ParseJson() override { AddToContainer(*this); }

  // As they stand, these are the row that applies when the table has none.
  int count = 0;  // How many interstitials this row covers.
  int day = 1;
  int interval = 30;
  int order = 0;
};

struct InterstitialDynamicInterval::Schedule : Facility<Schedule> {
  Schedule() = default;

  std::map<int, std::vector<InterstitialDynamicInterval>> rowsByDay;
};

}  // namespace Velquin::Statics
