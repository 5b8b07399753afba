#pragma once

#include "engine/core/facility.h"
#include "platform/event_analytics.h"
#include "services/analytics/ad_events.h"
#include "services/analytics/game_events.h"
#include "services/analytics/stage_events.h"

class Fields;

namespace Velquin::Core::AnalyticsV2 {

// The asset Velquin/AnalyticsV2Settings.
struct AnalyticsV2Settings {
  struct StageNames {
    void Declare(Fields& f);

    std::string Prefix_World = "world";
    std::string Prefix_Stage = "stage";
    // Levels of other types have no attribution tokens.
    std::string AdjustKey_World = "world";
    std::string AdjustKey_Stage = "stage";
  };

  void Declare(Fields& f);

  bool UseLog = true;
  // Whether the first few stages are also reported as funnel steps.
  bool UseStageAutoFunnel = true;
  int AutoFunnelLastStage = 5;
  StageNames StageSettings;
};

// The way in to the analytics: one delegator a family of events. Asking for one starts the layer.
class AnalyticsSender : public Facility<AnalyticsSender> {
 public:
  AnalyticsSender() = default;

  // Only the first call counts.
  static void Init();
  static bool IsInited() { return Get()._isInited; }

  static const Delegator::StageEventDelegator& StageEvent() { return Started()._stage; }
  static const Delegator::AdsEventDelegator& AdsInterstitialEvent() { return Started()._interstitial; }
  static const Delegator::AdsEventDelegator& AdsRewardedVideoEvent() { return Started()._rewarded; }
  static const Delegator::AdsEventDelegator& AdsBannerEvent() { return Started()._banner; }
  static const Delegator::ResourceEventDelegator& ResourceEvent() { return Started()._resource; }
  static const Delegator::FunnelEventDelegator& FunnelEvent() { return Started()._funnel; }
  static const Delegator::CustomEventDelegator& CustomEvent() { return Started()._custom; }
  static const Delegator::DesignEventDelegator& DesignEvent() { return Started()._design; }
  static const Delegator::MobileNotificationEventDelegate& MobileNotificationEvent() {
    return Started()._notification;
  }

  // The defaults, until the asset is loaded and when it is missing.
  static const AnalyticsV2Settings& Settings() { return Get()._settings; }
  static void LoadSettings();

  // User properties go with every event of the event backend. Each type has keys of its own.
  using PropertyValue = decltype(EventParameter::value);
  static void AddUserProperty(std::string_view key, PropertyValue value);
  static void RemoveUserProperty(std::string_view key, const PropertyValue& anyOfItsType);
  // Texts, then integers, then doubles, each in the order they were first added.
  static void TryAppendUserPropertiesToFBParam(std::vector<EventParameter>& parameters);
  // To the event backend, with the user properties.
  static void LogEvent(std::string_view name, std::vector<EventParameter> parameters);

  // Once for each installation and token.
  static void SendFirstOpenEvent();
  static bool IsSendedEvent(std::string_view eventName);
  static void SetSendedEvent(std::string_view eventName);
  static void OnApplicationPause(bool pauseStatus, std::string_view placement);

 private:
  static const AnalyticsSender& Started() {
    Init();
    return Get();
  }

  Delegator::StageEventDelegator _stage;
  Delegator::InterstitialEventDelegator _interstitial;
  Delegator::RewardedEventDelegator _rewarded;
  Delegator::BannerEventDelegator _banner;
  Delegator::ResourceEventDelegator _resource;
  Delegator::FunnelEventDelegator _funnel;
  Delegator::CustomEventDelegator _custom;
  Delegator::DesignEventDelegator _design;
  Delegator::MobileNotificationEventDelegate _notification;

  AnalyticsV2Settings _settings;
  std::vector<EventParameter> _userProperties;
  bool _hasLoadedSettings = false;
  bool _isInited = false;
};

}  // namespace Velquin::Core::AnalyticsV2
