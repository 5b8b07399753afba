#pragma once

#include <string_view>

#include "engine/core/facility.h"

// Collects what goes wrong on players' devices.
class CrashReportService : public Facility<CrashReportService> {
 public:
  virtual void AddLine(std::string_view line) = 0;

 protected:
  ~CrashReportService() = default;
};
