#pragma once

#include <coroutine>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/slot_pool.h"

// A piece of behaviour that takes time, written as a coroutine and run by Component::StartRoutine:
//
//   Routine Oven::Bake() {
//     for (;;) {
//       co_await WaitUntil([this] { return !IsFull(); });
//       co_await Seconds(_delay);
//       AddLoaf();
//     }
//   }
//
// Awaiting a Routine runs it as part of this one. A stopped routine never resumes, and its locals are
// destroyed: put no game logic into their destructors. Take parameters by value unless they are sure to
// outlive the routine, and never make a routine of a lambda that captures.
//
// g++ 12 destroys a lambda or aggregate temporary twice when it stands inside a co_await expression.
// If such an argument owns memory, give it a name first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame self) const noexcept { return self.promise().caller; }
    };

    // Frames are recycled, so starting a routine does not allocate once the game has warmed up.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    // Logs the exception and stops the routine, with those that await it.
    void unhandled_exception();

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return !_frame || _frame.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    _frame.promise().caller = caller;
    return _frame;
  }
  void await_resume() const {}

 private:
  friend class Routines;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// A routine's name: a literal, so that it never dangles.
struct RoutineName {
  constexpr RoutineName() = default;
  consteval RoutineName(const char* literal) : text(literal) {}
  bool operator==(const RoutineName&) const = default;

  std::string_view text;
};

// What a suspended routine waits for.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, Condition, EndOfFrame, FixedStep };

  Kind kind = Kind::Frame;
  float seconds = 0;
  bool (*isMet)(const void* context) = nullptr;
  const void* context = nullptr;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> frame) const;
  void await_resume() const {}
};

constexpr Wait NextFrame() { return {}; }
// Game time; at least one frame passes.
constexpr Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
// Runs down whatever the time scale.
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// After this frame has been drawn.
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
constexpr Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }

// Tests the predicate at once and then every frame, until it gives `wanted`.
template <class Predicate, bool wanted>
class ConditionWait {
  static_assert(std::is_trivially_destructible_v<Predicate>,
                "g++ 12 would destroy it twice: capture by reference");

 public:
  explicit ConditionWait(Predicate predicate) : _predicate(predicate) {}

  bool await_ready() const { return static_cast<bool>(_predicate()) == wanted; }
  void await_suspend(std::coroutine_handle<> frame) const {
    const auto isMet = [](const void* self) {
      return static_cast<const ConditionWait*>(self)->await_ready();
    };
    Wait{Wait::Kind::Condition, 0, isMet, this}.await_suspend(frame);
  }
  void await_resume() const {}

 private:
  Predicate _predicate;
};

template <class Predicate>
auto WaitUntil(Predicate predicate) {
  return ConditionWait<Predicate, true>(predicate);
}

template <class Predicate>
auto WaitWhile(Predicate predicate) {
  return ConditionWait<Predicate, false>(predicate);
}

// Names a started routine, harmlessly so once it is over. Awaiting it waits for that routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(SlotId id) : _id(id) {}

  bool IsRunning() const;
  void Stop() const;

  auto operator co_await() const {
    return WaitWhile([self = *this] { return self.IsRunning(); });
  }
  bool operator==(const RoutineHandle&) const = default;

 private:
  SlotId _id;
};
