/*
 * Maps a verb and its evaluated sizes to a call of one shape builder. MakeShape picks the maker;
 * the maker checks how many numbers it was given and then asks for options by name, with a
 * fallback. Asking marks an option as read, so a maker must ask only for what it uses: `sides` on
 * a box stays unread and can be reported by Arguments::RejectUnread.
 */
#include "tools/bake/model/shape_verbs.h"

#include <fmt/core.h>

#include <algorithm>

using glm::vec2;
using glm::vec3;

namespace {

vec2 Pair(const Value& value) {
  if (value.numbers.size() != 2)
    throw RecipeError(fmt::format("expected two numbers, found {}", value.numbers.size()));
  return {value.numbers[0], value.numbers[1]};
}

std::vector<vec2> Pairs(const std::vector<Value>& values) {
  std::vector<vec2> pairs;
  std::ranges::transform(values, std::back_inserter(pairs), Pair);
  return pairs;
}

// Checks the smallest of the numbers, so `1,0,1` fails as a whole. MakeSphere relies on this when
// it divides by the radii.
const Value& Only(const std::vector<Value>& sizes) {
  if (sizes.size() != 1) throw RecipeError(fmt::format("expected one size, found {}", sizes.size()));
  if (std::ranges::min(sizes[0].numbers) <= 0) throw RecipeError("a size must be above 0");
  return sizes[0];
}

// The cast drops the fraction before the lower limit applies, so 2.9 becomes 2 and then 3.
int Sides(Arguments& options, float radius) {
  return std::max(3, static_cast<int>(options.Number("sides", SidesFor(radius))));
}

Shape MakeBox(vec3 size, Arguments& options) {
  constexpr float kWidestBevel = 0.09f;  // A rounder edge needs more than one facet.
  const float round = options.Number("round", 0);
  // Box divides by the number of steps, so 0 is raised to 1. Without the option, a round of 0.05
  // gets one facet and 0.2 gets two.
  return Box(size, round,
             std::max(1, static_cast<int>(options.Number("steps", round > kWidestBevel ? 2 : 1))));
}

Shape MakeCylinder(vec2 size, Arguments& options) {
  const float top = options.Number("top", size.x);
  // The wider end decides the number of sides, so a cylinder that widens upwards stays smooth at
  // its top.
  return Cylinder(size.x, top, size.y, options.Number("round", 0), Sides(options, std::max(size.x, top)));
}

Shape MakeSphere(vec3 radii, Arguments& options) {
  Shape shape = Sphere(Sides(options, std::max(radii.x, radii.z)), options.Number("from", -90),
                       options.Number("to", 90));
  for (vec3& position : shape.positions) position *= radii;
  // Normals scale by the inverse of the radii, or they would lean off a stretched surface. With
  // radii 2,1,1 the normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
  for (vec3& normal : shape.normals) normal = glm::normalize(normal / radii);
  return shape;
}

Shape MakeLathe(const std::vector<vec2>& profile, Arguments& options) {
  float widest = 0;
  for (const vec2 point : profile) widest = std::max(widest, point.x);
  return Lathe(profile, Sides(options, widest), options.Number("arc", 360));
}

Shape MakeTorus(vec2 radii, Arguments& options) {
  constexpr int kSides = 8;
  std::vector<vec2> profile;
  for (int i = 0; i <= kSides; ++i) {
    // Starts at the bottom and goes round by the outside, which makes the normals of the lathe
    // point out of the ring. The ninth point closes the circle.
    const float angle = glm::radians(360.0f * i / kSides - 90);
    profile.emplace_back(radii.x + radii.y * std::cos(angle), radii.y * std::sin(angle));
  }
  return MakeLathe(profile, options);
}

Shape MakeTube(const std::vector<Value>& points, Arguments& options) {
  std::vector<vec3> path;
  std::ranges::transform(points, std::back_inserter(path), &Value::Triple);
  const float radius = options.Number("radius", 0.05f);
  return Tube(path, radius, Sides(options, radius));
}

}  // namespace

std::optional<Shape> MakeShape(std::string_view verb, const std::vector<Value>& sizes, Arguments& options) {
  if (verb == "box") return MakeBox(Only(sizes).Triple(), options);
  if (verb == "cylinder") return MakeCylinder(Pair(Only(sizes)), options);
  if (verb == "sphere") return MakeSphere(Only(sizes).Triple(), options);
  if (verb == "torus") return MakeTorus(Pair(Only(sizes)), options);
  if (verb == "lathe") return MakeLathe(Pairs(sizes), options);
  if (verb == "extrude") return Extrusion(Pairs(sizes), options.Number("depth", 0.1f));
  if (verb == "tube") return MakeTube(sizes, options);
  if (verb == "quad") return Quad(Pair(Only(sizes)));
  // The profile runs from the rim to the axis, so its right-hand normal points up. The other way
  // round, the disc would face down.
  if (verb == "disc") return MakeLathe({{Only(sizes).Number(), 0}, {0, 0}}, options);
  return std::nullopt;
}
