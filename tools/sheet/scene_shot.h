#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "tools/sheet/crowd.h"

class Studio;

struct ShotOptions {
  // Scenes or prefabs: asset paths, or JSON files anywhere.
  std::vector<std::string> files;
  std::array<float, 2> focus{};  // X and Z.
  float distance = 40;
  std::array<int, 2> size{720, 1280};
  // Seconds played before the picture, and between pictures if there are several side by side.
  float time = 0;
  int frames = 1;
  // Runs only the models and lights, for a scene whose components need the game around them.
  bool isPictureOnly = false;
  // The same, with inactive objects too.
  bool showsHidden = false;
  // Added around the focus; they need only the picture, too.
  Crowd crowd;
  // Frames to time after the pictures, with the figures printed as JSON.
  int benchFrames = 0;
};

// Prints what the picture cost on standard output.
Bitmap ShootScene(Studio& studio, const ShotOptions& options);
