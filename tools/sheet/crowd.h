#pragma once

#include <string_view>

#include "engine/core/math.h"

class Object;

// The game's own guests and stacks of cups and notes, spread over what the camera sees around `focus`, so
// that the heaviest frames the game can come to are measured the same way every time.
struct Crowd {
  int people = 0;
  int items = 0;
};

inline constexpr std::string_view kCrowdName = "Crowd";

// Spawns them under `parent`, which is inactive, as a cafe's file would.
void SpawnCrowd(const Crowd& crowd, Vec3 focus, Object& parent);
// Puts every other one of those under `root` on the run, as guests and workers are most of the time.
void SetCrowdMoving(Object& root);
