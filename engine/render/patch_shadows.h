#pragma once

#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/gpu.h"

struct Daylight;
struct WorldView;

// The cheap shadows of things that move: soft patches on the floor, all in one draw.
class PatchShadows {
 public:
  PatchShadows();

  void Begin(const Daylight& daylight);
  // For a model of these bounds. What is carried or stacked high above its own size gets none.
  void Add(const Bounds& bounds, const Mat4& matrix);
  // Darkens what has been drawn, without writing depth.
  void Draw(const WorldView& view);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 offset;  // From the patch's middle, along its own axes.
    Vec4 shape;   // Half its size, its softness and its strength.
  };

  void AddPatch(Vec3 center, Vec3 right, Vec2 half, float softness, float strength);

  Shader _shader;
  GpuMesh _mesh;
  std::vector<Vertex> _vertices;
  std::vector<glm::uvec3> _triangles;
  Vec3 _slide{};  // Along the floor, for each unit of height.
  Vec3 _shade{};
};
