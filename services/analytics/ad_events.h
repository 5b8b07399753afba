/*
 * Describes what happens to an ad as a single AdsEvent value and hands it to the attached
 * handlers. A delegator is bound to one ad format; its named methods all lead to Send, which
 * builds the event and dispatches it to Handle. The texts in an event are views that it does not
 * own, so they have to stay alive through the call, and a handler that keeps one must copy it.
 */
#pragma once

#include <string_view>

#include "platform/game_analytics.h"
#include "services/analytics/event_delegator.h"

namespace Velquin::Core::AnalyticsV2 {

enum class EErrorFromType { Unknown, MaxSdk };
NAME_ENUM(EErrorFromType, Unknown, MaxSdk);

// The code has a meaning only together with its source: GetAdError recognises codes from MaxSdk
// alone.
struct ErrorInfo {
  EErrorFromType ErrorFromType = EErrorFromType::Unknown;
  int ErrorCode = 0;
  std::string_view ErrorStr;
};

struct RevenuePaidInfo {
  std::string_view NetworkName;
  std::string_view AdUnitId;
  std::string_view Placement;
  std::string_view NetworkPlacement;
  // In US dollars: the handlers pass it on unconverted, labelled USD.
  double Revenue = 0;
};

// One thing that happened to an ad.
struct AdsEvent {
  // clang-format off
  enum class Kind {
    Load, FailedToLoad, Loaded, Prompt, Start, FailedToStart, Show, FailedToShow, Complete, FailedToComplete,
    Click, RevenuePaid
  };
  // clang-format on

  AdFormat format;
  Kind kind;
  std::string_view placement;  // The ad unit's id, for a click or a revenue.
  // Set by the FailedTo methods and empty for the others; handlers use it to tell a failure from
  // the rest.
  std::optional<ErrorInfo> error;
  // Filled only for RevenuePaid. Elsewhere its texts are empty and its revenue is 0, so check the
  // kind before reading it.
  RevenuePaidInfo revenue;
};
// Repeats the enumerators of Kind by hand, so a kind added there belongs here as well.
NAME_ENUM(AdsEvent::Kind, Load, FailedToLoad, Loaded, Prompt, Start, FailedToStart, Show, FailedToShow,
          Complete, FailedToComplete, Click, RevenuePaid);

namespace Handlers {

// One backend's side of the events. It is handed every kind and has to ignore those it has no use
// for.
struct IAdsEventHandler {
  virtual ~IAdsEventHandler() = default;
  virtual void Handle(const AdsEvent& event) = 0;
};

namespace GameAnalyticHelper {
NoAdReason GetAdError(const ErrorInfo& error);
}

namespace FirebaseHelper {
// For an impression of an ad unit that is not ours. It carries no user properties.
void SendInvalidUnitIdEvent(AdFormat format, const RevenuePaidInfo& info);
}  // namespace FirebaseHelper

// Adds a shown ad to the profile's counters, and saves it.
void CountImpression(AdFormat format);

}  // namespace Handlers

namespace Delegator {

// The events of one ad format.
class AdsEventDelegator : public EventDelegator<Handlers::IAdsEventHandler> {
 public:
  explicit AdsEventDelegator(AdFormat format) : _format(format) {}

  void Prompt(std::string_view placement) const { Send(Kind::Prompt, placement); }
  void Load(std::string_view placement) const { Send(Kind::Load, placement); }
  void Loaded(std::string_view placement) const { Send(Kind::Loaded, placement); }
  void Start(std::string_view placement) const { Send(Kind::Start, placement); }
  void Show(std::string_view placement) const { Send(Kind::Show, placement); }
  void Complete(std::string_view placement) const { Send(Kind::Complete, placement); }
  void Click(std::string_view adUnitId) const { Send(Kind::Click, adUnitId); }
  void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) const {
    Send(Kind::RevenuePaid, adUnitId, {}, info);
  }

  void FailedToLoad(std::string_view placement, const ErrorInfo& error) const {
    Send(Kind::FailedToLoad, placement, error);
  }
  void FailedToStart(std::string_view placement, const ErrorInfo& error) const {
    Send(Kind::FailedToStart, placement, error);
  }
  void FailedToShow(std::string_view placement, const ErrorInfo& error) const {
    Send(Kind::FailedToShow, placement, error);
  }
  void FailedToComplete(std::string_view placement, const ErrorInfo& error) const {
    Send(Kind::FailedToComplete, placement, error);
  }

 protected:
  void TryAddGameAnalyticsHandler() override;
  void TryAddFirebaseHandler() override;
  void TryAddAdjust() override;

 private:
  using Kind = AdsEvent::Kind;

  // The defaults leave the error unset and the revenue at 0, so a plain event passes only its kind
  // and placement. The event is a temporary that lives until Dispatch returns.
  void Send(Kind kind, std::string_view placement, std::optional<ErrorInfo> error = {},
            RevenuePaidInfo revenue = {}) const {
    Dispatch(&Handlers::IAdsEventHandler::Handle, AdsEvent{_format, kind, placement, error, revenue});
  }

  AdFormat _format;
};

struct InterstitialEventDelegator : AdsEventDelegator {
  InterstitialEventDelegator() : AdsEventDelegator(AdFormat::Interstitial) {}
};

struct BannerEventDelegator : AdsEventDelegator {
  BannerEventDelegator() : AdsEventDelegator(AdFormat::Banner) {}
};

// Unlike the others, it tells the event backend before the game-analytics backend.
class RewardedEventDelegator : public AdsEventDelegator {
 public:
  RewardedEventDelegator() : AdsEventDelegator(AdFormat::Rewarded) {}

 protected:
  // The swap calls the base versions by their qualified names. An unqualified call would be
  // virtual, and the two overrides would call each other without end.
  void TryAddGameAnalyticsHandler() override { AdsEventDelegator::TryAddFirebaseHandler(); }
  void TryAddFirebaseHandler() override { AdsEventDelegator::TryAddGameAnalyticsHandler(); }
};

}  // namespace Delegator
}  // namespace Velquin::Core::AnalyticsV2
