#pragma once

#include <algorithm>
#include <any>
#include <bit>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace Velquin::Util {

// The untyped view of a pool. An item of another type counts as none.
class IPoolBase {
 public:
  virtual ~IPoolBase() = default;
  virtual bool Contains(const std::any& item) const = 0;
  virtual void Return(const std::any& item) = 0;
  virtual void Terminate(const std::any& item) = 0;
};

// What a pooled object may implement to follow its own life.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnGenerate() {}
  virtual void OnGet() {}
  virtual void OnReturn() {}
  virtual void OnTerminate() {}

  IPoolBase* OwnPool = nullptr;
};

// Hands out objects that a generator makes and a terminator disposes of, up to a capacity. `T` is how an
// object is held: a pointer or a Ref. The object returned last is the next one out.
//
// A derived constructor ends by calling Fill, when its hooks are in force.
template <class T>
class PoolBase : public IPoolBase {
 public:
  using Generator = std::function<T(T origin)>;
  using Terminator = std::function<void(T)>;

  static constexpr int Limit = 2147483591;

  PoolBase(const PoolBase&) = delete;
  PoolBase& operator=(const PoolBase&) = delete;

  T Origin() const { return _origin; }
  int Capacity() const { return _capacity; }
  int ActiveCount() const { return static_cast<int>(_actives.size()); }
  int InactiveCount() const { return static_cast<int>(_inactives.size()); }
  int Count() const { return ActiveCount() + InactiveCount(); }
  int AvailableCount() const { return _capacity - ActiveCount(); }
  int EmptyCount() const { return _capacity - Count(); }

  // Do not change the pool while walking these.
  std::span<const T> GetActives() const { return _actives; }
  std::span<const T> GetInactives() const { return _inactives; }

  // None when it is full and may not grow, or the generator fails.
  T Get(bool increaseCapacity) {
    T item{};
    if (!_inactives.empty()) {
      item = _inactives.back();
      _inactives.pop_back();
    } else {
      if (increaseCapacity && EmptyCount() <= 0) Grow(1);
      if (EmptyCount() <= 0 || !TryGenerate(item)) return {};
    }
    _actives.push_back(item);
    GetEvent(item);
    return item;
  }

  void Return(T item) {
    if (!Take(_actives, item)) return;
    ReturnEvent(item);
    _inactives.push_back(item);
  }

  void ReturnAll() {
    for (const T& item : std::vector(_actives)) Return(item);
  }

  void Terminate(T item) {
    Return(item);
    if (Take(_inactives, item)) TerminateEvent(item);
  }

  bool Contains(T item) const {
    return std::ranges::count(_actives, item) + std::ranges::count(_inactives, item) > 0;
  }

  bool Contains(const std::any& item) const override { return Contains(Typed(item)); }
  void Return(const std::any& item) override { Return(Typed(item)); }
  void Terminate(const std::any& item) override { Terminate(Typed(item)); }

  // Makes `count` objects ahead of need, or none if they do not all fit. Growing adds the whole count.
  void Prepare(int count, bool increaseCapacity) {
    if (count <= 0) return;
    if (increaseCapacity && EmptyCount() < count) Grow(count);
    if (EmptyCount() < count) return;
    _inactives.reserve(GetOptimalCapacity(InactiveCount() + count));
    for (T item{}; count-- > 0;) {
      if (!TryGenerate(item)) continue;
      ReturnEvent(item);
      _inactives.push_back(item);
    }
  }

  // Never below the number that is handed out. A shrink ends as many of the newest inactive objects as the
  // capacity falls by, less the number handed out; what is left may exceed the capacity.
  virtual void Resize(int capacity, bool trimExcess) {
    if (capacity < 0) throw std::out_of_range("capacity");
    if (ExceedsLimit(capacity) || capacity < ActiveCount()) return;
    const int old = std::exchange(_capacity, capacity);
    if (old <= capacity) return;
    TerminateNewest(std::min(old - capacity - ActiveCount(), InactiveCount()));
    if (trimExcess) TrimExcess();
  }

