#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/facility.h"

// A loaded ad, good for one showing.
class AppOpenAd {
 public:
  struct Handlers {
    std::function<void()> presented;
    std::function<void()> impressionRecorded;
    std::function<void()> dismissed;
    std::function<void(std::string_view reason)> failedToPresent;
    std::function<void(std::string_view currency, int64_t millionths)> paid;
  };

  virtual ~AppOpenAd() = default;
  // A handler may drop the ad.
  virtual void Show(Handlers handlers) = 0;
};

class AppOpenAdService : public Facility<AppOpenAdService> {
 public:
  // With no ad, `error` says why.
  using Answer = std::function<void(std::unique_ptr<AppOpenAd> ad, std::string_view error)>;

  virtual void LoadPortrait(std::string_view unitId, Answer answer) = 0;

 protected:
  ~AppOpenAdService() = default;
};
