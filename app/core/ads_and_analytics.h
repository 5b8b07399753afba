#pragma once

#include <string_view>

#include "engine/core/facility.h"

namespace Velquin::Core {

// All that the application frame asks of the layer above it. The launcher plugs that layer in.
class AdsAndAnalytics : public Facility<AdsAndAnalytics> {
 public:
  virtual void InitAds() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadAppOpenAd() = 0;
  virtual bool IsAppOpenAdAvailable() const = 0;
  // Does nothing while it is open.
  virtual void OpenAdTestPanel() = 0;
  virtual void OnReturn(double secondsAway) = 0;

  virtual void InitAnalytics() = 0;
  virtual void AddUserProperty(std::string_view key, std::string_view value) = 0;
  virtual void SendCustomEvent(std::string_view name) = 0;

 protected:
  ~AdsAndAnalytics() = default;
};

}  // namespace Velquin::Core
