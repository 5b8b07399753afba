#pragma once

// One state of a StateMachine. It keeps nothing about its owner, so one object can serve them all.
template <class T>
class State {
 public:
  virtual void Enter(T& /*entity*/) const {}
  // Once a frame.
  virtual void Excute(T& /*entity*/) const {}
  virtual void Exit(T& /*entity*/) const {}

 protected:
  ~State() = default;
};

template <class T>
class StateMachine {
 public:
  explicit StateMachine(T& character) : _character(character) {}

  // Enters it without leaving the running state.
  void SetCurrentState(const State<T>& state) {
    _currentState = &state;
    state.Enter(_character);
  }

  // Leaves the running state, even if it is the same one, and enters this. `Enter` may change it again.
  void ChangeState(const State<T>& newState) {
    if (_currentState) {
      _previousState = _currentState;
      _currentState->Exit(_character);
    }
    SetCurrentState(newState);
  }

  void Update() {
    if (_currentState) _currentState->Excute(_character);
  }

  const State<T>* GetCurrentState() const { return _currentState; }
  const State<T>* GetPrevState() const { return _previousState; }
  void SetPreviousState(const State<T>& state) { _previousState = &state; }

 private:
  T& _character;
  const State<T>* _currentState = nullptr;
  const State<T>* _previousState = nullptr;
};
