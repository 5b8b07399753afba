#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

// Names one subscription to one event. The default names none.
enum class Subscription : uint32_t { None };

// Calls its subscribers at once, in the order they subscribed. A subscriber may raise the event again,
// subscribe (from the next raise on) or unsubscribe anyone (with immediate effect).
template <class... Args>
class Event {
 public:
  using Handler = Callback<void(Args...)>;

  // Lasts until it is unsubscribed or `owner` is destroyed.
  Subscription Subscribe(const Entity* owner, const Handler& handler) {
    Sweep();
    _subscribers.push_back({Subscription{++_lastId}, owner ? owner->GetId() : Entity::Id{}, handler});
    return _subscribers.back().id;
  }
  Subscription Subscribe(const Handler& handler) { return Subscribe(nullptr, handler); }

  void Unsubscribe(Subscription id) {
    DropIf([id](const Subscriber& subscriber) { return subscriber.id == id; });
  }
  // Ends every subscription of `owner`.
  void Unsubscribe(const Entity* owner) {
    DropIf([owner](const Subscriber& subscriber) { return subscriber.owner == owner->GetId(); });
  }
  void Clear() {
    DropIf([](const Subscriber&) { return true; });
  }

  void Raise(Args... args) {
    const Raising raising(_depth);
    for (size_t i = 0, count = _subscribers.size(); i < count; ++i) {
      if (_subscribers[i].IsGone()) continue;
      const Handler handler = _subscribers[i].handler;  // The list may grow under it.
      handler(args...);
    }
  }

 private:
  struct Subscriber {
    Subscription id;
    Entity::Id owner;
    Handler handler;
    bool IsGone() const { return !handler || (owner != Entity::Id{} && !Entity::Lookup(owner)); }
  };

  struct Raising {
    explicit Raising(int& counter) : depth(++counter) {}
    ~Raising() { --depth; }
    int& depth;
  };

  void DropIf(auto matches) {
    for (Subscriber& subscriber : _subscribers) {
      if (matches(subscriber)) subscriber.handler = nullptr;
    }
    Sweep();
  }

  void Sweep() {
    if (_depth == 0)
      std::erase_if(_subscribers, [](const Subscriber& subscriber) { return subscriber.IsGone(); });
  }

  std::vector<Subscriber> _subscribers;
  uint32_t _lastId = 0;
  int _depth = 0;
};
