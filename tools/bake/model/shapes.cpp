/*
 * Builds meshes out of grids of points. AddSheet walks a grid, asks a callback for the position
 * and normal of a point, and joins neighbours with triangles. Lathe, Cylinder and Sphere prepare
 * an outline with normals and let Turned sweep it about Y, while Extrusion sweeps one along Z and
 * closes the ends with Triangulate. Triangles are indices into the shape's points, so whatever is
 * appended to a shape must be offset by the points it already has.
 */
#include "tools/bake/model/shapes.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <numeric>

#include "tools/bake/recipe/syntax.h"

using glm::vec2;
using glm::vec3;

namespace {

// Faces that meet at less than about 50 degrees are shaded as one curved surface.
constexpr float kSmoothCosine = 0.64f;

// Carries its own normal, so Cylinder and Sphere can state exact ones instead of having
// WithNormals derive them from the sides.
struct OutlinePoint {
  vec2 position;
  vec2 normal;
};

// The sine comes first: 0 degrees is (0, 1) and 90 degrees is (1, 0). Callers that use the pair as
// X and Z therefore start at +Z.
vec2 OnCircle(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }
// Positive when b lies anticlockwise of a, as for (1, 0) and (0, 1).
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// A sheet of `rows` by `columns` points; `at` gives the position and normal of each.
void AddSheet(Shape& shape, int rows, int columns, auto at) {
  const auto first = static_cast<unsigned>(shape.positions.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto [position, normal] = at(row, column);
      shape.positions.push_back(position);
      shape.normals.push_back(normal);
      // The first row and column have no cell behind them; a sheet of 2 by 2 points has one cell.
      if (row == 0 || column == 0) continue;
      const unsigned here = first + row * columns + column;
      // Both halves of a cell share the diagonal from this point to the one before it in the
      // previous row. With two columns and first at 0, point 3 gives (3, 2, 0) and (3, 0, 1).
      // Where two rows coincide, as at a doubled corner, the triangles have no area.
      shape.triangles.emplace_back(here, here - 1, here - columns - 1);
      shape.triangles.emplace_back(here, here - columns - 1, here - columns);
    }
  }
}

// Normals point to the right of the way. A sharp corner is listed twice, and a long side keeps its own
// normal beside a short one, so that flat faces stay flat.
std::vector<OutlinePoint> WithNormals(std::span<const vec2> given, bool isClosed) {
  std::vector<vec2> points(given.begin(), given.end());
  // A side between two equal neighbours has no length and could not be normalised.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) throw RecipeError("an outline needs two different points");
  const int count = static_cast<int>(points.size());
  // The right-hand normal of the side that starts at point i, as long as the side itself. A closed
  // outline wraps, so -1 is the last side. An open one clamps, so both neighbours of an end point
  // are its only side.
  const auto side = [&](int i) {
    const int from = isClosed ? (i + count) % count : std::clamp(i, 0, count - 2);
    const vec2 along = points[(from + 1) % count] - points[from];
    return vec2(along.y, -along.x);
  };
  std::vector<OutlinePoint> outline;
  // A closed outline visits its first point again at the end, which shuts the rim.
  for (int i = 0; i < count + isClosed; ++i) {
    const vec2 before = side(i - 1), after = side(i);
    if (glm::dot(glm::normalize(before), glm::normalize(after)) > kSmoothCosine) {
      // The vectors already have the length of their sides, so the weights are squared lengths:
      // sides of 3 and 1 count 9 to 1.
      outline.push_back(
          {points[i % count], glm::normalize(before * glm::length(before) + after * glm::length(after))});
    } else {
      // The order matters: the side behind must end with its own normal before the next side
      // begins with another.
      outline.push_back({points[i % count], glm::normalize(before)});
      outline.push_back({points[i % count], glm::normalize(after)});
    }
  }
  return outline;
}

Shape Turned(std::span<const OutlinePoint> profile, int sides, float arc) {
  Shape shape;
  AddSheet(shape, static_cast<int>(profile.size()), sides + 1, [&](int row, int column) {
    // The arc is centred on +Z: 180 degrees run from -90 to 90. The extra column lets a full turn
    // end on the place where it began.
    const vec2 out = OnCircle(arc * (static_cast<float>(column) / sides - 0.5f));
    const auto lift = [out](vec2 v) { return vec3(out.x * v.x, v.y, out.y * v.x); };
    return std::pair(lift(profile[row].position), lift(profile[row].normal));
  });
  return shape;
}

