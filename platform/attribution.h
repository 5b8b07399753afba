#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/facility.h"

// The token and the secret are never logged or journalled.
struct AttributionSetup {
  std::string appToken;
  bool isSandbox = false;
  int logLevel = 0;
  // Its id, then its four values.
  std::optional<std::array<int64_t, 5>> secret;
};

struct AdRevenue {
  std::string_view source;
  double revenue = 0;
  std::string_view currency;
  std::string_view network;
  std::string_view unit;
  std::string_view placement;
};

// Tells which campaign brought a player, and what that player was worth.
class AttributionService : public Facility<AttributionService> {
 public:
  virtual void Start(const AttributionSetup& setup) = 0;
  virtual void TrackEvent(std::string_view eventToken) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

 protected:
  ~AttributionService() = default;
};
