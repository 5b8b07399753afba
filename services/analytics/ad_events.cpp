/*
 * Turns ad events into reports for three backends: the event backend, game analytics and
 * attribution. A delegator's Send passes one AdsEvent to the handlers that the TryAdd hooks added,
 * and each handler picks the kinds it has a use for and translates them into its backend's terms.
 * The handlers hold no state themselves. What lasts is a first-show flag per format in Preferences
 * and the impression counters in User; a Show event changes both, so the order of reading and
 * writing them inside a handler matters.
 */
#include "services/analytics/ad_events.h"

#include "app/core/user.h"
#include "engine/storage/preferences.h"
#include "platform/attribution.h"
#include "services/analytics/adjust_event_settings.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/debug_logger.h"

namespace Velquin::Core::AnalyticsV2 {
namespace {

using namespace Handlers;
using Kind = AdsEvent::Kind;

constexpr std::string_view kSdkName = "applovin";

struct FormatNames {
  std::string_view event;
  std::string_view isFirstKey;
};

// Any format other than interstitial and rewarded gets the banner names. The second name is the
// Preferences key of the format's first-show flag, so changing it makes every player count as
// first again.
FormatNames NamesOf(AdFormat format) {
  if (format == AdFormat::Interstitial) return {"ad_interstitial", "av2_ieh_if"};
  if (format == AdFormat::Rewarded) return {"ad_rewarded", "av2_reh_if"};
  return {"ad_banner", "av2_beh_if"};
}

// A missing flag reads as 1, so a format counts as first until the event backend's handler stores
// 0 on a Show.
bool IsFirst(AdFormat format) { return Preferences::GetInt(NamesOf(format).isFirstKey, 1) == 1; }

std::string Describe(const AdsEvent& event) {
  if (event.kind == Kind::Click) return fmt::format("adUnitId: {}", event.placement);
  if (event.kind == Kind::RevenuePaid) {
    const RevenuePaidInfo& info = event.revenue;
    return fmt::format("adUnitId: {},  revenue: {},  networkName: {},  adUnitId: {},  placement: {}",
                       event.placement, info.Revenue, info.NetworkName, info.AdUnitId, info.Placement);
  }
  // Clicks and revenue have returned by now, so from here on the placement field holds a placement
  // and not a unit id.
  if (const std::optional<ErrorInfo>& error = event.error) {
    return fmt::format("placement: {},  {}:{}:{}", event.placement, error->ErrorCode,
                       ToString(error->ErrorFromType), error->ErrorStr);
  }
  return fmt::format("placement: {},  isFirst: {}", event.placement,
                     IsFirst(event.format) ? "True" : "False");
}

void Trace(std::string_view backend, const AdsEvent& event) {
  DebugLogger::Log(fmt::format("{}EventHandler_{}", ToString(event.format), backend), ToString(event.kind),
                   Describe(event));
}

// Copies the borrowed views into strings that the parameters own. The ad type goes in only when
// given, between the format and the currency: a RevenuePaid event gets seven parameters, one for
// an invalid unit id eight.
std::vector<EventParameter> ImpressionParameters(const RevenuePaidInfo& info, std::string_view adType = {}) {
  std::vector<EventParameter> parameters{{"ad_platform", std::string(kSdkName)},
                                         {"ad_source", std::string(info.NetworkName)},
                                         {"ad_unit_name", std::string(info.AdUnitId)},
                                         {"ad_format", std::string(info.NetworkPlacement)}};
  if (!adType.empty()) parameters.push_back({"ad_type", std::string(adType)});
  parameters.insert(parameters.end(),
                    {{"currency", "USD"}, {"value", info.Revenue}, {"revenue", info.Revenue}});
  return parameters;
}

struct AdsEventHandler_Firebase : IAdsEventHandler {
  void Handle(const AdsEvent& event) override {
    Trace("Firebase", event);
    // Revenue goes out under an event name of its own and returns here, so it never touches the
    // first-show flag.
    if (event.kind == Kind::RevenuePaid)
      return AnalyticsSender::LogEvent("ad_impression", ImpressionParameters(event.revenue));
    std::vector<EventParameter> parameters{{"action", ActionOf(event)},
                                           {"placement", std::string(event.placement)}};
    // A failure carries its source and its code, both as text; any other event carries is_first as
    // a number instead.
    if (event.error) {
      parameters.push_back({"fail_platform", std::string(ToString(event.error->ErrorFromType))});
      parameters.push_back({"fail_code", std::to_string(event.error->ErrorCode)});
    } else {
      parameters.push_back({"is_first", IsFirst(event.format) ? 1 : 0});
    }
    const FormatNames names = NamesOf(event.format);
    AnalyticsSender::LogEvent(names.event, std::move(parameters));
    // Cleared after the parameters are built, so the first Show itself still sends is_first 1 and
    // the next one 0. Loads, prompts and clicks before it also send 1, since they leave the flag
    // alone.
    if (event.kind == Kind::Show) Preferences::SetInt(names.isFirstKey, 0);
  }

