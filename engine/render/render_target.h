#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

class EdgeSmoothing;

// An anti-aliased picture that a camera draws into. It takes no GPU memory until then.
class RenderTarget {
 public:
  explicit RenderTarget(glm::ivec2 size) : _size(glm::max(size, 1)) {}

  glm::ivec2 Size() const { return _size; }
  // What was drawn last; clear if nothing was.
  Bitmap Read() const;

  // The renderer's side

  // What follows is drawn with depth.
  void BeginWorld();
  // Smooths the edges of what was drawn. What follows is drawn on top of that, still against its depth.
  void EndWorld(const EdgeSmoothing& smoothing);
  void CopyToWindow() const;

 private:
  void Allocate();

  glm::ivec2 _size;
  GpuName _world;
  GpuName _worldColors;
  GpuName _depths;
  GpuName _picture;
  GpuName _pictureColors;
};
