/*
 * Turns a component's switches into steps and roster places. CatchUp compares what the component
 * should be with what it is, and runs the difference; UpdateRosters then seats it with the scene's
 * steppers.
 */
#include "engine/scene/component.h"

#include <string>

#include "engine/assets/load_error.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  CatchUp();
}

RoutineHandle Component::StartRoutine(RoutineName name, Routine routine) {
  return _owner->IsActiveInScene() ? _routines.Start(name, std::move(routine)) : RoutineHandle{};
}

void Component::SetWantsFrames(bool wanted) {
  _wantsFrames = wanted;
  if (_isLive) UpdateRosters();
}

void Component::Require(bool holds, std::string_view problem) {
  if (!holds) throw LoadError(std::string(problem));
}

// Safe to repeat: each flag is set before its step runs, so a nested call does not run that step
// twice.
void Component::CatchUp() {
  if (!_owner->IsActiveInScene()) {
    _routines.StopAll();
  } else if (!std::exchange(_isCreated, true)) {
    OnCreate();
  }

  // Worked out after OnCreate, which may have disabled the component or deactivated its object.
  const bool shouldBeLive = _isEnabled && _owner->IsActiveInScene();
  if (std::exchange(_isLive, shouldBeLive) == shouldBeLive) return;
  UpdateRosters();
  shouldBeLive ? OnEnable() : OnDisable();
}

void Component::UpdateRosters() {
  const auto seat = [this](Roster<Component>& roster, RosterSeat& place, bool takesPart) {
    takesPart ? roster.Join(*this, place) : roster.Leave(place);
  };
  Scene& scene = Scene::Get();
  // A live component sits in the starting roster until _isStarted is set, and joins the recurring
  // ones after that.
  const bool isRunning = _isLive && _isStarted;
  seat(scene._starting, _startSeat, _isLive && !_isStarted);
  seat(scene._fixedSteppers, _fixedSeat, isRunning && _type->hasFixedStep);
  seat(scene._frameSteppers, _frameSeat, isRunning && _type->hasFrame && _wantsFrames);
  seat(scene._lateSteppers, _lateSeat, isRunning && _type->hasLateFrame);
}