  // Ends every object; the capacity stays.
  virtual void Clear(bool trimExcess) {
    for (const T& item : std::vector(_actives)) Terminate(item);
    TerminateNewest(InactiveCount());
    if (trimExcess) TrimExcess();
  }

  void TrimExcess() {
    _actives.shrink_to_fit();
    _inactives.shrink_to_fit();
    _inactives.reserve(GetOptimalCapacity(InactiveCount()));
  }

  static int GetOptimalCapacity(int count) {
    return static_cast<int>(std::min<unsigned>(std::bit_ceil<unsigned>(std::max(count, 4)), Limit));
  }
  static bool IsTrueNull(const T& item) { return item == T{}; }

 protected:
  PoolBase(T origin, Generator generator, Terminator terminator)
      : _origin(origin), _generator(std::move(generator)), _terminator(std::move(terminator)) {
    if (!_generator) throw std::invalid_argument("PoolBase : generator is null");
    if (!_terminator) throw std::invalid_argument("PoolBase : terminator is null");
  }

  void Fill(int capacity) {
    Resize(capacity, false);
    Prepare(capacity, true);
  }

  // Each runs before the object's own.
  virtual void OnGenerate(T) {}
  virtual void OnGet(T) {}
  virtual void OnReturn(T) {}
  virtual void OnTerminate(T) {}

 private:
  static T Typed(const std::any& item) {
    if (const T* held = std::any_cast<T>(&item)) return *held;
    const auto* pointer = std::any_cast<decltype(&*T{})>(&item);
    return pointer ? T(*pointer) : T{};
  }

  static IPoolObject* Follower(T item) {
    if constexpr (std::is_polymorphic_v<std::remove_reference_t<decltype(*item)>>) {
      if (item) return dynamic_cast<IPoolObject*>(&*item);
    }
    return nullptr;
  }

  static bool Take(std::vector<T>& from, T item) {
    const auto found = std::find(from.rbegin(), from.rend(), item);
    if (found == from.rend()) return false;
    from.erase(std::next(found).base());
    return true;
  }

  static bool Guarded(auto work) {
    try {
      work();
      return true;
    } catch (const std::exception& error) {
      Log::Exception("{}", error.what());
      return false;
    }
  }

  static bool ExceedsLimit(int64_t capacity) {
    if (capacity > Limit)
      Log::Info("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity", "Limit", capacity, Limit);
    return capacity > Limit;
  }

  void Grow(int by) {
    if (!ExceedsLimit(int64_t{_capacity} + by)) Resize(_capacity + by, false);
  }

  bool TryGenerate(T& item) {
    item = {};
    const bool succeeded = Guarded([&] {
      item = _generator(_origin);
      if (!IsTrueNull(item)) GenerateEvent(item);
    });
    if (!succeeded && !IsTrueNull(item)) TerminateEvent(item);
    return succeeded && !IsTrueNull(item);
  }

  void TerminateNewest(int count) {
    if (count <= 0) return;
    const std::vector<T> ending(_inactives.end() - count, _inactives.end());
    _inactives.resize(_inactives.size() - count);
    for (const T& item : ending) TerminateEvent(item);
  }

  void GenerateEvent(T item) {
    if (IPoolObject* follower = Follower(item)) follower->OwnPool = this;
    OnGenerate(item);
    if (IPoolObject* follower = Follower(item)) follower->OnGenerate();
  }

  void GetEvent(T item) {
    OnGet(item);
    if (IPoolObject* follower = Follower(item)) follower->OnGet();
  }

  void ReturnEvent(T item) {
    OnReturn(item);
    if (IPoolObject* follower = Follower(item)) follower->OnReturn();
  }

  void TerminateEvent(T item) {
    Guarded([&] {
      OnTerminate(item);
      if (IPoolObject* follower = Follower(item)) {
        follower->OnTerminate();
        follower->OwnPool = nullptr;
      }
    });
    Guarded([&] { _terminator(item); });
  }

  T _origin;
  Generator _generator;
  Terminator _terminator;
  int _capacity = 0;
  std::vector<T> _actives;
  std::vector<T> _inactives;
};

}  // namespace Velquin::Util
