#pragma once

#include <vector>

#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

class Camera;

// Draws the canvases. A new draw starts only where the texture or the clipping changes.
class UiPainter {
 public:
  UiPainter();

  // With the world's depth still in place.
  void DrawInWorld(const Camera& camera, glm::ivec2 size);
  // Over the finished world: the billboards, then the screen.
  void DrawOnTop(const Camera* camera, glm::ivec2 size);

 private:
  struct Vertex {
    Vec4 position;  // In clip space.
    Vec4 uvAndRamp;
    ByteColor color;
  };
  struct Batch {
    unsigned texture;
    Rect clip;
    size_t quadCount;
  };

  void AddWorldCanvases(Canvas::Space space, const Mat4& viewProjection);
  void AddCanvas(const Canvas& canvas, const Mat4& toClip);
  void AddQuad(const UiQuad& quad, const Mat4& toClip, const CanvasContext& context);
  void Flush(glm::ivec2 size);

  Shader _shader;
  GpuMesh _mesh;
  Atlas _atlas;
  UiMesh _quads;
  std::vector<Vertex> _vertices;
  std::vector<unsigned> _indices;
  std::vector<Batch> _batches;
};
