/*
 * Picks a state of an AnimatorController from its parameters, blends the state's clip into a
 * model's joints and moves scene objects along its motions. Advance does the timekeeping: it
 * changes the state, then moves the playback times, the fade and the overlay weights, and places
 * the objects last. Pose and ApplyDrawnMotion change nothing in the animator and show what the
 * last Advance left. Enter and PutObjectsBack keep _moved, the record of where each object stood
 * before the state began, in step with the current state.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/model.h"
#include "engine/render/visuals.h"
#include "engine/scene/object.h"

namespace {

constexpr float kOverlayFadeSeconds = 0.12f;
// An hour is a whole number of most clips, and a float still counts it finely.
constexpr float kLongestTime = 3600;

// Eases in and out with a slope of 0 at both ends, so a motion slows down at each key: 0.25 gives
// 0.15625, 0.5 stays 0.5.
float Smooth(float t) { return t * t * (3 - 2 * t); }

// The keys are spread evenly over a progress of 0 to 1. With five keys, 0.6 gives place 2.4:
// between keys 2 and 3, with 0.4 eased to 0.352. At 1, from is already the last key, and min keeps
// the second index inside the list.
Vec3 Sample(const std::vector<Vec3>& keys, float progress, Vec3 fallback) {
  if (keys.empty()) return fallback;
  const float place = progress * static_cast<float>(keys.size() - 1);
  const auto from = static_cast<size_t>(place);
  return Lerp(keys[from], keys[std::min(from + 1, keys.size() - 1)], Smooth(place - std::floor(place)));
}

JointPose Sample(const AnimatorController::Motion& motion, float progress) {
  return {Sample(motion.position, progress, {}), Euler(Sample(motion.rotation, progress, {})),
          Sample(motion.scale, progress, Vec3(1))};
}

// After 5 seconds, a looping clip of 2 seconds is at 1 and any other holds its end at 2. glm::mod
// also brings a negative time, which a negative speed leads to, back into the clip.
float Wrap(float time, float length, bool loops) {
  return loops && length > 0 ? glm::mod(time, length) : std::clamp(time, 0.0f, length);
}

void ApplyClip(const Model& model, const AnimatorController::State& state, float time, float weight,
               std::span<JointPose> pose) {
  if (const ModelClip* clip = model.FindClip(state.clip))
    clip->Apply(Wrap(time, clip->seconds, state.loops), weight, pose);
}

void EaseToRest(const Model& model, float weight, std::span<JointPose> pose) {
  for (size_t i = 0; i < pose.size(); ++i) {
    const JointPose& rest = model.joints[i].rest;
    pose[i] = {Lerp(pose[i].position, rest.position, weight),
               glm::slerp(pose[i].rotation, rest.rotation, weight), Lerp(pose[i].scale, rest.scale, weight)};
  }
}

Object* TargetOf(const AnimatorController::Motion& motion, Object& owner) {
  return motion.object.empty() ? &owner : owner.FindChild(motion.object);
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
  // GetFloat falls back on the controller's start value, so setting a parameter to that value
  // stores nothing and causes no new pick.
  if (GetFloat(name) == value) return;
  auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
  if (parameter == _parameters.end()) parameter = _parameters.insert(parameter, {std::string(name)});
  parameter->value = value;
  _haveParametersChanged = true;
}

float Animator::GetFloat(std::string_view name) const {
  const auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
  return parameter == _parameters.end() ? StartValue(name) : parameter->value;
}

void Animator::Play(std::string_view state) {
  if (!_controller) return;
  const auto found = std::ranges::find(_controller->states, state, &State::name);
  if (found == _controller->states.end())
    return Log::Error("{}: no animator state \"{}\"", Owner().Path(), state);
  // Holds what the parameters choose, not the state being played. Advance therefore leaves the
  // played state alone until that choice changes, or until a state that does not loop has ended.
  _picked = &PickState();
  Enter(*found);
}

std::string_view Animator::StateName() const {
  return _current.state ? _current.state->name : std::string_view();
}

void Animator::Advance() {
  if (std::exchange(_haveParametersChanged, false)) {
    const State& picked = PickState();
    // A changed parameter that leads to the same pick does not restart the state. After OnEnable
    // _picked is null, so the first pick is entered.
    if (std::exchange(_picked, &picked) != &picked) Enter(picked);
  }
  const State* state = _current.state;
  // Only a state that Play started gives way at its end. One that the parameters picked holds its
  // last pose.
  if (state && state != _picked && !state->loops && _current.time >= state->seconds) Enter(*_picked);
  if (!IsLive()) return;  // A subscriber of stateLeft switched it off.

  const float delta = _usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
  Run(_current, delta);
  if (_fade < 1) {
    Run(_previous, delta);
    // The division is sound because Enter starts a fade at 0 only for a state whose fade is above
    // 0.
    _fade = Saturate(_fade + delta / _current.state->fade);
  }
  for (size_t i = 0; i < _overlayWeights.size(); ++i) {
    const float wanted = Saturate(GetFloat(_controller->overlays[i].weight));
    // A full change of weight takes 0.12 seconds, so a delta of 0.03 moves it by at most 0.25.
    _overlayWeights[i] = MoveTowards(_overlayWeights[i], wanted, delta / kOverlayFadeSeconds);
  }
  MoveObjects();
}

void Animator::Pose(const Model& model, std::span<JointPose> pose) const {
  if (!_current.state) return;
  // The order makes the crossfade: the old clip at full weight, then easing towards rest by _fade,
  // then the new clip on top with weight _fade. At 1 the old state no longer counts.
  if (_fade < 1) {
    ApplyClip(model, *_previous.state, _previous.time, 1, pose);
    // Joints that only the old clip moves must find their way back too.
    EaseToRest(model, _fade, pose);
  }
  ApplyClip(model, *_current.state, _current.time, _fade, pose);
  for (size_t i = 0; i < _overlayWeights.size(); ++i) {
    const ModelClip* clip = _overlayWeights[i] > 0 ? model.FindClip(_controller->overlays[i].clip) : nullptr;
    // Overlays go on top of the blended states. They run on the current state's time but wrap at
    // their own clip's length, even when the state does not loop.
    if (clip) clip->Apply(Wrap(_current.time, clip->seconds, true), _overlayWeights[i], pose);
  }
}

bool Animator::HasDrawnMotion() const {
  // The search comes first for a reason: _moved has entries only while there is a current state,
  // which Progress dereferences.
  return std::ranges::any_of(_moved, [](const Moved& moved) { return moved.motion->drawnOnly; }) &&
         Progress() < 1;
}

bool Animator::ApplyDrawnMotion(const Object& object, Mat4& worldMatrix) const {
  bool isMoved = false;
  for (const Moved& moved : _moved) {
    if (!moved.motion->drawnOnly || !moved.object || !object.IsWithin(*moved.object)) continue;
    const JointPose offset = Sample(*moved.motion, Progress());
    // The offset is applied in the frame of the moved object, so everything within it turns about
    // that object and not about its own origin. Scale is left out of the pivot, so the object's
    // scale does not stretch the offset. Only the matrix passed in changes, not the scene.
    const Mat4 pivot = Compose(moved.object->Position(), moved.object->Rotation(), Vec3(1));
    worldMatrix =
        pivot * Compose(offset.position, offset.rotation, offset.scale) * glm::inverse(pivot) * worldMatrix;
    isMoved = true;
  }
  return isMoved;
}

void Animator::Declare(Fields& f) {
  f("controller", _controller);
  f("unscaledTime", _usesUnscaledTime);
}

void Animator::Validate() const {
  if (!_controller) return;
  for (const State& state : _controller->states) {
    for (const AnimatorController::Motion& motion : state.motions) {
      // Enter skips a motion without a target silently, so a misspelt child is reported here.
      Require(TargetOf(motion, Owner()) != nullptr, "there is no child \"" + motion.object + "\" to move");
    }
  }
}

void Animator::OnEnable() {
  if (!_controller) return;
  _overlayWeights.assign(_controller->overlays.size(), 0);
  // Makes the first Advance pick a state even if no parameter has been set.
  _haveParametersChanged = true;
  Visuals::Get().animators.Join(*this, _seat);
}

void Animator::OnDisable() {
  Visuals::Get().animators.Leave(_seat);
  PutObjectsBack();
  // The next time it is enabled, parameters start again from the controller's values.
  _parameters.clear();
  _picked = nullptr;
  _current = _previous = {};
  _fade = 1;
}

float Animator::StartValue(std::string_view name) const {
  if (!_controller) return 0;
  const auto found = _controller->parameters.find(name);
  return found == _controller->parameters.end() ? 0 : found->second;
}

// The first state whose conditions all hold wins, so the order in the list is the priority. A
// state without conditions is passed over, except that the last one serves when nothing else fits.
// The list must not be empty.
const Animator::State& Animator::PickState() const {
  const auto holds = [this](const auto& condition) { return GetBool(condition.first) == condition.second; };
  for (const State& state : _controller->states) {
    if (!state.when.empty() && std::ranges::all_of(state.when, holds)) return state;
  }
  return _controller->states.back();
}

void Animator::Enter(const State& state) {
  // Has to come before the places are recorded below. Otherwise an object still displaced by the
  // old motion would have that displacement taken for its resting place, and it would drift with
  // each change.
  PutObjectsBack();
  _previous = std::exchange(_current, {&state});
  _fade = _previous.state && state.fade > 0 ? 0 : 1;
  for (const AnimatorController::Motion& motion : state.motions) {
    if (Object* object = TargetOf(motion, Owner())) {
      _moved.push_back(
          {&motion, object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
    }
  }
  // Raised when the new state is fully in place, since a subscriber may switch this animator off
  // and so clear it again.
  if (_previous.state) stateLeft.Raise(_previous.state->name);
}

void Animator::Run(Playback& playback, float delta) const {
  playback.time += playback.state->speed.empty() ? delta : delta * GetFloat(playback.state->speed);
  if (playback.state->loops && playback.time > kLongestTime) playback.time -= kLongestTime;
}

float Animator::Progress() const {
  return Wrap(_current.time, _current.state->seconds, _current.state->loops) / _current.state->seconds;
}

void Animator::MoveObjects() {
  for (const Moved& moved : _moved) {
    if (moved.motion->drawnOnly || !moved.object) continue;
    moved.Place(Sample(*moved.motion, Progress()));
  }
}

void Animator::PutObjectsBack() {
  for (const Moved& moved : _moved) {
    if (!moved.motion->drawnOnly && moved.object) moved.Place({});
  }
  _moved.clear();
}

// Offsets are added to the recorded place and not to the current one, so repeated calls do not
// pile up. A channel without keys is not written, which leaves it free for other code to move.
void Animator::Moved::Place(const JointPose& offset) const {
  if (!motion->position.empty()) object->SetLocalPosition(position + offset.position);
  if (!motion->rotation.empty()) object->SetLocalRotation(rotation * offset.rotation);
  if (!motion->scale.empty()) object->SetLocalScale(scale * offset.scale);
}
