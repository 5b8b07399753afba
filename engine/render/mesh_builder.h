#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gpu.h"
#include "engine/render/model.h"

Vec3 ToLinear(Color color);

// A model somewhere in the world.
struct Placement {
  const Model* model;
  Mat4 matrix;
  std::span<const Mat4> joints;
  Vec3 tint;  // Linear.
  float glow;
};

struct Triangle {
  Vec3 a, b, c;

  // Outward, and not of unit length.
  Vec3 Normal() const { return glm::cross(b - a, c - a); }
  Vec3 Center() const { return (a + b + c) / 3.0f; }
};

// Joins posed and placed models into one mesh, which then takes one draw.
class MeshBuilder {
 public:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    float glow;
  };
  static GpuMesh MakeMesh(const GpuMesh::Layout& instances = {0, {}});

  void Clear();

  // Takes only the triangles for which `keeps(Triangle)` is true, and only their vertices.
  void Add(const Placement& placement, auto keeps) {
    Place(placement);
    for (glm::uvec3 corners : placement.model->triangles) {
      if (_jointSpaces[_placed[corners.x].joint].isMirrored) std::swap(corners.y, corners.z);
      if (!keeps(Triangle{_placed[corners.x].position, _placed[corners.y].position,
                          _placed[corners.z].position}))
        continue;
      triangles.push_back(
          {Take(placement, corners.x), Take(placement, corners.y), Take(placement, corners.z)});
    }
  }

  Triangle At(glm::uvec3 corners) const {
    return {vertices[corners.x].position, vertices[corners.y].position, vertices[corners.z].position};
  }

  static bool IsMirrored(const Mat4& matrix);

  std::vector<Vertex> vertices;
  std::vector<glm::uvec3> triangles;

 private:
  static constexpr uint32_t kNotTaken = ~0u;

  struct Placed {
    Vec3 position;
    uint32_t joint;
    uint32_t index;  // In `vertices`, once a triangle needs it.
  };

  struct JointSpace {
    glm::mat3 normals;
    bool isMirrored;
  };

  void Place(const Placement& placement);
  uint32_t Take(const Placement& placement, uint32_t vertex);

  std::vector<Placed> _placed;
  std::vector<JointSpace> _jointSpaces;
};
