#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

class Studio;

struct SheetOptions {
  // Asset paths, or their beginnings: "models/items/cup", "models/items", "models/people/guest".
  std::vector<std::string> models;
  std::string clip;
  float time = 0;
  // Pictures of each model, spread over its clip, or else over a full turn.
  int frames = 1;
  // Facing the camera's left, as most things in a cafe do.
  float yaw = 180;
  int cellSize = 300;
  int columns = 0;  // 0 to choose.
};

// Each model as large as its cell allows, in the order that it lists them on standard output.
Bitmap MakeContactSheet(Studio& studio, const SheetOptions& options);
