/*
 * Declares the arguments of five event families, a handler interface for each and a delegator that
 * hands calls to handlers of that interface. Callers use the public methods of the delegators; the
 * protected overrides decide which services take part, and Init of the base class runs them. Many
 * arguments are views or references that need to last only for the call, so a handler that keeps
 * them must copy them.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/game_analytics.h"
#include "services/analytics/event_delegator.h"

// The funnel, custom, design, resource and notification families.
namespace Velquin::Core::AnalyticsV2 {

// The names of both funnel enums become parts of the ids that are sent, so renaming an enumerator
// changes the ids.
enum class EFunnelCategory { Tutorial, Normal };
NAME_ENUM(EFunnelCategory, Tutorial, Normal);
enum class EFunnelAction { Start, End, Open };
NAME_ENUM(EFunnelAction, Start, End, Open);

// The handlers unpack a parameter by position, as name and then value, so the order of the fields
// matters.
template <class T>
struct CustomEventParam {
  std::string Name;
  T Value;
};
using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

// The order within a list is kept, but not the order between lists: the handlers go through
// strings, longs and doubles in turn.
struct CustomEventParams {
  std::vector<CustomEventStringParam> strings;
  std::vector<CustomEventLongParam> longs;
  std::vector<CustomEventDoubleParam> doubles;
};

// Holds views, so the texts must outlive the send. SendUpgradeEvent fills it by position, so the
// order of the fields matters.
struct ResourceChange {
  std::string_view currency;
  // Nothing here tells gain from loss; the flow passed beside it does.
  int amount = 0;
  std::string_view placement;
  std::string_view itemId;
};

namespace Handlers {

struct IFunnelEventHandler {
  virtual ~IFunnelEventHandler() = default;
  virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) = 0;
};

struct ICustomEventHandler {
  virtual ~ICustomEventHandler() = default;
  virtual void SendCustomEvent(std::string_view eventName, const CustomEventParams& params) = 0;
};

struct IDesignEventHandler {
  virtual ~IDesignEventHandler() = default;
  // The id arrives already joined with colons. No value means that the event has none, which is
  // not the same as zero.
  virtual void SendEvent(std::string_view id, std::optional<float> value) = 0;
};

struct IResourceEventHandler {
  virtual ~IResourceEventHandler() = default;
  virtual void Send(ResourceFlow flow, const ResourceChange& change) = 0;
};

struct IMobileNotificationEventHandler {
  virtual ~IMobileNotificationEventHandler() = default;
  virtual void Send(std::string_view action, std::string_view placement) = 0;
};

// Declared here because the stage funnel handler, in another source file, makes one and calls it
// without a delegator.
struct FunnelEventHandler_GameAnalytics : IFunnelEventHandler {
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

}  // namespace Handlers

namespace Delegator {

class FunnelEventDelegator : public EventDelegator<Handlers::IFunnelEventHandler> {
 public:
  // The text becomes the middle part of the id; a colon inside it would split it into further
  // parts.
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) const;

 protected:
  void TryAddGameAnalyticsHandler() override;
};

class CustomEventDelegator : public EventDelegator<Handlers::ICustomEventHandler> {
 public:
  // Empty texts are left out.
  void Send(std::string_view eventName, const CustomEventParams& params = {}) const;

 protected:
  void TryAddFirebaseHandler() override;
};

class DesignEventDelegator : public EventDelegator<Handlers::IDesignEventHandler> {
 public:
  // Up to three categories, then the event's name.
  void SendEvent(std::initializer_list<std::string_view> parts, std::optional<float> value = {}) const;

 protected:
  void TryAddGameAnalyticsHandler() override;
};

class ResourceEventDelegator : public EventDelegator<Handlers::IResourceEventHandler> {
 public:
  // Earned, and spent.
  void Source(const ResourceChange& change) const;
  void Sink(const ResourceChange& change) const;

 protected:
  void TryAddGameAnalyticsHandler() override;
  void TryAddFirebaseHandler() override;
};

class MobileNotificationEventDelegate : public EventDelegator<Handlers::IMobileNotificationEventHandler> {
 public:
  void Send(std::string_view action, std::string_view placement) const;

 protected:
  void TryAddFirebaseHandler() override;
};

}  // namespace Delegator
}  // namespace Velquin::Core::AnalyticsV2
