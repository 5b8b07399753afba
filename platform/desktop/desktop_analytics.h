/*
 * Stands in on the desktop for the analytics, attribution and social backends by writing their
 * calls to the journal. Each class implements one service interface and inherits DesktopService
 * privately, so callers reach only the interface while the class itself uses Record. The void
 * overrides written out here journal their arguments and keep nothing. Only the game analytics and
 * social classes hold state of their own: timers and remote configs in the first, an initialised
 * flag in the second.
 */
#pragma once

#include "platform/attribution.h"
#include "platform/desktop/desktop_service.h"
#include "platform/desktop/remote_values.h"
#include "platform/event_analytics.h"
#include "platform/game_analytics.h"
#include "platform/social.h"

// An event's name is the journal line's call.
class DesktopEventAnalytics final : public EventAnalyticsService, private DesktopService {
 public:
  DesktopEventAnalytics() : DesktopService("event_analytics") {}

  void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
};

// Its remote configs are the members of analytics_config.json in the data folder, if there is one.
class DesktopGameAnalytics final : public GameAnalyticsService, private DesktopService {
 public:
  DesktopGameAnalytics() : DesktopService("game_analytics") {}

  // The field only views `version`, which is enough because Record writes the line before it
  // returns.
  void SetBuild(std::string_view version) override { Record("set_build", {{"version", version}}); }
  void Init() override;
  void SubscribeToImpressions() override { Record("subscribe_to_impressions"); }
  void SetCustomDimension01(std::string_view value) override { Record("dimension01", {{"value", value}}); }

  void SendDesign(std::string_view id, std::optional<float> value) override;
  void SendResource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                    std::string_view itemId) override;
  void SendProgression(ProgressionStatus status, std::span<const std::string> parts,
                       std::optional<int> score) override;
  void SendAd(const AdReport& report) override;

  void StartTimer(std::string_view key) override;
  void SetTimerPaused(std::string_view key, bool isPaused) override;
  int64_t StopTimer(std::string_view key) override;

  // A copy, so the caller's text stays as it was when _configs changes.
  std::string RemoteConfigsContent() const override { return _configs.json; }
  std::optional<std::string> RemoteConfigValue(std::string_view key) const override;

 private:
  struct Timer {
    void SetRunning(bool isRunning);

    double seconds = 0;
    std::optional<double> runningSince;
  };

  // The transparent comparison lets a key given as a string_view be looked up without building a
  // std::string.
  std::map<std::string, Timer, std::less<>> _timers;
  RemoteValues _configs;
};

class DesktopAttribution final : public AttributionService, private DesktopService {
 public:
  DesktopAttribution() : DesktopService("attribution") {}

  void Start(const AttributionSetup& setup) override;
  void TrackEvent(std::string_view eventToken) override { Record("event", {{"event", eventToken}}); }
  void TrackAdRevenue(const AdRevenue& revenue) override;
};

class DesktopSocial final : public SocialService, private DesktopService {
 public:
  DesktopSocial() : DesktopService("social") {}

  void Init(const Action& done) override;
  bool IsInitialized() const override { return _isInitialized; }
  void ActivateApp() override { Record("activate_app"); }
  void SetAdvertiserTracking(bool isEnabled) override {
    // A bool has its own JournalField constructor, so the journal says true or false, not 1 or 0.
    Record("advertiser_tracking", {{"enabled", isEnabled}});
  }

 private:
  bool _isInitialized = false;
};