// By clipping ears. The outline runs anticlockwise.
std::vector<glm::uvec3> Triangulate(const std::vector<vec2>& outline) {
  std::vector<unsigned> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<glm::uvec3> triangles;
  // Tries corners in turn, going round what is left. Cutting one resets the misses; more misses in
  // a row than corners left means that a full round found no ear. An outline of n points gives n -
  // 2 triangles.
  for (size_t i = 0, misses = 0; left.size() >= 3; ++i) {
    const glm::uvec3 ear(left[i % left.size()], left[(i + 1) % left.size()], left[(i + 2) % left.size()]);
    const vec2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
    const auto isInside = [&](vec2 p) {
      // A point on the cut from c to a counts as inside, since the cut would run through it.
      // Points on the other two edges, or on a or b, do not block the ear.
      return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0;
    };
    // A cross product of 0 is allowed, so a point in the middle of a straight side is cut off as a
    // triangle without area.
    if (Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](unsigned k) {
          return k != ear.x && k != ear.y && k != ear.z && isInside(outline[k]);
        })) {
      triangles.push_back(ear);
      std::erase(left, ear.y);
      misses = 0;
    } else if (++misses > left.size()) {
      throw RecipeError("the outline crosses itself");
    }
  }
  return triangles;
}

}  // namespace

int SidesFor(float radius) {
  // Doubling after rounding keeps the number even. A radius of 1 gives 20 sides; 0.05 gives 4,
  // which is raised to 6.
  return std::clamp(2 * static_cast<int>(std::lround(10 * std::sqrt(radius))), 6, 28);
}

// A sphere cut into eighths that are pulled apart; the cuts become the edges and faces.
Shape Box(vec3 size, float round, int steps) {
  round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
  // Half the size of the inner box whose corners carry the rounding. A size of 2 with a round of
  // 0.25 gives 0.75, and the rounding brings it back to 1. The limit on round keeps this from
  // going below 0.
  const vec3 core = size / 2.0f - round;
  const vec3 middle(0, size.y / 2, 0);
  Shape shape;
  if (round == 0) {
    for (int face = 0; face < 6; ++face) {
      const glm::mat3 axes(1);
      // Faces 0 to 2 look along +X, +Y and +Z, and 3 to 5 the opposite way. Each has four points
      // of its own, so no normal is shared across an edge.
      const vec3 normal = axes[face % 3] * (face < 3 ? 1.0f : -1.0f);
      AddSheet(shape, 2, 2, [&](int row, int column) {
        const vec3 corner =
            normal + axes[(face + 1) % 3] * (row * 2.0f - 1) + axes[(face + 2) % 3] * (column * 2.0f - 1);
        return std::pair(middle + corner * core, normal);
      });
    }
    return shape;
  }

  const int points = steps + 1;
  // Each quarter turn has steps + 1 points, with both its ends included. The gaps between quarters
  // become the flat walls. Two more rows make the lids, and one more column closes the turn.
  AddSheet(shape, 2 * points + 2, 4 * points + 1, [&](int row, int column) {
    const int ring = std::clamp(row - 1, 0, 2 * points - 1);
    // The last column would be quarter 4; the remainder brings it back to quarter 0, where the
    // turn began.
    const int half = ring / points, quarter = column / points % 4;
    const vec2 tilt = OnCircle(90.0f * (half + static_cast<float>(ring % points) / steps));
    const vec2 out = OnCircle(90.0f * (quarter + static_cast<float>(column % points) / steps));
    const vec3 normal(out.x * tilt.x, tilt.y, out.y * tilt.x);
    const bool isLid = ring != row - 1;  // The outermost rows fold the top and bottom shut.
    // Quarters run from +Z by +X, -Z and -X, which fixes the signs of the corner. A lid row moves
    // its points to the +Z side, so the strip to the next row covers the whole top or bottom.
    const vec3 corner(quarter < 2 ? 1 : -1, half == 0 ? 1 : -1, isLid || quarter % 3 == 0 ? 1 : -1);
    return std::pair(middle + corner * core + normal * round, normal);
  });
  return shape;
}

Shape Lathe(std::span<const vec2> profile, int sides, float arc) {
  return Turned(WithNormals(profile, false), sides, arc);
}

