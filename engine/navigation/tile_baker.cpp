/*
 * Turns a floor plan into Detour tile data, one square tile at a time. BakeTile widens the tile by
 * a border, BuildPolygons lays flat cells over that area and takes them through Recast's erosion,
 * regions and contours to polygons, and the result is packed for Detour. The steps must run in
 * this order, as each reads what the last one left. A step that fails, or a tile without polygons,
 * ends in an empty span.
 */
#include "engine/navigation/tile_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kHeadroomCells = 3;
constexpr int kClimbCells = 1;
constexpr float kContourErrorCells = 1.1f;

// Ties a Recast object to its own free function, so the early returns below release it too.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* pointer, void (*free)(T*)) {
  return {pointer, free};
}

// Rounds up, so that walkers never get less than the clearance asked for: 0.375 is exactly 3
// cells, while 0.4 becomes 4.
int ClearanceCells(const FloorPlan& plan) { return static_cast<int>(std::ceil(plan.clearance / kNavCell)); }
// Erosion also eats inward from the outer edge of the laid cells. The border is 3 cells wider than
// that, so the false edge stays out of the tile: a clearance of 3 cells gives a border of 6.
int BorderCells(const FloorPlan& plan) { return ClearanceCells(plan) + 3; }

std::vector<Footprint> Within(const Rect& area, std::vector<Footprint> footprints) {
  std::erase_if(footprints,
                [&area](const Footprint& footprint) { return !Overlap(area, footprint.Bounds()); });
  return footprints;
}

// The floor is flat, so cells are laid directly instead of rasterising triangles.
void LayCells(rcContext& context, rcHeightfield& field, const FloorPlan& plan, const Rect& area) {
  // Sorting out the distant footprints once spares every cell from testing them.
  const std::vector<Footprint> floors = Within(area, plan.floors);
  const std::vector<Footprint> obstacles = Within(area, plan.obstacles);
  std::vector<Footprint> avoided = plan.avoided;
  // Erosion keeps walkers clear of holes but not of avoided floor, so that is grown by the
  // clearance here. It has to happen before the filter, since a footprint just out of reach may
  // grow into it.
  for (Footprint& footprint : avoided) footprint.radius += plan.clearance;
  avoided = Within(area, std::move(avoided));
  for (int z = 0; z < field.height; ++z) {
    for (int x = 0; x < field.width; ++x) {
      // A cell is judged by its middle: with the area starting at 0, the first one is sampled at
      // 0.0625.
      const Vec2 point = area.min + (Vec2(x, z) + 0.5f) * kNavCell;
      const auto covers = [point](const Footprint& footprint) { return footprint.Contains(point); };
      // A cell left without a span is a hole. Obstacles win over floor wherever they overlap.
      if (std::ranges::none_of(floors, covers) || std::ranges::any_of(obstacles, covers)) continue;
      const bool isAvoided = std::ranges::any_of(avoided, covers);
      rcAddSpan(&context, field, x, z, 0, 1, isAvoided ? kNavAvoidedArea : RC_WALKABLE_AREA, kClimbCells);
    }
  }
}

// Recast would drop the corners where a wall meets the tile's border, which can pull the edge beside them off
// the border and so cut the tile off from its neighbour.
rcContourSet& KeepingBorderCorners(rcContourSet& contours) {
  for (const rcContour& contour : std::span(contours.conts, contours.nconts)) {
    // A contour vertex is four ints, x, y, z and then the region with its flags, so the flag is
    // cleared in the fourth.
    for (int i = 0; i < contour.nverts; ++i) contour.verts[i * 4 + 3] &= ~RC_BORDER_VERTEX;
  }
  return contours;
}

bool BuildPolygons(const FloorPlan& plan, const Rect& area, rcPolyMesh& polygons) {
  rcContext context(false);
  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  // Must match the width of TileReach: 32 + 2 * 6 = 44 cells are 5.5 units, as are 4 + 2 * 0.75.
  const int cells = kNavTileCells + 2 * BorderCells(plan);
  // Recast walks on top of a cell, so start one below the floor.
  const float low[] = {area.min.x, -kNavCell, area.min.y};
  const float high[] = {area.max.x, 1, area.max.y};

  if (!rcCreateHeightfield(&context, *field, cells, cells, low, high, kNavCell, kNavCell)) return false;
  LayCells(context, *field, plan, area);
  // The chain stops at the first step that fails, and early for a tile with no floor. Giving the
  // border to the region step keeps its cells out of the polygons.
  return rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *compact) &&
         compact->spanCount > 0 && rcErodeWalkableArea(&context, ClearanceCells(plan), *compact) &&
         rcBuildRegionsMonotone(&context, *compact, BorderCells(plan), 0, 0) &&
         rcBuildContours(&context, *compact, kContourErrorCells, 0, *contours) &&
         rcBuildPolyMesh(&context, KeepingBorderCorners(*contours), DT_VERTS_PER_POLYGON, polygons) &&
         polygons.npolys > 0;
}

}  // namespace

Rect TileReach(const FloorPlan& plan, glm::ivec2 tile) {
  const float border = BorderCells(plan) * kNavCell;
  // With a clearance of 0.375, tile (1, 0) reaches from 3.25 to 8.75 along x and from -0.75 to
  // 4.75 along z.
  return {Vec2(tile) * kNavTileSize - border, Vec2(tile + 1) * kNavTileSize + border};
}

std::span<unsigned char> BakeTile(const FloorPlan& plan, glm::ivec2 tile) {
  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  if (!BuildPolygons(plan, TileReach(plan, tile), *polygons)) return {};

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.tileX = tile.x;
  params.tileY = tile.y;
  // Recast has taken the border off these bounds by now, so they are those of the tile itself.
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.walkableHeight = kHeadroomCells * kNavCell;
  params.walkableRadius = plan.clearance;
  params.walkableClimb = kClimbCells * kNavCell;
  params.cs = params.ch = kNavCell;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {};
  return {data, static_cast<size_t>(size)};
}
