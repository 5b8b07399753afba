/*
 * Tests boxes against each other and against a camera's planes, and moves them by a matrix. Boxes
 * are handled as a center and half a size.
 */
#include "engine/render/bounds.h"

#include <algorithm>
#include <glm/matrix.hpp>

bool Bounds::Overlaps(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() * 0.5f;
  Vec3 reach{};
  // Absolute values add up the furthest reach of any corner: a quarter turn about y makes half
  // sizes (1, 2, 3) into (3, 2, 1).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
  // glm stores columns, so transposing gives access to rows. The planes are not normalized, as the
  // tests need just the sign.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Contains(Vec3 point) const { return Touches({point, point}); }

bool Frustum::Touches(const Bounds& box) const {
  const Vec4 center(box.Center(), 1);
  const Vec3 half = box.Size() * 0.5f;
  return !box.IsEmpty() && std::ranges::all_of(_planes, [&](Vec4 plane) {
    // Tests the corner furthest along the plane's normal.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}
