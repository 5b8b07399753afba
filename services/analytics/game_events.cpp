/*
 * Carries the calls of five event families to GameAnalytics, to Firebase or to both. A call on a
 * delegator goes to Dispatch, which visits the added handlers in order, and each handler reshapes
 * the arguments for its service. The TryAdd overrides choose those handlers when Init runs them,
 * so an event sent before Init reaches none. The handlers keep no state between events.
 */
#include "services/analytics/game_events.h"

#include <fmt/format.h>

#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/debug_logger.h"

namespace Velquin::Core::AnalyticsV2 {
namespace {

using namespace Handlers;

// Flattens the three typed lists into one, strings first, then longs, then doubles. It calls the
// service itself and not AnalyticsSender::LogEvent, so the user properties are appended here.
struct CustomEventHandler_Firebase : ICustomEventHandler {
  void SendCustomEvent(std::string_view eventName, const CustomEventParams& params) override {
    Trace("Begin");
    std::vector<EventParameter> parameters;
    Trace("TryAppend String Param");
    for (const auto& [name, value] : params.strings) {
      // An empty text is dropped, whereas a zero among the numbers below still goes out.
      if (!value.empty()) parameters.push_back({name, value});
    }
    Trace("TryAppend Long Param");
    for (const auto& [name, value] : params.longs) parameters.push_back({name, value});
    Trace("TryAppend Double Param");
    for (const auto& [name, value] : params.doubles) parameters.push_back({name, value});
    Trace("TryAppendUserPropertiesToFBParam");
    // Has to run before LogEvent, or the event would leave without the user properties.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(parameters);
    Trace("LogEvent");
    EventAnalyticsService::Get().LogEvent(eventName, parameters);
    Trace("End");
  }

  // With a line for each step, the last one in a development log tells how far a send got.
  static void Trace(std::string_view step) {
    DebugLogger::Log("CustomEventHandler_Firebase", "SendCustomEvent", step);
  }
};

struct DesignEventHandler_GameAnalytics : IDesignEventHandler {
  void SendEvent(std::string_view id, std::optional<float> value) override {
    GameAnalyticsService::Get().SendDesign(id, value);
  }
};

struct ResourceEventHandler_GameAnalytics : IResourceEventHandler {
  void Send(ResourceFlow flow, const ResourceChange& change) override {
    // A float holds whole numbers exactly up to 16777216; a larger amount may be rounded.
    GameAnalyticsService::Get().SendResource(flow, change.currency, static_cast<float>(change.amount),
                                             change.placement, change.itemId);
  }
};

struct ResourceEventHandler_Firebase : IResourceEventHandler {
  void Send(ResourceFlow flow, const ResourceChange& change) override {
    // Whatever is not a Sink counts as earned. The views are copied into strings, so the
    // parameters own their texts. The amount stays a whole number here.
    AnalyticsSender::LogEvent(flow == ResourceFlow::Sink ? "spend_virtual_currency" : "earn_virtual_currency",
                              {{"virtual_currency_name", std::string(change.currency)},
                               {"value", change.amount},
                               {"placement", std::string(change.placement)},
                               {"item_name", std::string(change.itemId)}});
  }
};

struct MobileNotificationEventHandler_Firebase : IMobileNotificationEventHandler {
  void Send(std::string_view action, std::string_view placement) override {
    DebugLogger::Log("MobileNotificationEventHandler_Firebase", "Send",
                     fmt::format("action: {},  placement: {}", action, placement));
    AnalyticsSender::LogEvent("notification",
                              {{"action", std::string(action)}, {"placement", std::string(placement)}});
  }
};

}  // namespace

// Sends the three parts as one design id without a value. Besides Dispatch, the stage funnel
// handler calls this directly, on a handler of its own.
void FunnelEventHandler_GameAnalytics::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                       std::string_view eventLog) {
  GameAnalyticsService::Get().SendDesign(
      fmt::format("{}:{}:{}", ToString(category), eventLog, ToString(action)), std::nullopt);
}

namespace Delegator {

void FunnelEventDelegator::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                           std::string_view eventLog) const {
  Dispatch(&IFunnelEventHandler::SendFunnelEvent, category, action, eventLog);
}

void FunnelEventDelegator::TryAddGameAnalyticsHandler() { Add<FunnelEventHandler_GameAnalytics>(); }

void CustomEventDelegator::Send(std::string_view eventName, const CustomEventParams& params) const {
  Dispatch(&ICustomEventHandler::SendCustomEvent, eventName, params);
}

void CustomEventDelegator::TryAddFirebaseHandler() { Add<CustomEventHandler_Firebase>(); }

void DesignEventDelegator::SendEvent(std::initializer_list<std::string_view> parts,
                                     std::optional<float> value) const {
  // The parts are joined once, before the handlers are visited, so {"shop", "open"} reaches each
  // as "shop:open". The joined text is a temporary that lives until Dispatch returns; a handler
  // that keeps the id must copy it.
  Dispatch(&IDesignEventHandler::SendEvent, fmt::format("{}", fmt::join(parts, ":")), value);
}

void DesignEventDelegator::TryAddGameAnalyticsHandler() { Add<DesignEventHandler_GameAnalytics>(); }

// Source and Sink differ only in the flow they pass; the amount goes on with the sign that the
// caller gave it.
void ResourceEventDelegator::Source(const ResourceChange& change) const {
  Dispatch(&IResourceEventHandler::Send, ResourceFlow::Source, change);
}

void ResourceEventDelegator::Sink(const ResourceChange& change) const {
  Dispatch(&IResourceEventHandler::Send, ResourceFlow::Sink, change);
}

// Both hooks are overridden, so one change is reported to both services, to GameAnalytics first,
// because Init calls that hook first.
void ResourceEventDelegator::TryAddGameAnalyticsHandler() { Add<ResourceEventHandler_GameAnalytics>(); }
void ResourceEventDelegator::TryAddFirebaseHandler() { Add<ResourceEventHandler_Firebase>(); }

void MobileNotificationEventDelegate::Send(std::string_view action, std::string_view placement) const {
  Dispatch(&IMobileNotificationEventHandler::Send, action, placement);
}

void MobileNotificationEventDelegate::TryAddFirebaseHandler() {
  Add<MobileNotificationEventHandler_Firebase>();
}

}  // namespace Delegator
}  // namespace Velquin::Core::AnalyticsV2

// The price is gold spent, so an upgrade goes out as a sink, with its type as the item.
void AnalyticsHelper::SendUpgradeEvent(EUpgradeType type, int price) {
  Core::AnalyticsV2::AnalyticsSender::ResourceEvent().Sink(
      {CURRENCY_GOLD, price, PLACEMENT_INGAME, ToString(type)});
}
