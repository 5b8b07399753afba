#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/roster.h"
#include "engine/routines/routines.h"

class Fields;
class Object;
struct ComponentType;

// A piece of behaviour on an object. It needs a default constructor, and has its object after that.
// Its methods may be called before it was ever activated.
class Component : public Entity {
 public:
  Object& Owner() const { return *_owner; }

  // Its own switch. It takes steps while this is on and its object is active in the scene.
  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  // True from the enable step to the disable step.
  bool IsLive() const { return _isLive; }

  // Runs `routine` to its first wait, inside this call; on an inactive object nothing starts.
  // Namesakes run side by side. Deactivating the object stops them all; disabling the component does not.
  RoutineHandle StartRoutine(RoutineName name, Routine routine);
  RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
  void StopRoutine(RoutineName name) { _routines.Stop(name); }
  void StopRoutine(RoutineHandle handle) { handle.Stop(); }
  void StopAllRoutines() { _routines.StopAll(); }
  bool IsRoutineRunning(RoutineName name) const { return _routines.IsRunning(name); }

  // Names the fields that files fill and clones copy: see Fields.
  virtual void Declare(Fields&) {}
  // Once its whole file is loaded, before any creation step. Check what is needed with Require.
  virtual void Validate() const {}

  // The first time its object is active in the scene, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first frame.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // After routines, tweens, agents and animators.
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only if it was created.
  virtual void OnDestroy() {}

  // Sent to the components on a trigger volume's object; `other` carries the collider.
  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void OnTriggerExit(Object& /*other*/) {}

  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 protected:
  // Lets a component that is mostly idle cost nothing meanwhile: OnFrame runs only while this is on.
  void SetWantsFrames(bool wanted);

  // Stops the load with a message that names the file, the object and the component.
  static void Require(bool holds, std::string_view problem);

 private:
  friend class Object;
  friend class Scene;

  // Runs whichever steps the component is owed. Each may change what is owed, and may come back here.
  void CatchUp();
  void UpdateRosters();

  Object* _owner = nullptr;
  const ComponentType* _type = nullptr;
  RoutineGroup _routines;
  RosterSeat _startSeat;
  RosterSeat _fixedSeat;
  RosterSeat _frameSeat;
  RosterSeat _lateSeat;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isStarted = false;
  bool _isLive = false;
  bool _wantsFrames = true;
};

// How to make a component of one class, and which recurring steps that class has at all.
struct ComponentType {
  std::unique_ptr<Component> (*make)();
  const std::type_info& info;
  bool hasFixedStep;
  bool hasFrame;
  bool hasLateFrame;
};

// An override is a member of another class than Component, or cannot be seen from here.
template <std::derived_from<Component> T>
inline constexpr ComponentType kComponentTypeOf{
    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, typeid(T),
    !requires {requires std::same_as<decltype(&T::OnFixedStep), void (Component::*)()>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), void (Component::*)()>; }
, !requires { requires std::same_as<decltype(&T::OnLateFrame), void (Component::*)()>; }
,
}
;
