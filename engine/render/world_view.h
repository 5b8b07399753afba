#pragma once

#include "engine/render/bounds.h"

class Camera;

// One camera's look at the world, for one picture.
struct WorldView {
  WorldView(const Camera& camera, glm::ivec2 pixelSize);

  bool ShowsLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }

  glm::ivec2 size;
  Mat4 viewProjection;
  Frustum frustum;
  Vec3 eye;
  Quat rotation;
  // From the middle of the picture to a corner, in degrees.
  float cornerAngle;
  int cullingMask;
};
