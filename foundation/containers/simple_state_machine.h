/*
 * Runs one state at a time out of a map that the caller owns, and passes control between states
 * through hooks. Init hands each state the owner, on which its routines run, and a callback that
 * leads back into ChangeState, so a state can ask for a change without knowing the machine.
 * ChangeState finishes the current state, switches and then starts the next, while Update reaches
 * the current state alone. Init has to succeed before a change is accepted, and Release undoes it.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/util/behaviour_extensions.h"

namespace Velquin::Util::SimpleFSM {

// One state. Override the hooks that start with an underscore.
template <class TKey>
class SimpleState {
 public:
  using ChangeRequest = std::function<void(TKey, const std::any&)>;

  virtual ~SimpleState() = default;
  virtual TKey StateKey() const = 0;

  void Init(Component* owner, ChangeRequest onChangeState, const std::any& initParam = {}) {
    Release();
    _owner = owner;
    _onChangeState = std::move(onChangeState);
    _Init(initParam);
  }
  void Release() {
    // Both links go before the hook runs, so within _Release a ChangeState or StopCoroutine does
    // nothing. Init comes through here too, so the hook also runs before the first _Init and must
    // cope with a state that was never set up.
    _owner = nullptr;
    _onChangeState = nullptr;
    _Release();
  }
  void Start(TKey preStateKey, const std::any& startParam = {}) { _Start(preStateKey, startParam); }
  void Finish(TKey nextStateKey) { _Finish(nextStateKey); }
  void Update() { _Update(); }

  void ChangeState(TKey key, const std::any& param = {}) {
    // Calls a copy, since the change may release this state and clear the member while the call is
    // still running.
    if (const ChangeRequest request = _onChangeState) request(key, param);
  }

  // Routines run on the machine's host.
  RoutineHandle StartCoroutine(Routine func) {
    return HasHost("StartCoroutine") ? _owner->StartRoutine(std::move(func)) : RoutineHandle{};
  }
  void SwapCoroutine(RoutineHandle& target, Routine func = {}) {
    if (HasHost("SwapCoroutine")) BehaviourExtensions::SwapCoroutine(*_owner, target, std::move(func));
  }
  void StopCoroutine(RoutineHandle routine) {
    if (_owner) routine.Stop();
  }
  // Empties the caller's handle even if there is no owner to stop the routine for.
  void ReleaseCoroutine(RoutineHandle& routine) { StopCoroutine(std::exchange(routine, {})); }

 protected:
  // NOLINTBEGIN(bugprone-reserved-identifier)
  virtual void _Init(const std::any& /*initParam*/) {}
  virtual void _Release() {}
  virtual void _Start(TKey /*preStateKey*/, const std::any& /*startParam*/) {}
  virtual void _Finish(TKey /*nextStateKey*/) {}
  virtual void _Update() {}
  // NOLINTEND(bugprone-reserved-identifier)

 private:
  bool HasHost(std::string_view operation) const {
    if (!_owner) Log::Error("[SimpleFSM.SimpleState.{}] 코루틴을 사용할 수 있는 상태가 아닙니다.", operation);
    return static_cast<bool>(_owner);
  }

  Ref<Component> _owner;
  ChangeRequest _onChangeState;
};

// Changes between the caller's states by key. A change that a hook asks for runs at once, inside that hook.
template <class TKey>
class SimpleStateMachine {
 public:
  using StateSet = std::map<TKey, std::shared_ptr<SimpleState<TKey>>>;

  virtual ~SimpleStateMachine() = default;

  bool IsInited() const { return _stateSet != nullptr; }
  virtual SimpleState<TKey>* CurrentState() const { return _currentState.get(); }
  virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

  // Enters no state. It borrows `stateSet` until Release, which empties it.
  virtual void Init(StateSet* stateSet, Component* owner, const std::any& initParam) {
    // Comes before the checks, so a failed Init still leaves the machine released. It also empties
    // a set that is still borrowed, so passing that same set again would find no states in it.
    Release();
    if (!stateSet) return Fail("Init", "사용할 상태가 하나도 없습니다.");
    if (!owner)
      return Fail("Init", "coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 수 있습니다.");
    _stateSet = stateSet;
    for (const auto& [key, state] : *stateSet) {
      if (state)
        state->Init(
            owner, [this](TKey next, const std::any& param) { ChangeState(next, param); }, initParam);
    }
  }

  virtual void Update() {
    // The local pointer keeps the state alive if its own update changes state or releases the
    // machine.
    if (const auto state = _currentState) state->Update();
  }

  // The current state is not finished.
  virtual void Release() {
    _currentState = nullptr;
    if (!_stateSet) return;
    // The machine counts as uninitialised and the caller's map is empty before the first hook
    // runs, so a hook that calls back cannot disturb this loop.
    for (const auto& [key, state] : std::exchange(*std::exchange(_stateSet, nullptr), {})) {
      if (state) state->Release();
    }
  }

  virtual void ChangeState(TKey key, const std::any& param = {}) {
    if (!_stateSet) return Fail("ChangeState", "사용할 상태가 하나도 없습니다.");
    const auto found = _stateSet->find(key);
    if (found == _stateSet->end())
      return Fail("ChangeState", "변경할 상태를 찾을 수 없습니다. 변경할 상태: " + TextOf(key));
    const auto next = found->second;
    if (!next) return Fail("ChangeState", "변경할 상태가 정상이 아닙니다. 변경할 상태: " + TextOf(key));

    // With no current state this is TKey{}, which Start cannot tell from a real key of that value.
    // Changing to the current key finishes and restarts the same state.
    const TKey previous = CurrentStateKey();
    if (const auto state = _currentState) state->Finish(next->StateKey());
    _currentState = next;
    // Comes last, so that a change asked for in Start sees the new state as current: if B's Start
    // asks for C, B finishes and C starts before B's Start returns.
    next->Start(previous, param);
  }

 private:
  static void Fail(std::string_view operation, std::string_view problem) {
    Log::Error("[SimpleFSM.SimpleStateMachine.{}] {}", operation, problem);
  }

  static std::string TextOf(TKey key) {
    if constexpr (NamedEnum<TKey>) {
      return std::string(ToString(key));
    } else if constexpr (std::is_enum_v<TKey>) {
      // An enum without names is logged as its number.
      return std::to_string(static_cast<int64_t>(key));
    } else {
      return fmt::format("{}", key);
    }
  }

  StateSet* _stateSet = nullptr;
  std::shared_ptr<SimpleState<TKey>> _currentState;
};

}  // namespace Velquin::Util::SimpleFSM
