/*
 * Declares what a game analytics backend must offer: progress, currency, ad and timing events, and
 * remote configs. Callers work through the abstract GameAnalyticsService, with the enums as the
 * vocabulary of its reports. Optional arguments mark what was not given, which is not the same as
 * zero.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "platform/mediation.h"

enum class ResourceFlow { Source, Sink };
NAME_ENUM(ResourceFlow, Source, Sink);

enum class ProgressionStatus { Start, Complete, Fail };
NAME_ENUM(ProgressionStatus, Start, Complete, Fail);

enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Loaded };
NAME_ENUM(AdAction, Clicked, Show, FailedShow, RewardReceived, Loaded);

enum class NoAdReason { Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
NAME_ENUM(NoAdReason, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache);

// The backend that knows what a game is: levels, currencies and ads. It has remote configs of its own.
class GameAnalyticsService : public Facility<GameAnalyticsService> {
 public:
  // Its two names are views, so their texts must outlive the report, and a backend that keeps them
  // has to copy.
  struct AdReport {
    AdAction action;
    AdFormat format;
    std::string_view sdkName;
    std::string_view placement;
    std::optional<NoAdReason> noAdReason;
    std::optional<int64_t> milliseconds;
  };

  virtual void SetBuild(std::string_view version) = 0;
  virtual void Init() = 0;
  virtual void SubscribeToImpressions() = 0;
  virtual void SetCustomDimension01(std::string_view value) = 0;

  virtual void SendDesign(std::string_view id, std::optional<float> value) = 0;
  virtual void SendResource(ResourceFlow flow, std::string_view currency, float amount,
                            std::string_view itemType, std::string_view itemId) = 0;
  virtual void SendProgression(ProgressionStatus status, std::span<const std::string> parts,
                               std::optional<int> score) = 0;
  virtual void SendAd(const AdReport& report) = 0;

  virtual void StartTimer(std::string_view key) = 0;
  virtual void SetTimerPaused(std::string_view key, bool isPaused) = 0;
  // Milliseconds that it ran.
  virtual int64_t StopTimer(std::string_view key) = 0;

  // One JSON object.
  virtual std::string RemoteConfigsContent() const = 0;
  virtual std::optional<std::string> RemoteConfigValue(std::string_view key) const = 0;
  // Carries no data: a listener reads the new values through the two methods above.
  Event<> remoteConfigsUpdated;

 protected:
  // Protected and not virtual, so outside code cannot delete a backend through this interface.
  ~GameAnalyticsService() = default;
};
