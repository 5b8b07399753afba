#pragma once

#include "engine/render/bounds.h"
#include "engine/render/gpu.h"

// For each spot of the floor, the height of the highest still thing between it and the sun. It is kept from
// frame to frame. Its areas are in "floor space": the world, with each point slid along its ray of sunlight
// to above the spot that it shades.
class ShadowMap {
 public:
  static constexpr int kSize = 2048;

  ShadowMap();

  // True if that is a change, after which nothing on the map is of use.
  bool SetSun(Vec3 direction);
  const Mat4& WorldToFloor() const { return _worldToFloor; }

  // Makes it cover `casters`. True if it had to move for that, and is now empty.
  bool Fit(const Bounds& casters);
  // Empties at least `area`, and returns all that it emptied.
  Bounds Erase(const Bounds& area);

  // What is drawn from here on is added to the map.
  void BeginCasters() const;
  // Into texture coordinates and depth, all 0 to 1.
  Mat4 WorldToMap() const;
  void Bind() const;

 private:
  GpuName _depths;
  GpuName _framebuffer{GpuName::Kind::Framebuffer};
  Shader _shader;
  Mat4 _worldToFloor{1};
  Bounds _area;
};
