#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/facility.h"

namespace Velquin::Core {

// The token and the secret are never logged or journalled.
struct AttributionSetup {
  std::string appToken;
  bool isSandbox = false;
  int logLevel = 0;
  // Its id, then its four values.
  std::optional<std::array<int64_t, 5>> secret;
};

// All that the application frame asks of the layer above it. As it stands it is a build with neither ads nor
// analytics; the launcher plugs in a subclass.
class AdsAndAnalytics : public Facility<AdsAndAnalytics> {
 public:
  virtual ~AdsAndAnalytics() = default;

  virtual void StartAttribution(const AttributionSetup&) {}

  virtual bool IsSocialInitialized() const { return false; }
  virtual void InitSocial(const Action& /*done*/) {}
  virtual void ReportAppActivation() {}
  virtual void SetAdvertiserTracking(bool /*isEnabled*/) {}

  virtual void InitAds() {}
  virtual bool IsInterstitialReady() const { return false; }
  virtual void LoadAppOpenAd() {}
  virtual bool IsAppOpenAdAvailable() const { return false; }
  // Does nothing while it is open.
  virtual void OpenAdTestPanel() {}

  virtual void InitAnalytics() {}
  virtual void AddUserProperty(std::string_view /*key*/, std::string_view /*value*/) {}
  virtual void SendCustomEvent(std::string_view /*name*/) {}

  // The game-analytics backend's remote configs: all as one JSON object, and one by one.
  virtual std::string RemoteConfigsContent() const { return {}; }
  virtual std::optional<std::string> RemoteConfigValue(std::string_view /*key*/) const { return {}; }
  Event<> remoteConfigsUpdated;
};

}  // namespace Velquin::Core
