#pragma once

#include <vector>

#include "engine/render/mesh_builder.h"

// How still triangles are sorted for one direction of view and of sunlight.
struct SceneryGrid {
  // Triangles too large for any one strip have this one to themselves.
  static constexpr int kWideStrip = 1 << 30;
  static constexpr float kStripDepth = 5;
  static constexpr float kCellWidth = 1.5f;
  static constexpr float kWidestTriangle = 9;

  // `depth` is Z in the grid's space.
  static int StripAt(float depth);
  int StripOf(const Triangle& triangle) const;
  int CellOf(const Triangle& triangle) const;
  // False if it faces away from the camera wherever that may move without turning.
  bool CanBeSeen(const Triangle& triangle) const;
  bool CastsShadow(const Triangle& triangle) const;

  // Turns the world so that the camera looks along +Z, and down.
  Mat4 worldToGrid{1};
  Vec3 viewDirection{};
  // The sine of the largest angle between that and a line of sight.
  float viewSpread = 0;
  Vec3 sunDirection{};
  Mat4 worldToFloor{1};
};

// The still triangles in one band of the world that runs across the screen. They are sorted into cells from
// left to right, so whatever part of the band is wanted is one range, and one draw.
class SceneryStrip {
 public:
  // `shown` and `casting` are triangles of `mesh`.
  void Build(const SceneryGrid& grid, const MeshBuilder& mesh, std::span<const glm::uvec3> shown,
             std::span<const glm::uvec3> casting);

  // The frustum is in the grid's space.
  void Draw(const Frustum& frustum) const;
  bool IsIn(const Frustum& frustum) const;

  // In floor space, like the areas below.
  const Bounds& CasterBounds() const { return _casterBounds; }
  // Notes that its shadows in `area` are missing from the map, until DrawOwedShadows.
  void OweShadows(const Bounds& area);
  bool OwesShadows() const { return !_owed.IsEmpty(); }
  void DrawOwedShadows();

 private:
  struct Cell {
    Bounds bounds;
    size_t firstTriangle;
    size_t endTriangle;
  };

  static std::vector<Cell> SortIntoCells(const SceneryGrid& grid, const MeshBuilder& mesh,
                                         std::span<const glm::uvec3> triangles, const Mat4& space,
                                         std::vector<glm::uvec3>& sorted);
  void DrawCells(const std::vector<Cell>& cells, auto isWanted) const;

  GpuMesh _mesh = MeshBuilder::MakeMesh();
  std::vector<Cell> _shownCells;
  std::vector<Cell> _casterCells;
  Bounds _casterBounds;
  Bounds _owed;
};
