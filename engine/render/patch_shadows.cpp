/*
 * Gathers soft rectangles on the floor and multiplies them over the picture in one draw. Begin
 * takes the slant and darkness of the shadows from the daylight, and has to come before Add, which
 * uses the slant to place patches. Draw sends what was gathered.
 */
#include "engine/render/patch_shadows.h"

#include <GLES3/gl3.h>

#include <glm/exponential.hpp>

#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/world_view.h"

namespace {

// Anything lower has only the patch where it touches the floor.
constexpr float kLowestToCast = 0.9f;
// Most floors are warm, and true shadows deepen their colour.
constexpr Vec3 kWarmth{1, 0.99f, 0.95f};

constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection;
uniform vec3 eye;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexOffset;
layout(location = 2) in vec4 vertexShape;
out vec2 offset;
flat out vec4 shape;

const float kTowardEye = 0.16;  // Clear of rugs and pads, without moving on the screen.

void main() {
  offset = vertexOffset;
  shape = vertexShape;
  gl_Position = viewProjection * vec4(position + normalize(eye - position) * kTowardEye, 1);
}
)";

// Measures the distance to a rectangle with rounded corners, negative inside. The shade is full at
// `softness` inside the edge, half on it and gone at `softness` outside, where white leaves the
// floor unchanged.
constexpr std::string_view kFragmentShader = R"(
uniform vec3 shade;
in vec2 offset;
flat in vec4 shape;
out vec4 pixel;

void main() {
  float radius = min(min(shape.x, shape.y), 0.6);
  float outside = length(max(abs(offset) - shape.xy + radius, 0.0)) - radius;
  pixel = vec4(mix(vec3(1), shade, shape.w * (1.0 - smoothstep(-shape.z, shape.z, outside))), 1);
}
)";

}  // namespace

PatchShadows::PatchShadows()
    : _shader(kVertexShader, kFragmentShader),
      _mesh({sizeof(Vertex),
             {{3, GpuMesh::Type::Float, offsetof(Vertex, position)},
              {2, GpuMesh::Type::Float, offsetof(Vertex, offset)},
              {4, GpuMesh::Type::Float, offsetof(Vertex, shape)}}}) {}

void PatchShadows::Begin(const Daylight& daylight) {
  _vertices.clear();
  _triangles.clear();
  const Vec3 rays = daylight.SunDirection();
  // The rays must point downward. Rays of (0.6, -0.8, 0) slide a shadow by 0.75 along x for each
  // unit of height.
  _slide = Flat(rays) / -rays.y;
  // As dark as a true shadow on the floor.
  const Vec3 sky = ToLinear(daylight.sky) * daylight.skyStrength;
  const Vec3 sun = ToLinear(daylight.sun) * daylight.sunStrength * -rays.y;
  // The share of light left when the sun is blocked, as a factor for gamma-encoded colours: a sky
  // of 0.25 and a sun of 0.75 give about 0.53 before the warmth. The tiny floor under the divisor
  // avoids dividing by 0 in darkness.
  _shade = glm::pow(sky / glm::max(sky + sun, 1e-3f), Vec3(1 / 2.2f)) * kWarmth;
}

void PatchShadows::Add(const Bounds& bounds, const Mat4& matrix) {
  const Bounds inWorld = bounds.Transformed(matrix);
  const float height = inWorld.Size().y;
  // Full until the model's underside is a quarter of its height above the floor, 0.5 at half its
  // height and gone at three quarters.
  const float strength = height > 0 ? Saturate(1.5f - 2 * inWorld.min.y / height) : 0;
  const Vec3 right = Normalized(Flat(Vec3(matrix[0])));
  // An x axis that points straight up leaves no direction along the floor to align the patch with.
  if (strength == 0 || right == Vec3{}) return;

  // Uses the model's own box, scaled, since the world's box would grow as the model turns.
  const Vec2 half =
      Vec2(bounds.Size().x * glm::length(matrix[0]), bounds.Size().z * glm::length(matrix[2])) / 2.0f;
  // Stays at floor level, or sinks with a model whose origin is below it.
  const Vec3 foot = Flat(inWorld.Center()) + kUp * std::min(matrix[3].y, 0.0f);
  if (height < kLowestToCast)
    return AddPatch(foot + _slide * (height / 2), right, half, 0.1f, strength * 0.7f);
  // Two overlapping patches, one near the foot and one farther along the slide, suggest the long
  // shadow of a tall model.
  AddPatch(foot + _slide * (height * 0.12f), right, half * 0.8f, 0.25f, strength * 0.75f);
  AddPatch(foot + _slide * (height * 0.58f), right, half * 0.9f, 0.2f, strength * 0.75f);
}

void PatchShadows::Draw(const WorldView& view) {
  if (_triangles.empty()) return;
  glEnable(GL_BLEND);
  // Multiplies what is already there by the patch's colour. Depth is still tested, so things in
  // front of a patch stay clear of it.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDepthMask(GL_FALSE);
  _shader.Use();
  _shader.Set("viewProjection", view.viewProjection);
  _shader.Set("eye", view.eye);
  _shader.Set("shade", _shade);
  _mesh.SetVertices(_vertices);
  _mesh.SetIndices(_triangles);
  _mesh.Draw(0, _triangles.size());
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void PatchShadows::AddPatch(Vec3 center, Vec3 right, Vec2 half, float softness, float strength) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  const Vec3 forward = glm::cross(right, kUp);
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    // Wider than the shape by its softness, so that the fade reaches nothing before the quad ends.
    const Vec2 offset = corner * (half + softness);
    _vertices.push_back({center + right * offset.x + forward * offset.y, offset, {half, softness, strength}});
  }
  // Wound to face up. Adding `first` points the corners at this patch's own four vertices.
  _triangles.push_back(glm::uvec3(0, 1, 2) + first);
  _triangles.push_back(glm::uvec3(0, 2, 3) + first);
}
