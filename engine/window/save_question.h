#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"

struct SaveFailure;

// What the player who closes the window while the save fails is asked, a paragraph each, at `now`: the
// cause, what to do, when it was tried again and failed again if it was, and what quitting without saving
// loses. Times are in the player's zone, in words that no line of a box breaks.
std::vector<std::string> SaveQuestion(const SaveFailure& failure, const std::optional<DateTime>& triedAt,
                                      DateTime now);
