#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Velquin::Core::AnalyticsV2::Delegator {

class IEventDelegator {
 public:
  virtual ~IEventDelegator() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
};

// Hands one family of events to a handler for each backend. Before Init and after Release it drops them.
template <class Handler>
class EventDelegator : public IEventDelegator {
 public:
  void Init() final {
    if (_handlers) return;
    _handlers.emplace();
    TryAddDummyHandler();
    TryAddGameAnalyticsHandler();
    TryAddFirebaseHandler();
    TryAddAdjust();
    TryAddFunnel();
  }
  void Release() final { _handlers.reset(); }

 protected:
  // No family adds its log-only handler; a developer may, to watch its events.
  virtual void TryAddDummyHandler() {}
  virtual void TryAddGameAnalyticsHandler() {}
  virtual void TryAddFirebaseHandler() {}
  virtual void TryAddAdjust() {}
  virtual void TryAddFunnel() {}

  template <class Backend>
  void Add() {
    if (_handlers) _handlers->push_back(std::make_unique<Backend>());
  }

  template <class... Parameters>
  void Dispatch(void (Handler::*operation)(Parameters...), const auto&... args) const {
    for (size_t i = 0, count = _handlers ? _handlers->size() : 0; i < count; ++i) {
      ((*_handlers)[i].get()->*operation)(args...);
    }
  }

 private:
  std::optional<std::vector<std::unique_ptr<Handler>>> _handlers;
};

}  // namespace Velquin::Core::AnalyticsV2::Delegator
