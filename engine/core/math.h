#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
// glm leaves these uninitialised unless asked: write `Vec3 offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }
constexpr float Saturate(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Not clamped: a `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The vector's shadow on the floor.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// A vector too short to have a direction normalises to zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

// At most `step` nearer to `to`, and never past it.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Quat TurnTowards(Quat from, Quat to, float degrees);

// The shortest turn from one angle to another, -180 to 180.
float AngleBetween(float from, float to);

Quat TurnAbout(Vec3 axis, float degrees);
// Applied Z first, then X, then Y. Positive yaw turns +Z toward +X; positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
// Each angle is 0 to 360.
Vec3 EulerAngles(Quat rotation);
// Turns +Z to `forward`; no rotation for a zero vector.
Quat Facing(Vec3 forward, Vec3 up = kUp);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};
