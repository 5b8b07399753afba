#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

// A box along the axes. The default holds nothing.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Overlaps(const Bounds& other) const;
  // The box around this one once it is moved.
  Bounds Transformed(const Mat4& matrix) const;

  bool operator==(const Bounds&) const = default;
};

// What a camera can see, as six planes that face inward: left, right, bottom, top, near and far.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // A point on a plane is inside.
  bool Contains(Vec3 point) const;
  // May also be true of a box just outside a corner.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> _planes;
};
