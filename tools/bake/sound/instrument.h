#pragma once

#include <vector>

#include "tools/bake/recipe/arguments.h"

// A sum of sine partials and filtered noise that is struck, rings and dies away.
class Instrument {
 public:
  explicit Instrument(Arguments& options);

  // The samples of one note that is held for `seconds`, its release included.
  std::vector<float> Play(float frequency, float seconds, unsigned seed) const;

 private:
  std::vector<float> _partials;  // Strengths.
  std::vector<float> _ratios;    // Of the partials to the note; whole multiples unless given.
  float _attack;
  float _decay;    // Seconds in which it falls to a third.
  float _damping;  // How much sooner each higher partial dies.
  float _release;
  float _bend;  // Semitones that the pitch slides during the note.
  float _noise;
  float _volume;
};
