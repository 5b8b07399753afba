/*
 * Turns the start, completion or failure of a stage into reports by up to four handlers: a
 * GameAnalytics progression, a Firebase event, an Adjust token and a tutorial funnel. Init of the
 * delegator adds them, and each gets the same status and level but applies its own filter, so one
 * event may reach some services and not others. Only the Firebase handler keeps state: it
 * remembers the last start, to time the end that matches it.
 */
#include "services/analytics/stage_events.h"

#include <array>

#include "engine/core/wall_clock.h"
#include "platform/attribution.h"
#include "platform/social.h"
#include "services/analytics/adjust_event_settings.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/debug_logger.h"

namespace Velquin::Core::AnalyticsV2 {
namespace {

using Handlers::IStageEventHandler;
using enum ProgressionStatus;

// The world, the stage and the state, with ids of at least so many digits. What the level lacks is empty.
std::array<std::string, 3> TextsOf(const LevelName& level, int digits) {
  const auto& settings = AnalyticsSender::Settings().StageSettings;
  const auto text = [digits](const std::string& prefix, int id) {
    // Pads with zeros and never cuts: with three digits and the prefix "Stage", 7 gives
    // "Stage_007" and 1234 gives "Stage_1234".
    return fmt::format("{}_{:0{}}", prefix, id, digits);
  };
  // The id alone decides whether there is a world text, so a world type without an id is ignored.
  return {level.worldId ? text(level.worldType.value_or(settings.Prefix_World), *level.worldId) : "",
          text(level.stageType.value_or(settings.Prefix_Stage), level.stageId), level.stateName.value_or("")};
}

struct StageEventHandler_GameAnalytics : IStageEventHandler {
  void Handle(ProgressionStatus status, const LevelName& level, std::optional<int> score) override {
    const auto texts = TextsOf(level, 1);
    // Cuts off an absent world or state; the stage in the middle is always there. {.stageId = 7}
    // leaves one part, and a world id besides leaves two. The span points into texts, which must
    // live until the send is done.
    const std::span parts(texts.begin() + (level.worldId ? 0 : 1), texts.end() - (level.stateName ? 0 : 1));
    GameAnalyticsService::Get().SendProgression(status, parts, score);
  }
};

class StageEventHandler_Firebase : public IStageEventHandler {
 public:
  void Handle(ProgressionStatus status, const LevelName& level, std::optional<int>) override {
    constexpr std::array kNames{"world_id", "stage_id", "stage_state"};
    const auto texts = TextsOf(level, 3);
    // Recorded before the check below, so a stage begun while the social service is not ready can
    // still be timed at its end.
    if (status == Start) {
      _startTime = WallClock::Now();
      _lastStarted = texts;
    }
    if (!SocialService::Get().IsInitialized()) return;

    std::vector<EventParameter> parameters;
    if (status != Start)
      parameters = {{"success", status == Complete ? 1 : 0}, {"fail", status == Fail ? 1 : 0}};
    for (size_t i = 0; i < texts.size(); ++i) {
      if (!texts[i].empty()) parameters.push_back({kNames[i], texts[i]});
    }
    // Only the stage started last is timed: starting 7 and ending 8 sends no time. Before any
    // start the remembered texts are empty and match nothing, since a stage text holds at least
    // its id.
    if (status != Start && texts == _lastStarted) {
      parameters.push_back({"timespent", static_cast<double>(WallClock::Now().seconds - _startTime.seconds)});
    }
    AnalyticsSender::LogEvent(status == Start ? "level_start" : "level_end", std::move(parameters));
  }

 private:
  DateTime _startTime;
  std::array<std::string, 3> _lastStarted;
};

struct StageEventHandler_Adjust : IStageEventHandler {
  void Handle(ProgressionStatus status, const LevelName& level, std::optional<int>) override {
    using Moment = AdjustEventSettings::ESpecificActionStyle;
    const auto& settings = AnalyticsSender::Settings().StageSettings;
    // A type that the level leaves out passes; one that it names must equal the key in the
    // settings.
    if (status == Fail || (level.worldType && level.worldType != settings.AdjustKey_World) ||
        (level.stageType && level.stageType != settings.AdjustKey_Stage)) {
      return;
    }
    // Failures have returned above, so what is not a start is a completion. The lookup takes the
    // stage id and not the world id.
    const auto token = AdjustEventSettings::Instance()->TryGetSpecificEventToken(
        AdjustEventSettings::ESpecificValueStyle::Level, status == Start ? Moment::Start : Moment::End,
        level.stageId);
    // A missing token and an empty one both mean nothing to send. Past this line the token can be
    // dereferenced.
    if (token.value_or("").empty()) return;
    DebugLogger::Log("StageEventHandler_Adjust", status == Start ? "SendStartEvent" : "SendCompleteEvent",
                     fmt::format("valueStyle: Level,  stageId: {}", level.stageId));
    AttributionService::Get().TrackEvent(*token);
  }
};

struct StageEventHandler_Funnel : IStageEventHandler {
  void Handle(ProgressionStatus status, const LevelName& level, std::optional<int>) override {
    // The last stage is included: with a limit of 10, stage 10 is sent and stage 11 is not.
    if (status == Fail || level.stageId > AnalyticsSender::Settings().AutoFunnelLastStage) return;
    // Without a world id the level counts as world 1, so starting {.stageId = 1} is the first
    // open, but starting stage 1 of world 2 is not.
    const bool isVeryFirst = status == Start && level.stageId == 1 && level.worldId.value_or(1) == 1;
    Handlers::FunnelEventHandler_GameAnalytics().SendFunnelEvent(
        EFunnelCategory::Tutorial, status == Start ? EFunnelAction::Start : EFunnelAction::End,
        isVeryFirst ? "FirstOpen" : EventLogOf(level));
  }

  // World 2, stage 7 and the state "boss" give "World002_Level007_boss". The default words are
  // fixed here and do not come from the settings.
  static std::string EventLogOf(const LevelName& level) {
    std::string log =
        level.worldId ? fmt::format("{}{:03}_", level.worldType.value_or("World"), *level.worldId) : "";
    log += fmt::format("{}{:03}", level.stageType.value_or("Level"), level.stageId);
    return level.stateName ? fmt::format("{}_{}", log, *level.stateName) : log;
  }
};

}  // namespace

namespace Delegator {

void StageEventDelegator::TryAddGameAnalyticsHandler() { Add<StageEventHandler_GameAnalytics>(); }
void StageEventDelegator::TryAddFirebaseHandler() { Add<StageEventHandler_Firebase>(); }
void StageEventDelegator::TryAddAdjust() { Add<StageEventHandler_Adjust>(); }

void StageEventDelegator::TryAddFunnel() {
  // Read while Init runs, so a later change counts only after Release and another Init.
  if (AnalyticsSender::Settings().UseStageAutoFunnel) Add<StageEventHandler_Funnel>();
}

}  // namespace Delegator
}  // namespace Velquin::Core::AnalyticsV2
