#pragma once

#include <string>
#include <vector>

#include "engine/window/offscreen.h"
#include "launcher/program.h"

class Object;

// The whole program with an empty scene, and a camera at the game's angle.
class Studio {
 public:
  static constexpr float kGameDistance = 40;

  Studio();
  ~Studio();

  // The camera looks at `focus` from `distance` away.
  void Aim(Vec3 focus, float distance, float fieldOfView);
  // Plays the scene for that long.
  void Run(float seconds);
  Bitmap Shoot(glm::ivec2 size);
  // Of a frame like the last shot, once its shadows are in place.
  DrawStats SteadyStats();
  // Plays and draws that many frames, as the game would, and gives the milliseconds that each took to the
  // end of the drawing.
  std::vector<double> TimeFrames(glm::ivec2 size, int frames);

 private:
  struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    std::string path;
  };

  ScratchFolder _data;
  Offscreen _surface;
  Program _program;
  Object& _camera;
};
