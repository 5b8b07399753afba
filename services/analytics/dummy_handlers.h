/*
 * Gives each family of events a handler that turns its arguments into readable log text and
 * contacts no service. The custom and notification handlers write through DebugLogger, so their
 * lines appear in development builds only, while the others use LogDummyEvent, which makes no such
 * check. No handler here has fields, so each line depends on its event alone.
 */
#pragma once

#include "services/analytics/ad_events.h"
#include "services/analytics/debug_logger.h"
#include "services/analytics/game_events.h"
#include "services/analytics/stage_events.h"

// Handlers that send nothing and only log, for a delegator's TryAddDummyHandler.
namespace Velquin::Core::AnalyticsV2::Handlers {

inline void LogDummyEvent(std::string_view operation, std::string_view arguments) {
  Log::Info("<color=ff8855>[Analytics]</color> {}\n{}", operation, arguments);
}

struct FunnelEventHandler_Dummy : IFunnelEventHandler {
  // The text goes in the middle, as in the id that the GameAnalytics handler sends: Tutorial,
  // "FirstOpen" and Start give "Tutorial:FirstOpen:Start".
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override {
    LogDummyEvent("SendFunnelEvent", fmt::format("{}:{}:{}", ToString(category), eventLog, ToString(action)));
  }
};

struct CustomEventHandler_Dummy : ICustomEventHandler {
  void SendCustomEvent(std::string_view eventName, const CustomEventParams& params) override {
    // An empty list leaves just its heading. Empty texts are shown here, though the Firebase
    // handler drops them.
    std::string line = fmt::format("eventName: {}\n  - String Params | ", eventName);
    for (const auto& [name, value] : params.strings) line += fmt::format("{}:  {},  ", name, value);
    line += "\n  - Long Params | ";
    for (const auto& [name, value] : params.longs) line += fmt::format("{}:  {}, ", name, value);
    line += "\n  - Double Params | ";
    for (const auto& [name, value] : params.doubles) line += fmt::format("{}:  {},  ", name, value);
    DebugLogger::Log("CustomEventHandler_Dummy", "SendCustomEvent", line + "\n");
  }
};

struct MobileNotificationEventHandler_Dummy : IMobileNotificationEventHandler {
  void Send(std::string_view action, std::string_view placement) override {
    DebugLogger::Log("MobileNotificationEventHandler_Dummy", "Send",
                     fmt::format("Action: {},  Placement: {}", action, placement));
  }
};

struct DesignEventHandler_Dummy : IDesignEventHandler {
  void SendEvent(std::string_view id, std::optional<float> value) override {
    // An absent value differs from zero: "a:b" against "a:b, 0".
    LogDummyEvent("SendEvent", value ? fmt::format("{}, {}", id, *value) : std::string(id));
  }
};

struct ResourceEventHandler_Dummy : IResourceEventHandler {
  void Send(ResourceFlow flow, const ResourceChange& change) override {
    LogDummyEvent(ToString(flow), fmt::format("{}, {}, {}, {}", change.currency, change.amount,
                                              change.placement, change.itemId));
  }
};

struct StageEventHandler_Dummy : IStageEventHandler {
  void Handle(ProgressionStatus status, const LevelName& level, std::optional<int> score) override {
    // What is absent shows as a default: a failed {.stageId = 7} reads "world 0, stage 7, , score
    // 0".
    LogDummyEvent(fmt::format("{}Stage", ToString(status)),
                  fmt::format("{} {}, {} {}, {}, score {}", level.worldType.value_or("world"),
                              level.worldId.value_or(0), level.stageType.value_or("stage"), level.stageId,
                              level.stateName.value_or(""), score.value_or(0)));
  }
};

// For any format. It also counts impressions, so it stands in for the attribution handler.
struct AdsEventHandler_Dummy : IAdsEventHandler {
  void Handle(const AdsEvent& event) override {
    LogDummyEvent(fmt::format("{} {}", ToString(event.format), ToString(event.kind)), event.placement);
    // Only a Show counts; the other kinds are just logged.
    if (event.kind == AdsEvent::Kind::Show) CountImpression(event.format);
  }
};

}  // namespace Velquin::Core::AnalyticsV2::Handlers
