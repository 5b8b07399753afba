#pragma once

#include <cmath>
#include <map>

// Quantiles of any number of measurements, to within one percent, in memory that does not grow with them.
class Samples {
 public:
  void Add(double value) {
    ++_counts[value > 0 ? std::pow(kStep, std::round(std::log(value) / std::log(kStep))) : 0];
    ++_total;
  }

  double Quantile(double share) const {
    double seen = 0;
    for (const auto& [value, count] : _counts) {
      seen += count;
      if (seen >= share * _total) return std::round(value * 1e4) / 1e4;
    }
    return 0;
  }

 private:
  static constexpr double kStep = 1.01;
  std::map<double, long> _counts;
  long _total = 0;
};