  // The dashboards know a shown interstitial as "complete" and a completed video as "click".
  static const char* ActionOf(const AdsEvent& event) {
    switch (event.kind) {
      case Kind::Load: return "load";
      case Kind::FailedToLoad: return "fail_load";
      case Kind::Loaded: return "loaded";
      case Kind::Prompt: return "prompt";
      case Kind::Start: return "start";
      case Kind::FailedToStart: return "fail_start";
      case Kind::Show: return event.format == AdFormat::Interstitial ? "complete" : "show";
      case Kind::FailedToShow: return "fail_show";
      case Kind::Complete: return event.format == AdFormat::Rewarded ? "click" : "complete";
      case Kind::FailedToComplete: return "fail_complete";
      case Kind::Click: return "click";
      // Only RevenuePaid would get here, and Handle has already returned for it.
      default: return "revenue_paid";
    }
  }
};

struct AdsEventHandler_GameAnalytics : IAdsEventHandler {
  void Handle(const AdsEvent& event) override {
    const std::optional<AdAction> action = ActionOf(event);
    // Kinds without a counterpart are dropped before the trace, so they leave no line from this
    // handler in the debug log either.
    if (!action) return;
    Trace("GameAnalytics", event);
    GameAnalyticsService& backend = GameAnalyticsService::Get();
    GameAnalyticsService::AdReport report{*action, event.format, kSdkName, event.placement};
    if (event.error) report.noAdReason = GameAnalyticHelper::GetAdError(*event.error);
    if (action == AdAction::Show && event.format == AdFormat::Rewarded) {
      backend.StartTimer(event.placement);
      report.milliseconds = backend.StopTimer(event.placement);
    }
    backend.SendAd(report);
  }

  // Load, Prompt, Start and RevenuePaid give no action for any format. Others depend on the
  // format: a click counts for banners and interstitials but not for a rewarded video, whose
  // Complete becomes RewardReceived.
  static std::optional<AdAction> ActionOf(const AdsEvent& event) {
    const auto only = [](bool holds, AdAction action) {
      return holds ? std::optional(action) : std::nullopt;
    };
    const bool isRewarded = event.format == AdFormat::Rewarded;
    switch (event.kind) {
      case Kind::Click: return only(!isRewarded, AdAction::Clicked);
      case Kind::Loaded: return AdAction::Loaded;
      case Kind::Show: return only(event.format != AdFormat::Banner, AdAction::Show);
      case Kind::Complete: return only(isRewarded, AdAction::RewardReceived);
      // These three become one action for every format, so a failed load is reported as a failed
      // show, with the reason from GetAdError beside it.
      case Kind::FailedToLoad:
      case Kind::FailedToStart:
      case Kind::FailedToShow: return AdAction::FailedShow;
      case Kind::FailedToComplete: return only(isRewarded, AdAction::FailedShow);
      default: return std::nullopt;
    }
  }
};

struct AdsEventHandler_Adjust : IAdsEventHandler {
  using Style = AdjustEventSettings::ESpecificValueStyle;