Shape Cylinder(float radius, float topRadius, float height, float round, int sides) {
  // A cone with a top radius of 0 gets no rounding, because there is no room for it at the tip.
  round = std::min({round, height / 2, radius, topRadius});
  // Perpendicular to the slanted wall: radius 2, top radius 1 and height 1 give (1, 1) before
  // normalising.
  const vec2 side = glm::normalize(vec2(height, radius - topRadius)), up(0, 1);
  // The rows between the lids and the wall form one bevel, shaded from one normal to the other.
  // Without rounding they have no area and the edge is hard.
  const OutlinePoint profile[] = {{{0, 0}, -up},
                                  {{radius - round, 0}, -up},
                                  {{radius, round}, side},
                                  {{topRadius, height - round}, side},
                                  {{topRadius - round, height}, up},
                                  {{0, height}, up}};
  return Turned(profile, sides, 360);
}

Shape Sphere(int sides, float fromLatitude, float toLatitude) {
  // Rings follow the span of latitudes: 20 sides make 10 rings from pole to pole and 5 for half of
  // that.
  const int rings = std::max(2, static_cast<int>(std::lround(sides * (toLatitude - fromLatitude) / 360)));
  std::vector<OutlinePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    const vec2 point = OnCircle(90 - glm::mix(fromLatitude, toLatitude, static_cast<float>(i) / rings));
    // On a unit circle a point is its own normal. No lid is added, so a part of a sphere stays
    // open at its cut.
    profile.push_back({point, point});
  }
  return Turned(profile, sides, 360);
}

Shape Extrusion(std::vector<vec2> outline, float depth) {
  // The sign of the area tells the direction. Both Triangulate and the outward normals of the rim
  // need an anticlockwise outline, so a clockwise one is reversed.
  float twiceArea = 0;
  for (size_t i = 0; i < outline.size(); ++i)
    twiceArea += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (twiceArea < 0) std::ranges::reverse(outline);

  Shape shape;
  const std::vector<OutlinePoint> rim = WithNormals(outline, true);
  AddSheet(shape, static_cast<int>(rim.size()), 2, [&](int row, int column) {
    return std::pair(vec3(rim[row].position, depth * (column - 0.5f)), vec3(rim[row].normal, 0));
  });
  for (const float facing : {-1.0f, 1.0f}) {
    // Each end has its own copy of the points, since its normals differ from those of the rim. The
    // triangles are numbered from 0 and must be shifted.
    const auto first = static_cast<unsigned>(shape.positions.size());
    for (const vec2 point : outline) {
      shape.positions.emplace_back(point, facing * depth / 2);
      shape.normals.emplace_back(0, 0, facing);
    }
    for (const glm::uvec3 triangle : Triangulate(outline)) shape.triangles.push_back(triangle + first);
  }
  return shape;
}

Shape Tube(std::span<const vec3> path, float radius, int sides) {
  const int count = static_cast<int>(path.size());
  if (count < 2 || std::ranges::adjacent_find(path) != path.end())
    throw RecipeError("a tube needs two or more different points");
  std::vector<glm::quat> frames;
  glm::quat frame(1, 0, 0, 0);
  for (int i = 0; i < count; ++i) {
    // An inner point takes the direction from its predecessor to its successor, so the ring there
    // leans between both pieces. An end has one neighbour only.
    const vec3 along = glm::normalize(path[std::min(i + 1, count - 1)] - path[std::max(i - 1, 0)]);
    // Turns the previous frame by the shortest rotation onto the new direction. Building on the
    // frame before, instead of starting afresh, keeps the rings from twisting about the path.
    frames.push_back(frame = glm::rotation(frame * vec3(0, 0, 1), along) * frame);
  }

  const int capRings = sides > 6 ? 2 : 1;
  Shape shape;
  AddSheet(shape, count + 2 * capRings, sides + 1, [&](int row, int column) {
    const int i = std::clamp(row - capRings, 0, count - 1);
    // Runs from -90 degrees at the first pole to 0 along the path and 90 at the last pole. With
    // two cap rings the first rows are at -90, -45 and 0. The ends reach one radius beyond the
    // path.
    const vec2 cap = OnCircle(90.0f * (row - capRings - i) / capRings);
    const vec3 normal = frames[i] * vec3(OnCircle(360.0f * column / sides) * cap.y, cap.x);
    return std::pair(path[i] + normal * radius, normal);
  });
  return shape;
}

Shape Quad(vec2 size) {
  Shape shape;
  AddSheet(shape, 2, 2, [size](int row, int column) {
    return std::pair(vec3((column - 0.5f) * size.x, 0, (row - 0.5f) * size.y), vec3(0, 1, 0));
  });
  return shape;
}
