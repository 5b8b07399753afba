/*
 * Starts the analytics layer once and holds what its events share: the settings, the user
 * properties and the flags for how far the start has got. Init loads the settings, starts the
 * delegators and game analytics, then sends the first-open event and sets the version dimension.
 * Events that go through LogEvent get the user properties added on the way. Preferences keeps what
 * must outlast a run: the version a player began with and the tokens already sent.
 */
#include "services/analytics/analytics_sender.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "platform/attribution.h"
#include "services/analytics/adjust_event_settings.h"
#include "services/analytics/debug_logger.h"

namespace Velquin::Core::AnalyticsV2 {
namespace {

constexpr std::string_view kFirstVersionKey = "C_V";

void StartGameAnalytics() {
  GameAnalyticsService& backend = GameAnalyticsService::Get();
  // The build goes in before Init, since the GameAnalytics SDK takes its configuration ahead of
  // initialization.
  backend.SetBuild(BuildSetting::Version());
  backend.Init();
  backend.SubscribeToImpressions();
}

// A player is new for as long as they run the version they began with.
void SetVersionDimension() {
  const std::string& version = BuildSetting::Version();
  // A missing key reads as the current version. A player who starts on 1.0 is NEW and gets 1.0
  // stored; after an update to 1.1 the stored text differs, so they are OLD and the key stays as
  // it was.
  const bool isNew = Preferences::GetText(kFirstVersionKey, version) == version;
  GameAnalyticsService::Get().SetCustomDimension01(isNew ? "NEW" : "OLD");
  if (isNew) Preferences::SetText(kFirstVersionKey, version);
}

size_t TypeOf(const EventParameter& property) { return property.value.index(); }

// Name and type together identify a property, so one key can hold a text and an integer side by
// side.
auto IsProperty(std::string_view key, size_t type) {
  return [key, type](const EventParameter& property) {
    return property.name == key && TypeOf(property) == type;
  };
}

}  // namespace

void AnalyticsV2Settings::Declare(Fields& f) {
  f("useLog", UseLog);
  f("useStageAutoFunnel", UseStageAutoFunnel);
  f("autoFunnelLastStage", AutoFunnelLastStage);
  f("stageSetting", StageSettings);
}

void AnalyticsV2Settings::StageNames::Declare(Fields& f) {
  f("prefix_world", Prefix_World);
  f("prefix_stage", Prefix_Stage);
  f("adjust_world", AdjustKey_World);
  f("adjust_stage", AdjustKey_Stage);
}

void AnalyticsSender::Init() {
  AnalyticsSender& s = Get();
  if (s._isInited) return;
  LoadSettings();
  for (auto* delegator : std::initializer_list<Delegator::IEventDelegator*>{
           &s._stage, &s._interstitial, &s._rewarded, &s._banner, &s._resource, &s._funnel, &s._custom,
           &s._design, &s._notification}) {
    delegator->Init();
  }
  StartGameAnalytics();
  SendFirstOpenEvent();
  SetVersionDimension();
  // Set last, so the steps above must not ask for a delegator through the accessors: that would
  // enter Init again.
  s._isInited = true;
}

void AnalyticsSender::LoadSettings() {
  constexpr std::string_view kTag = "<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color>";
  if (Get()._hasLoadedSettings) return Log::Info("{} already loaded.", kTag);
  const auto settings = Assets::Get().TryLoad<AnalyticsV2Settings>("Velquin/AnalyticsV2Settings");
  // The loaded flag stays false here, so the defaults remain in use and a later call tries again.
  if (!settings) return Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
  Get()._settings = *settings;
  Get()._hasLoadedSettings = true;
  Log::Info("{} 셋팅 파일 로드에 성공했습니다.", kTag);
}

void AnalyticsSender::AddUserProperty(std::string_view key, PropertyValue value) {
  std::vector<EventParameter>& properties = Get()._userProperties;
  const size_t type = value.index();
  if (const auto known = std::ranges::find_if(properties, IsProperty(key, type)); known != properties.end()) {
    known->value = std::move(value);
  } else {
    // A new property goes in after the last one of its type. With types 0, 0, 2 in the list, one
    // of type 1 lands at index 2, which keeps the list sorted as upper_bound needs it.
    properties.insert(std::ranges::upper_bound(properties, type, {}, TypeOf),
                      {std::string(key), std::move(value)});
  }
}

// Only the type of the second argument counts; its value is ignored.
void AnalyticsSender::RemoveUserProperty(std::string_view key, const PropertyValue& anyOfItsType) {
  std::erase_if(Get()._userProperties, IsProperty(key, anyOfItsType.index()));
}

void AnalyticsSender::TryAppendUserPropertiesToFBParam(std::vector<EventParameter>& parameters) {
  std::ranges::copy(Get()._userProperties, std::back_inserter(parameters));
}

void AnalyticsSender::LogEvent(std::string_view name, std::vector<EventParameter> parameters) {
  TryAppendUserPropertiesToFBParam(parameters);
  EventAnalyticsService::Get().LogEvent(name, parameters);
}

void AnalyticsSender::SendFirstOpenEvent() {
  const std::string token = AdjustEventSettings::Instance()
                                ->TryGetFirstOpenEventToken(AdjustEventSettings::EFirstOpenStyle::App)
                                .value_or("");
  if (token.empty() || IsSendedEvent(token)) return;
  // Marked before it is sent, so it is not sent twice. The token itself is the Preferences key, so
  // a different token in the settings would be sent again.
  SetSendedEvent(token);
  DebugLogger::Log("Sender", "SendFirstOpenEvent", fmt::format("token: {}", token));
  AttributionService::Get().TrackEvent(token);
}

bool AnalyticsSender::IsSendedEvent(std::string_view eventName) {
  return Preferences::GetInt(eventName) == 1;
}
void AnalyticsSender::SetSendedEvent(std::string_view eventName) { Preferences::SetInt(eventName, 1); }

void AnalyticsSender::OnApplicationPause(bool pauseStatus, std::string_view placement) {
  GameAnalyticsService::Get().SetTimerPaused(placement, pauseStatus);
}

}  // namespace Velquin::Core::AnalyticsV2
