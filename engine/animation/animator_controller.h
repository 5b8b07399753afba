#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/fields.h"

// An asset: which state an Animator is in for which parameters, and what each state shows.
//
//   { "parameters": { "MoveSpeed": 1 },
//     "states": [ { "name": "Run", "when": { "Run": true }, "clip": "run", "speed": "MoveSpeed" },
//                 { "name": "Pop", "when": { "Create": true }, "loops": false, "seconds": 0.4,
//                   "motions": [{ "scale": [0, 1.2, 0.9, 1] }] },
//                 { "name": "Idle", "clip": "idle" } ],
//     "overlays": [{ "clip": "carry", "weight": "Carry" }] }
//
// The animator is in the first state whose `when` holds, or else in the last. Any other state without a
// `when` is reached only by Animator::Play.
struct AnimatorController {
  // Moves an object, with all that hangs on it, relative to its pose in the file. Each list is spread
  // evenly over the state's `seconds`.
  struct Motion {
    void Declare(Fields& f);

    // A path from the animator's object; empty for that object itself.
    std::string object;
    std::vector<Vec3> position;
    std::vector<Vec3> rotation;  // Euler angles.
    std::vector<Vec3> scale;
    // Only the models are drawn moved. The objects stay put, and so do their triggers and obstacles.
    bool drawnOnly = false;
  };

  struct State {
    void Declare(Fields& f);

    std::string name;
    std::map<std::string, bool> when;
    // A model that lacks this clip stands at rest.
    std::string clip;
    // The float parameter that multiplies its pace, if any.
    std::string speed;
    // Otherwise it holds its last pose.
    bool loops = true;
    // Seconds to cross-fade the joints into it.
    float fade = 0.15f;
    // The length of its motions, and how long Play keeps it if it does not loop.
    float seconds = 1;
    std::vector<Motion> motions;
  };

  // Laid over the state on the joints that its clip moves, as far as a parameter from 0 to 1 says.
  struct Overlay {
    void Declare(Fields& f);

    std::string clip;
    std::string weight;
  };

  void Declare(Fields& f);
  void Validate() const;

  // Those that do not start at 0.
  std::map<std::string, float, std::less<>> parameters;
  std::vector<State> states;
  std::vector<Overlay> overlays;
};
