/*
 * Wraps a tiled Detour mesh and answers questions about nearest points, paths, sight and sliding.
 * Update compares the new floor plan with the last one, bakes only the affected tiles again, and
 * then numbers the connected regions, the islands, in the polygons' flags. Those numbers make
 * reachability a plain comparison, so the nearest reachable point is found without a path search.
 * Each rebuild raises the version, after which spots handed out earlier must not be used.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/navigation/tile_baker.h"

namespace {

// Detour packs tile, polygon and a salt into one reference. In 32 bits, 1024 tiles take 10 and 256
// polygons take 8, leaving 14 for the salt. Its init fails with fewer than 10, so these limits
// cannot grow freely.
constexpr int kMaxTiles = 1024;
constexpr int kMaxPolygonsInTile = 256;
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 64;
constexpr float kEverywhere = 200;
// A pocket smaller than this, say behind a machine, is no place to put anybody.
constexpr float kSmallestIslandArea = 3;

// A polygon's flags hold the number of its island. Detour's default filter skips those with 0.
constexpr unsigned short kNoIsland = 0;
constexpr unsigned short kUnnumbered = 0xffff;

// Treats avoided floor like any other. Everything but the path search that goes round it uses this
// one.
const dtQueryFilter kFilter;

// Paths take a way round avoided floor unless it is this many times as long.
constexpr float kAvoidedCost = 3;

dtQueryFilter CostingFilter() {
  dtQueryFilter filter;
  filter.setAreaCost(kNavAvoidedArea, kAvoidedCost);
  return filter;
}
const dtQueryFilter kPathFilter = CostingFilter();

// Converts between floor points and Detour's three floats, whose middle one is the height. The
// whole mesh is asked at height 0.
struct Point {
  Point() = default;
  explicit Point(Vec2 p) : xyz{p.x, 0, p.y} {}
  Vec2 Flat() const { return {xyz[0], xyz[2]}; }
  float xyz[3]{};
};

// Compares footprints exactly, so one that moved by a hair counts as both removed and added.
void AppendMissing(std::vector<Footprint>& out, std::span<const Footprint> these,
                   std::span<const Footprint> from) {
  for (const Footprint& footprint : these) {
    if (std::ranges::find(from, footprint) == from.end()) out.push_back(footprint);
  }
}

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
  float twice = 0;
  for (int i = 0; i < polygon.vertCount; ++i) {
    const float* a = &tile.verts[polygon.verts[i] * 3];
    const float* b = &tile.verts[polygon.verts[(i + 1) % polygon.vertCount] * 3];
    // The shoelace sum, twice the area, with a sign that depends on the winding. A 2 by 3
    // rectangle sums to 12 and gives 6.
    twice += a[0] * b[2] - b[0] * a[2];
  }
  return std::abs(twice) / 2;
}

// Gives `number` to everything connected to the seed, then takes it back if the whole is too
// small. Polygons reset to kNoIsland fail the filter, so queries behave as if they were not there.
void FloodIsland(dtNavMesh& mesh, dtPolyRef seed, unsigned short number) {
  std::vector<dtPolyRef> island{seed};
  mesh.setPolyFlags(seed, number);
  float area = 0;
  // The list grows while it is walked, so it is read by index: push_back may move its storage.
  for (size_t i = 0; i < island.size(); ++i) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(island[i], &tile, &polygon);
    area += AreaOf(*tile, *polygon);
    // Links also lead into neighbouring tiles, so an island is not cut off at a tile's edge.
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      const dtPolyRef neighbour = tile->links[link].ref;
      unsigned short flags = kNoIsland;
      mesh.getPolyFlags(neighbour, &flags);
      if (flags != kUnnumbered) continue;
      // Marked before it is queued, so that a polygon with several neighbours enters the list
      // once.
      mesh.setPolyFlags(neighbour, number);
      island.push_back(neighbour);
    }
  }
  if (area >= kSmallestIslandArea) return;
  for (const dtPolyRef polygon : island) mesh.setPolyFlags(polygon, kNoIsland);
}

void ForEachPolygon(const dtNavMesh& mesh, auto visit) {
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // Unused tile slots have no header and are skipped.
    for (int p = 0; tile->header && p < tile->header->polyCount; ++p)
      visit(mesh.getPolyRefBase(tile) | p, tile->polys[p]);
  }
}

// Keeps the best candidate while Detour hands over polygons in batches. `distance` starts as the
// range and shrinks with each find, so nothing beyond the range is ever accepted.
struct NearestSearch : dtPolyQuery {
  NearestSearch(const dtNavMeshQuery& query, Vec2 point, float range, std::optional<unsigned short> island)
      : query(query), point(point), distance(range), island(island) {}

  void process(const dtMeshTile*, dtPoly** polygons, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      // Without an island, any polygon that passed the query's filter will do.
      if (island && polygons[i]->flags != island) continue;
      Point closest;
      // For a point inside the polygon this gives the point itself, at distance 0. NearestEdge
      // relies on that to tell inside from outside.
      query.closestPointOnPolyBoundary(refs[i], Point(point).xyz, closest.xyz);
      const float candidate = glm::distance(closest.Flat(), point);
      if (candidate > distance) continue;
      distance = candidate;
      best = {refs[i], closest.Flat()};
    }
  }

  const dtNavMeshQuery& query;
  Vec2 point;
  float distance;
  std::optional<unsigned short> island;
  std::optional<NavSpot> best;
};

}  // namespace

NavMesh::NavMesh() : _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()) {
  const dtNavMeshParams params{{0, 0, 0}, kNavTileSize, kNavTileSize, kMaxTiles, kMaxPolygonsInTile};
  _mesh->init(&params);
  // The query keeps a plain pointer to the mesh. _mesh is declared before _query and so outlives
  // it.
  _query->init(_mesh.get(), kMaxSearchNodes);
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

void NavMesh::Update(const FloorPlan& plan) {
  std::vector<Footprint> changed;
  const bool isSameClearance = plan.clearance == _plan.clearance;
  // Clearance shapes every edge, so when it changes all floors count as changed, as if there had
  // been none before.
  AppendMissing(changed, plan.floors, isSameClearance ? _plan.floors : std::span<const Footprint>());
  // Footprints that are gone matter too: the tiles they used to shape must be baked without them.
  AppendMissing(changed, _plan.floors, plan.floors);
  AppendMissing(changed, plan.obstacles, _plan.obstacles);
  AppendMissing(changed, _plan.obstacles, plan.obstacles);
  AppendMissing(changed, plan.avoided, _plan.avoided);
  AppendMissing(changed, _plan.avoided, plan.avoided);
  // Leaves the version alone, so spots and paths stay valid when the plan is the same.
  if (changed.empty()) return;

  Rebake(changed, plan);
  // Done for the whole mesh, since one new wall or gap can split or join islands far beyond the
  // tiles baked again.
  NumberIslands();
  _plan = plan;
  ++_version;
}

std::optional<NavSpot> NavMesh::Nearest(Vec2 point, float range) const {
  return NearestOnIsland(point, range, {});
}

std::optional<NavSpot> NavMesh::NearestReachable(const NavSpot& from, Vec2 point, float range) const {
  unsigned short island = kNoIsland;
  _mesh->getPolyFlags(from.polygon, &island);
  return NearestOnIsland(point, range, island);
}

std::optional<Vec2> NavMesh::NearestEdge(Vec2 point) const {
  const std::optional<NavSpot> spot = Nearest(point, kEverywhere);
  if (!spot) return std::nullopt;
  // A different point means that the one asked about was off the mesh, and the nearest point found
  // is already on the edge.
  if (spot->point != point) return spot->point;
  float distance = 0;
  Point edge(point), normal;
  _query->findDistanceToWall(spot->polygon, Point(point).xyz, kEverywhere, &kFilter, &distance, edge.xyz,
                             normal.xyz);
  return edge.Flat();
}

bool NavMesh::FindPath(const NavSpot& from, const NavSpot& to, std::vector<Vec2>& corners,
                       bool avoidsFloor) const {
  corners.clear();
  const Point start(from.point), end(to.point);
  dtPolyRef polygons[kMaxPathPolygons];
  int polygonCount = 0;
  _query->findPath(from.polygon, to.polygon, start.xyz, end.xyz, avoidsFloor ? &kPathFilter : &kFilter,
                   polygons, &polygonCount, kMaxPathPolygons);
  // Detour gives a partial path when it cannot reach the goal or runs out of nodes or room, so the
  // last polygon has to be checked.
  if (polygonCount == 0 || polygons[polygonCount - 1] != to.polygon) return false;

  float points[kMaxCorners * 3];
  int pointCount = 0;
  _query->findStraightPath(start.xyz, end.xyz, polygons, polygonCount, points, nullptr, nullptr, &pointCount,
                           kMaxCorners);

  // The search weighs polygons by their edges' middles and so makes needless bends: skip to what is in sight.
  NavSpot at = from;
  // Point 0 is the start. From each corner the farthest point is tried first, going back to the
  // very next one, which is taken unchecked. Of points 0 to 4, if 2 is the farthest open from 0,
  // then 1 is dropped and the search goes on from 2. With a single point no corner is added, which
  // NavAgent::Plan reads as arrived.
  for (int reached = 0; reached < pointCount - 1;) {
    int next = pointCount - 1;
    const auto corner = [&points](int i) { return Vec2(points[i * 3], points[i * 3 + 2]); };
    const auto isOpen = [&](Vec2 to) { return avoidsFloor ? IsClearWay(at, to) : IsInSight(at, to); };
    while (next > reached + 1 && !isOpen(corner(next))) --next;
    corners.push_back(corner(reached = next));
    // Finds the polygon under the new corner, which the next ray has to start from.
    at = Slide(at, corners.back());
  }
  return true;
}

bool NavMesh::IsInSight(const NavSpot& from, Vec2 to) const {
  constexpr float kWholeWay = 0.999f;  // A corner lies on a wall, so the ray may stop right at it.
  dtRaycastHit hit{};
  _query->raycast(from.polygon, Point(from.point).xyz, Point(to).xyz, &kFilter, 0, &hit);
  // Detour reports the share of the way to the first wall, or a huge number if it hit none.
  return hit.t >= kWholeWay;
}

bool NavMesh::IsClearWay(const NavSpot& from, Vec2 to) const {
  constexpr float kWholeWay = 0.999f;
  constexpr int kMaxCrossed = 64;
  dtPolyRef crossed[kMaxCrossed];
  dtRaycastHit hit{};
  // The ray lists the polygons it crosses only if it is given room for them.
  hit.path = crossed;
  hit.maxPath = kMaxCrossed;
  _query->raycast(from.polygon, Point(from.point).xyz, Point(to).xyz, &kFilter, 0, &hit);
  if (hit.t < kWholeWay) return false;
  // Either end may lie on avoided floor, but not what is between them.
  for (int i = 1; i + 1 < hit.pathCount; ++i) {
    if (IsAvoided(crossed[i])) return false;
  }
  return true;
}

bool NavMesh::IsAvoided(unsigned polygon) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* found = nullptr;
  // The checked lookup fails for a reference that is no longer valid, and the answer is then
  // false.
  return dtStatusSucceed(_mesh->getTileAndPolyByRef(polygon, &tile, &found)) &&
         found->getArea() == kNavAvoidedArea;
}

NavSpot NavMesh::Slide(const NavSpot& from, Vec2 to) const {
  const NavSpot moved = MoveAlongSurface(from, to);
  // Detour may not leave a polygon's corner by a step much shorter than a cell, and then stands still there
  // for good. A step a cell long gets it off the corner.
  const Vec2 step = to - from.point;
  // Retries only if there was no movement although a short one was asked for. The longer step can
  // end past `to`, by less than a cell.
  if (moved.point != from.point || step == Vec2{} || glm::length(step) >= kNavCell) return moved;
  return MoveAlongSurface(from, from.point + glm::normalize(step) * kNavCell);
}

NavSpot NavMesh::MoveAlongSurface(const NavSpot& from, Vec2 to) const {
  constexpr int kMaxVisited = 64;
  dtPolyRef visited[kMaxVisited];
  int visitedCount = 0;
  Point end;
  _query->moveAlongSurface(from.polygon, Point(from.point).xyz, Point(to).xyz, &kFilter, end.xyz, visited,
                           &visitedCount, kMaxVisited);
  // The last polygon visited is the one that holds the end point.
  return visitedCount > 0 ? NavSpot{visited[visitedCount - 1], end.Flat()} : from;
}

// Replaces each tile that a changed footprint can influence, including tiles it only touches
// through the border that baking looks at around them.
void NavMesh::Rebake(std::span<const Footprint> changed, const FloorPlan& plan) {
  // The tile at 0, 0 starts at the origin, so the negated minimum of its reach is the width of
  // that border.
  const Vec2 border = -TileReach(plan, {0, 0}).min;
  std::set<std::pair<int, int>> tiles;
  for (const Footprint& footprint : changed) {
    // Rounds down, also below zero, where a cast would round towards it. If tiles were 10 long
    // with a border of 1, a footprint from 10.5 to 12 would touch tiles 0 and 1.
    const glm::ivec2 first = glm::floor((footprint.Bounds().min - border) / kNavTileSize);
    const glm::ivec2 last = glm::floor((footprint.Bounds().max + border) / kNavTileSize);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) tiles.emplace(x, z);
    }
  }
  // The old tiles go first, because addTile refuses a place that is taken.
  for (const auto& [x, z] : tiles) _mesh->removeTile(_mesh->getTileRefAt(x, z, 0), nullptr, nullptr);
  for (const auto& [x, z] : tiles) {
    const std::span<unsigned char> data = BakeTile(plan, {x, z});
    // Empty data leaves the place without a tile. With DT_TILE_FREE_DATA the mesh owns the data
    // once it is added; after a failure it is still ours to free.
    if (data.empty() ||
        dtStatusSucceed(_mesh->addTile(data.data(), data.size(), DT_TILE_FREE_DATA, 0, nullptr)))
      continue;
    dtFree(data.data());
    Log::Error("The floor is too large for the navigation mesh at tile {}, {}", x, z);
  }
}

void NavMesh::NumberIslands() {
  // Clears the old numbers everywhere first, since the flood enters only unnumbered polygons and
  // would otherwise stop at tiles that were not baked again.
  ForEachPolygon(*_mesh, [this](dtPolyRef ref, const dtPoly&) { _mesh->setPolyFlags(ref, kUnnumbered); });
  unsigned short islands = 0;
  ForEachPolygon(*_mesh, [&](dtPolyRef ref, const dtPoly& polygon) {
    // The flags are read from the mesh itself, so polygons already reached by an earlier flood are
    // passed over.
    if (polygon.flags == kUnnumbered) FloodIsland(*_mesh, ref, ++islands);
  });
}

std::optional<NavSpot> NavMesh::NearestOnIsland(Vec2 point, float range,
                                                std::optional<unsigned short> island) const {
  NearestSearch search(*_query, point, range, island);
  // Half sizes of a box around the point. Its corners lie beyond the range, and NearestSearch
  // turns away what is found there.
  const float extents[] = {range, 1, range};
  _query->queryPolygons(Point(point).xyz, extents, &kFilter, &search);
  return search.best;
}
