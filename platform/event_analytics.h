#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/facility.h"

struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

// The backend that takes events by name, with typed parameters.
class EventAnalyticsService : public Facility<EventAnalyticsService> {
 public:
  virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;

 protected:
  ~EventAnalyticsService() = default;
};
