/*
 * Sorts still triangles into strips by depth and into cells by X, then draws the run of cells that
 * a view or a missing shadow calls for. SceneryGrid judges single triangles, and
 * SceneryStrip::Build packs the chosen ones into one mesh, those shown first and the casters
 * behind them. Bounds of shown cells are in the grid's space and those of caster cells in floor
 * space, so each list can be tested only against areas of its own space. OweShadows compares with
 * bounds that Build sets, so a Build has to come first.
 */
#include "engine/render/scenery_strip.h"

#include <algorithm>
#include <cmath>

namespace {

// Floors, and the rugs and road markings on them, shade nothing.
constexpr float kLowestCaster = 0.08f;
constexpr float kFarthest = 1e4f;

// Rounds down rather than toward zero, or the two cells beside the origin would share a number: at
// width 1.5, -0.5 gives -1 and 0.5 gives 0. The clamp keeps the cast within an int, and strip
// numbers within 2000 of zero, far from kWideStrip.
int Step(float distance, float width) {
  return static_cast<int>(std::floor(std::clamp(distance, -kFarthest, kFarthest) / width));
}

// The driver shades every vertex between the lowest and the highest index of a draw, so those of a range of
// cells are kept together: each takes the next number the first time a triangle uses it.
std::vector<MeshBuilder::Vertex> InOrderOfUse(std::span<const MeshBuilder::Vertex> vertices,
                                              std::span<glm::uvec3> triangles) {
  constexpr uint32_t kUnused = ~0u;
  std::vector<uint32_t> numbers(vertices.size(), kUnused);
  std::vector<MeshBuilder::Vertex> used;
  used.reserve(vertices.size());
  // Triangles (7, 2, 9) and (2, 9, 4) become (0, 1, 2) and (1, 2, 3), with vertices 7, 2, 9, 4
  // kept in that order. Vertices that no triangle uses are dropped.
  for (glm::uvec3& corners : triangles) {
    for (int k = 0; k < 3; ++k) {
      uint32_t& number = numbers[corners[k]];
      if (number == kUnused) {
        number = static_cast<uint32_t>(used.size());
        used.push_back(vertices[corners[k]]);
      }
      corners[k] = number;
    }
  }
  return used;
}

}  // namespace

int SceneryGrid::StripAt(float depth) { return Step(depth, kStripDepth); }

int SceneryGrid::StripOf(const Triangle& triangle) const {
  const auto& [a, b, c] = triangle;
  // Only the extent along the world's X and Z counts, so a tall, narrow wall still goes by its
  // depth. One 4 wide whose centre is at depth 12 goes to strip 2.
  const Vec3 size = glm::max(glm::max(a, b), c) - glm::min(glm::min(a, b), c);
  return std::max(size.x, size.z) > kWidestTriangle ? kWideStrip
                                                    : StripAt((worldToGrid * Vec4(triangle.Center(), 1)).z);
}

int SceneryGrid::CellOf(const Triangle& triangle) const {
  return Step((worldToGrid * Vec4(triangle.Center(), 1)).x, kCellWidth);
}

bool SceneryGrid::CanBeSeen(const Triangle& triangle) const {
  const Vec3 normal = triangle.Normal();
  // Scaling the limit by the normal's length saves normalising it. At a spread of 0.5, a face is
  // dropped once its normal is within 60 degrees of the view direction. A triangle without area
  // has a zero normal and is dropped too, as 0 < 0 fails.
  return glm::dot(normal, viewDirection) < viewSpread * glm::length(normal);
}

bool SceneryGrid::CastsShadow(const Triangle& triangle) const {
  return std::max({triangle.a.y, triangle.b.y, triangle.c.y}) > kLowestCaster &&
         glm::dot(triangle.Normal(), sunDirection) < 0;
}

void SceneryStrip::Build(const SceneryGrid& grid, const MeshBuilder& mesh, std::span<const glm::uvec3> shown,
                         std::span<const glm::uvec3> casting) {
  std::vector<glm::uvec3> sorted;
  sorted.reserve(shown.size() + casting.size());
  // Both calls append to `sorted`, and cells count triangles from its start: after 10 shown
  // triangles, the first caster is number 10.
  _shownCells = SortIntoCells(grid, mesh, shown, grid.worldToGrid, sorted);
  _casterCells = SortIntoCells(grid, mesh, casting, grid.worldToFloor, sorted);
  // Renumbers `sorted` in place, so it has to follow both sorts, which look corners up by their
  // old numbers, and precede the upload of the indices.
  _mesh.SetVertices(InOrderOfUse(mesh.vertices, sorted));
  _mesh.SetIndices(sorted);
  _casterBounds = {};
  for (const Cell& cell : _casterCells) _casterBounds.Add(cell.bounds);
}

// Unwanted cells between the first and the last wanted one are drawn as well: if 2 and 5 are
// wanted, so go 3 and 4. Once the forward search has found a cell, the backward one must find one
// too.
void SceneryStrip::DrawCells(const std::vector<Cell>& cells, auto isWanted) const {
  const auto first = std::ranges::find_if(cells, isWanted, &Cell::bounds);
  if (first == cells.end()) return;
  const auto last = std::ranges::find_if(cells.rbegin(), cells.rend(), isWanted, &Cell::bounds);
  _mesh.Draw(first->firstTriangle, last->endTriangle - first->firstTriangle);
}

void SceneryStrip::Draw(const Frustum& frustum) const {
  DrawCells(_shownCells, [&frustum](const Bounds& cell) { return frustum.Touches(cell); });
}

bool SceneryStrip::IsIn(const Frustum& frustum) const {
  return std::ranges::any_of(_shownCells,
                             [&frustum](const Cell& cell) { return frustum.Touches(cell.bounds); });
}

void SceneryStrip::OweShadows(const Bounds& area) {
  if (area.Overlaps(_casterBounds)) _owed.Add(area);
}

void SceneryStrip::DrawOwedShadows() {
  // Sets neither target nor shader, so ShadowMap::BeginCasters has to come first.
  DrawCells(_casterCells, [this](const Bounds& cell) { return cell.Overlaps(_owed); });
  _owed = {};
}

std::vector<SceneryStrip::Cell> SceneryStrip::SortIntoCells(const SceneryGrid& grid, const MeshBuilder& mesh,
                                                            std::span<const glm::uvec3> triangles,
                                                            const Mat4& space,
                                                            std::vector<glm::uvec3>& sorted) {
  std::vector<std::pair<int, uint32_t>> order;
  order.reserve(triangles.size());
  // Cells always go by the grid's X; `space` affects only their bounds. The index in each pair
  // keeps triangles of one cell in the order given.
  for (uint32_t i = 0; i < triangles.size(); ++i) order.emplace_back(grid.CellOf(mesh.At(triangles[i])), i);
  std::ranges::sort(order);

  std::vector<Cell> cells;
  for (size_t i = 0; i < order.size(); ++i) {
    // Columns without triangles get no cell, so a cell's place in the list is not its number.
    if (i == 0 || order[i].first != order[i - 1].first) cells.push_back({.firstTriangle = sorted.size()});
    const glm::uvec3 corners = sorted.emplace_back(triangles[order[i].second]);
    for (int k = 0; k < 3; ++k)
      cells.back().bounds.Add(Vec3(space * Vec4(mesh.vertices[corners[k]].position, 1)));
    cells.back().endTriangle = sorted.size();
  }
  return cells;
}
