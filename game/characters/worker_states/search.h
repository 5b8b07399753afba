#pragma once

#include <limits>
#include <optional>

#include "game/stations/bay.h"

namespace Worker_State {

// Keeps the free bay with the lowest score of those it is offered; the first wins a tie.
struct BestBay {
  void Offer(const Bay& candidate, float candidateScore) {
    if (!candidate.IsFree() || candidateScore >= score) return;
    bay = candidate;
    score = candidateScore;
  }

  std::optional<Bay> bay;
  float score = std::numeric_limits<float>::infinity();
};

}  // namespace Worker_State
