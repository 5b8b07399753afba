#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

// An anti-aliased picture that a camera draws into. It takes no GPU memory until then.
class RenderTarget {
 public:
  explicit RenderTarget(glm::ivec2 size) : _size(glm::max(size, 1)) {}

  glm::ivec2 Size() const { return _size; }
  // What was drawn last; clear if nothing was.
  Bitmap Read() const;

  // The renderer's side

  // What follows is drawn with depth and anti-aliasing.
  void BeginWorld();
  // What follows is drawn flat, on top of that.
  void EndWorld();
  void CopyToWindow() const;

 private:
  void Allocate();

  glm::ivec2 _size;
  GpuName _samples;
  GpuName _sampleColors;
  GpuName _sampleDepths;
  GpuName _picture;
  GpuName _pictureColors;
};
