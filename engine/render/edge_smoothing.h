#pragma once

#include "engine/render/gpu.h"

// Smooths the stair-steps along the edges of a finished picture. A software renderer pays four times over for
// multisampling; this costs one pass over the picture and keeps thin lines and flat colours as they were.
class EdgeSmoothing {
 public:
  EdgeSmoothing();

  // Reads the texture bound to unit 0, `size` texels large, and covers the framebuffer that is bound.
  void Draw(glm::ivec2 size) const;

 private:
  Shader _shader;
  GpuMesh _screen;
};
