#pragma once

#include <vector>

#include "engine/core/math.h"

// A rectangle on the floor (world X and Z) with a margin around it; a circle is a margin and no size.
struct Footprint {
  Vec2 center{};
  Vec2 right{1, 0};
  Vec2 halfSize{};
  float radius = 0;

  bool Contains(Vec2 point) const {
    const Vec2 offset = point - center;
    const Vec2 along(glm::dot(offset, right), offset.y * right.x - offset.x * right.y);
    const Vec2 outside = glm::max(glm::abs(along) - halfSize, 0.0f);
    return glm::dot(outside, outside) <= radius * radius;
  }

  Rect Bounds() const {
    const Vec2 axis = glm::abs(right);
    const Vec2 reach = axis * halfSize.x + Vec2(axis.y, axis.x) * halfSize.y + radius;
    return {center - reach, center + reach};
  }

  bool operator==(const Footprint&) const = default;
};

// Where one may walk: on a floor and in no obstacle, keeping `clearance` from the edges. Paths go round the
// avoided parts, and `clearance` from them, unless there is no other way; walking by hand crosses them
// freely.
struct FloorPlan {
  std::vector<Footprint> floors;
  std::vector<Footprint> obstacles;
  std::vector<Footprint> avoided;
  float clearance = 0;
};
