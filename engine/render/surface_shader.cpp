#include "engine/render/surface_shader.h"

#include <string>

#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/shadow_map.h"
#include "engine/render/world_view.h"

namespace {

// Each vertex is lit twice, in the sun and in the shade, so that a pixel has only to choose between them.
constexpr std::string_view kVertexShader = R"(
uniform mat4 viewProjection, worldToMap;
uniform vec3 eye, toSun, sun, sky, bounce;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
#ifdef INSTANCED
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tintAndGlow;
#endif

centroid out vec3 sunlit;
centroid out vec3 shaded;
out vec3 onMap;

const float kFill = 0.3;       // Light from the camera's side, which keeps upright faces bright.
const float kSunWrap = 0.15;   // How far sunlight reaches round a curve.
const float kRim = 0.16;
const float kShoulder = 0.86;  // Brighter than this, colours ease toward white instead of clipping.
const float kLift = 0.07;      // Off the surface, so that it does not shade itself.

vec3 Encode(vec3 light) {
  vec3 over = max(light - kShoulder, 0.0) / (1.0 - kShoulder);
  light = min(light, kShoulder) + (1.0 - kShoulder) * over * inversesqrt(1.0 + over * over);
  return max(1.055 * pow(light, vec3(1.0 / 2.4)) - 0.055, 0.0);
}

void main() {
#ifdef INSTANCED
  vec3 place = vec4(position, 1) * rows;
  vec3 facing = normalize(vec4(normal, 0) * rows);
  vec4 paint = vec4(color.rgb * tintAndGlow.rgb, tintAndGlow.a);
#else
  vec3 place = position;
  vec3 facing = normalize(normal);
  vec4 paint = vec4(color.rgb, glow);
#endif
  vec3 toEye = normalize(eye - place);
  float gloss = 1.0 - color.a;
  float headOn = max(dot(facing, toEye), 0.0);
  float upright = 1.0 - facing.y * facing.y;

  vec3 ambient = mix(bounce, sky, facing.y * 0.5 + 0.5) * (1.0 + kFill * upright * headOn);
  float edge = 1.0 - headOn;
  vec3 rim = sky * (kRim * edge * edge * edge * upright);
  vec3 shade = paint.rgb * ambient + rim * (paint.rgb + gloss);

  float sunShare = max(dot(facing, toSun) + kSunWrap, 0.0) / (1.0 + kSunWrap);
  // Floors would mirror the sun all over, so only what slopes or curves has a highlight.
  float highlight = pow(max(dot(facing, normalize(toSun + toEye)), 0.0), 10.0 + 24.0 * gloss);
  vec3 light = shade + sun * (paint.rgb * sunShare + highlight * gloss * min(upright * 4.0, 1.0));

  sunlit = Encode(mix(light, paint.rgb, paint.a));
  shaded = Encode(mix(shade, paint.rgb, paint.a));
  onMap = (worldToMap * vec4(place + facing * kLift + toSun * kLift, 1)).xyz;
  gl_Position = viewProjection * vec4(place, 1);
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform float texel;

centroid in vec3 sunlit;
centroid in vec3 shaded;
in vec3 onMap;
out vec4 pixel;

float Sunlight(float x, float y) { return texture(shadowMap, onMap + vec3(x, y, 0) * texel); }

void main() {
  float sunlight = Sunlight(-1.1, -0.4) + Sunlight(0.4, -1.1) + Sunlight(1.1, 0.4) + Sunlight(-0.4, 1.1);
  pixel = vec4(mix(shaded, sunlit, sunlight * 0.25), 1);
}
)";

}  // namespace

GpuMesh SurfaceShader::MakeInstancedMesh() {
  using enum GpuMesh::Type;
  return MeshBuilder::MakeMesh({sizeof(Instance),
                                {{4, Float, 0},
                                 {4, Float, sizeof(Vec4)},
                                 {4, Float, 2 * sizeof(Vec4)},
                                 {4, Float, offsetof(Instance, tintAndGlow)}}});
}

SurfaceShader::SurfaceShader(Kind kind)
    : _shader(std::string(kind == Kind::Instanced ? "#define INSTANCED" : "").append(kVertexShader),
              kFragmentShader) {}

void SurfaceShader::Use(const WorldView& view, const Daylight& daylight, const ShadowMap& shadows) const {
  _shader.Use();
  _shader.Set("viewProjection", view.viewProjection);
  _shader.Set("eye", view.eye);
  _shader.Set("toSun", -daylight.SunDirection());
  _shader.Set("sun", ToLinear(daylight.sun) * daylight.sunStrength);
  _shader.Set("sky", ToLinear(daylight.sky) * daylight.skyStrength);
  _shader.Set("bounce", ToLinear(daylight.bounce) * daylight.skyStrength);
  _shader.Set("worldToMap", shadows.WorldToMap());
  _shader.Set("texel", 1.0f / ShadowMap::kSize);
  shadows.Bind();
}