  void Handle(const AdsEvent& event) override {
    if (event.kind == Kind::RevenuePaid) {
      const RevenuePaidInfo& info = event.revenue;
      AttributionService::Get().TrackAdRevenue(
          {"applovin_max_sdk", info.Revenue, "USD", info.NetworkName, info.AdUnitId, info.Placement});
    }
    // Revenue events end here too, as their kind is not Show. Banners leave before the counting,
    // so this handler never adds them to the profile's totals.
    if (event.kind != Kind::Show || event.format == AdFormat::Banner) return;
    // Counting comes first because the tokens are looked up by the new totals. With 4 ads shown so
    // far, 2 of them rewarded, another rewarded video looks for the all-ads token of 5 and the
    // rewarded token of 3.
    CountImpression(event.format);
    Track(Style::AdImpression_All, User::AdImpressionCount());
    if (event.format == AdFormat::Rewarded) {
      Track(Style::AdImpression_RewardedVideo, User::RvImpressionCount());
    } else {
      Track(Style::AdImpression_Interstitial, User::IsImpressionCount());
    }
  }

  static void Track(Style style, int count) {
    const auto token = AdjustEventSettings::Instance()->TryGetSpecificEventToken(
        style, AdjustEventSettings::ESpecificActionStyle::Allways, count);
    // A count without an entry of its own sends nothing, and neither does an entry whose token is
    // empty.
    if (!token.value_or("").empty()) AttributionService::Get().TrackEvent(*token);
  }
};

}  // namespace

NoAdReason GameAnalyticHelper::GetAdError(const ErrorInfo& error) {
  using enum NoAdReason;
  constexpr std::pair<int, NoAdReason> kReasons[] = {
      {508, InternalError},    {510, InternalError},    {509, NoFill},          {520, Offline},
      {524, UnableToPrecache}, {526, UnableToPrecache}, {1022, InvalidRequest}, {1023, InvalidRequest},
      {1036, InvalidRequest},  {1037, InvalidRequest}};
  // Source and code must both match: 509 from MaxSdk gives NoFill, while 509 from an Unknown
  // source gives Unknown, as does a code that is not in the table.
  for (const auto& [code, reason] : kReasons) {
    if (error.ErrorFromType == EErrorFromType::MaxSdk && error.ErrorCode == code) return reason;
  }
  return Unknown;
}

// Goes straight to the service, because AnalyticsSender::LogEvent would append the user
// properties. Any format but rewarded is labelled interstitial.
void FirebaseHelper::SendInvalidUnitIdEvent(AdFormat format, const RevenuePaidInfo& info) {
  EventAnalyticsService::Get().LogEvent(
      "ad_impression_invalid",
      ImpressionParameters(info, format == AdFormat::Rewarded ? "reward_video" : "interstitial"));
}

// The total takes in every format, a banner included, while only rewarded and interstitial have a
// counter of their own. One save at the end covers both changes.
void Handlers::CountImpression(AdFormat format) {
  User::SetAdImpressionCount(User::AdImpressionCount() + 1);
  if (format == AdFormat::Rewarded) User::SetRvImpressionCount(User::RvImpressionCount() + 1);
  if (format == AdFormat::Interstitial) User::SetIsImpressionCount(User::IsImpressionCount() + 1);
  User::Save();
}

void Delegator::AdsEventDelegator::TryAddGameAnalyticsHandler() { Add<AdsEventHandler_GameAnalytics>(); }
void Delegator::AdsEventDelegator::TryAddFirebaseHandler() { Add<AdsEventHandler_Firebase>(); }
void Delegator::AdsEventDelegator::TryAddAdjust() { Add<AdsEventHandler_Adjust>(); }

}  // namespace Velquin::Core::AnalyticsV2
