/*
 * Names the JSON keys of a controller and its nested records, and rejects a controller that could
 * not be played. ReadRecordAsset calls Validate once the fields are filled, so the checks see
 * defaults as well as values from the file.
 */
#include "engine/animation/animator_controller.h"

void AnimatorController::Motion::Declare(Fields& f) {
  f("object", object);
  f("position", position);
  f("rotation", rotation);
  f("scale", scale);
  f("drawnOnly", drawnOnly);
}

void AnimatorController::State::Declare(Fields& f) {
  f("name", name);
  f("when", when);
  f("clip", clip);
  f("speed", speed);
  f("loops", loops);
  f("fade", fade);
  f("seconds", seconds);
  f("motions", motions);
}

void AnimatorController::Overlay::Declare(Fields& f) {
  f("clip", clip);
  f("weight", weight);
}

void AnimatorController::Declare(Fields& f) {
  f("parameters", parameters);
  f("states", states);
  f("overlays", overlays);
}

void AnimatorController::Validate() const {
  // The last state is the fallback when no `when` holds, so one must exist.
  if (states.empty()) throw LoadError("a controller needs a state");
  for (const State& state : states) {
    if (state.seconds <= 0) throw LoadError("the seconds of \"" + state.name + "\" must be above 0");
  }
}
