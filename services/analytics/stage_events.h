#pragma once

#include <optional>
#include <string>

#include "platform/game_analytics.h"
#include "services/analytics/event_delegator.h"

namespace Velquin::Core::AnalyticsV2 {

// Names a level: {.stageId = 7}, or with as much more as the game has. A world type needs a world id.
struct LevelName {
  std::optional<std::string> worldType;
  std::optional<int> worldId;
  std::optional<std::string> stageType;
  int stageId = 0;
  std::optional<std::string> stateName;
};

namespace Handlers {

struct IStageEventHandler {
  virtual ~IStageEventHandler() = default;
  // Only a completion has a score.
  virtual void Handle(ProgressionStatus status, const LevelName& level, std::optional<int> score) = 0;
};

}  // namespace Handlers

namespace Delegator {

class StageEventDelegator : public EventDelegator<Handlers::IStageEventHandler> {
 public:
  void StartStage(const LevelName& level) const { Send(ProgressionStatus::Start, level, {}); }
  void CompleteStage(const LevelName& level, int score) const {
    Send(ProgressionStatus::Complete, level, score);
  }
  void FailStage(const LevelName& level) const { Send(ProgressionStatus::Fail, level, {}); }

 protected:
  void TryAddGameAnalyticsHandler() override;
  void TryAddFirebaseHandler() override;
  void TryAddAdjust() override;
  void TryAddFunnel() override;

 private:
  void Send(ProgressionStatus status, const LevelName& level, std::optional<int> score) const {
    Dispatch(&Handlers::IStageEventHandler::Handle, status, level, score);
  }
};

}  // namespace Delegator
}  // namespace Velquin::Core::AnalyticsV2
