/*
 * Holds the vector, angle and rotation helpers that are too long for the header. Most of the work
 * lies in the edge cases: zero lengths, rounding just outside a function's range, and directions
 * that leave a rotation undetermined.
 */
#include "engine/core/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float kTiny = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : V{};
}

float WrapTo360(float radians) {
  const float degrees = ToDegrees(radians);
  // Rounding noise just below zero becomes 0 instead of almost 360, while -90 becomes 270.
  return degrees < -1e-3f ? degrees + 360 : glm::max(degrees, 0.0f);
}

}  // namespace

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = glm::distance(from, to);
  // The test for zero keeps a negative step from dividing by zero.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Quat TurnTowards(Quat from, Quat to, float degrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Saturate keeps
  // a dot product rounded above 1 out of acos, which would give NaN.
  const float apart = ToDegrees(2 * std::acos(Saturate(std::abs(glm::dot(from, to)))));
  return apart <= degrees ? to : glm::normalize(glm::slerp(from, to, degrees / apart));
}

// From 350 to 10 the difference is -340, and its remainder is 20.
float AngleBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

Quat TurnAbout(Vec3 axis, float degrees) { return glm::angleAxis(ToRadians(degrees), axis); }

Quat Euler(Vec3 degrees) {
  return TurnAbout(kUp, degrees.y) * TurnAbout(kRight, degrees.x) * TurnAbout(kForward, degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, yaw and roll are the same turn: call it yaw.
  if (level < 1e-3f) return {WrapTo360(pitch), WrapTo360(std::atan2(-m[0].z, m[0].x)), 0};
  return {WrapTo360(pitch), WrapTo360(std::atan2(m[2].x, m[2].z)), WrapTo360(std::atan2(m[0].y, m[1].y))};
}

Quat Facing(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // With `forward` along `up` the cross product is zero, so another up is chosen. For +Y it is (0,
  // 1, -1), which keeps x at +X.
  if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? -kForward * z.y + kUp : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}
