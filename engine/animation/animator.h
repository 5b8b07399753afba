#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

struct JointPose;
struct Model;

// Poses the models on and below its object, and moves objects, by named parameters:
//
//   "Animator": { "controller": "animators/person" }
//
// Any name can be set and read back, at any time: before activation, without a controller and without a
// window. Disabling it puts the parameters and the objects it moved back as they were at the start.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Starts that state from its beginning, and keeps it until the parameters pick another or, if it does not
  // loop, its seconds are over. A name that is no state is logged as an error.
  void Play(std::string_view state);
  // Empty before its first frame.
  std::string_view StateName() const;

  // With the name of the state.
  Event<std::string_view> stateLeft;

  // The engine's side

  void Advance();
  // Moves `pose`, which holds the model's joints at rest, to where they are now.
  void Pose(const Model& model, std::span<JointPose> pose) const;

  // Whether some models are to be drawn elsewhere than their objects are, and where those of `object` go.
  bool HasDrawnMotion() const;
  bool ApplyDrawnMotion(const Object& object, Mat4& worldMatrix) const;

  void Declare(Fields& f) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using State = AnimatorController::State;

  struct Parameter {
    std::string name;
    float value = 0;
  };

  struct Playback {
    const State* state = nullptr;
    float time = 0;
  };

  // An object that the current state moves, and where it belongs.
  struct Moved {
    // Leaves alone what its motion does not move.
    void Place(const JointPose& offset) const;

    const AnimatorController::Motion* motion;
    Ref<Object> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  float StartValue(std::string_view name) const;
  const State& PickState() const;
  void Enter(const State& state);
  void Run(Playback& playback, float delta) const;
  float Progress() const;
  void MoveObjects();
  void PutObjectsBack();

  Asset<AnimatorController> _controller;
  bool _usesUnscaledTime = false;

  std::vector<Parameter> _parameters;
  bool _haveParametersChanged = true;
  const State* _picked = nullptr;  // By the parameters; Play may have put another in its place.
  Playback _current;
  Playback _previous;
  float _fade = 1;  // From the previous state, at 0, to the current one.
  std::vector<float> _overlayWeights;
  std::vector<Moved> _moved;
  RosterSeat _seat;
};
