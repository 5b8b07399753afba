#pragma once

#include <span>

#include "engine/navigation/floor_plan.h"

inline constexpr float kNavCell = 0.125f;
// Detour links an edge to at most four polygons of the next tile, so edges have to stay short.
inline constexpr int kNavTileCells = 32;
inline constexpr float kNavTileSize = kNavCell * kNavTileCells;
// The area of the polygons that lie on avoided floor.
inline constexpr unsigned char kNavAvoidedArea = 1;

// The part of the plan that bears on a tile: the tile and a border around it.
Rect TileReach(const FloorPlan& plan, glm::ivec2 tile);

// Detour's data for one tile of the grid that starts at the world's origin, at height 0. It is from dtAlloc,
// for a dtNavMesh to take over, and empty where nothing can be walked.
std::span<unsigned char> BakeTile(const FloorPlan& plan, glm::ivec2 tile);

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}
