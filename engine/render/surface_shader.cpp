/*
 * Lights vertices by sun, sky and bounce, in three variants built from one vertex shader. Scenery
 * hands its pixels a sunlit and a shaded colour along with a place on the shadow map, and they mix
 * the two. The other kinds look the shadow up at each vertex and pass on one finished colour. Use
 * has to run before the draws of its kind, and again whenever the view, the daylight or the shadow
 * map's area changes.
 */
#include "engine/render/surface_shader.h"

#include <string>

#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/shadow_map.h"
#include "engine/render/world_view.h"

namespace {

// Each vertex is lit twice, in the sun and in the shade, so that a pixel has only to choose between them.
// What moves is made of small triangles, and makes even that choice at its vertices.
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
#ifdef SCENERY
centroid out vec3 shaded;
out vec3 onMap;
#else
uniform highp sampler2DShadow shadowMap;
#endif

const float kFill = 0.72;      // Light from the camera's side, which keeps upright faces bright.
const float kFootShade = 0.2;  // Upright faces lose this much light where they meet the floor.
const float kBleed = 0.3;      // Shade deepens a colour rather than greying it.
const float kSunWrap = 0.15;   // How far sunlight reaches round a curve.
const float kRim = 0.3;
const float kShoulder = 0.88;  // Brighter than this, colours ease toward white instead of clipping.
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
  gl_Position = viewProjection * vec4(place, 1);
  vec3 spot = (worldToMap * vec4(place + (facing + toSun) * kLift, 1)).xyz;

  vec3 toEye = normalize(eye - place);
  float gloss = 1.0 - color.a;
  float headOn = max(dot(facing, toEye), 0.0);
  float upright = 1.0 - facing.y * facing.y;
  float edge = 1.0 - headOn;

  float sunShare = max(dot(facing, toSun) + kSunWrap, 0.0) / (1.0 + kSunWrap);
  float fill = kFill * headOn * (1.0 - sunShare * 0.75);
  float foot = kFootShade * (1.0 - smoothstep(0.0, 1.0, place.y));
  vec3 ambient = mix(bounce, sky, facing.y * 0.5 + 0.5) * (1.0 + upright * (fill - foot));
  vec3 base = paint.rgb * ambient + (paint.rgb + gloss) * sky * (kRim * edge * edge * edge * upright);
  vec3 hue = paint.rgb / max(max(paint.r, paint.g), max(paint.b, 1e-4));
  vec3 shade = base * mix(vec3(1), hue, kBleed);

  // Floors would mirror the sun all over, so only what slopes or curves has a highlight.
  float highlight = pow(max(dot(facing, normalize(toSun + toEye)), 0.0), 10.0 + 24.0 * gloss);
  vec3 light = mix(shade, base, sunShare) +
               sun * (paint.rgb * sunShare + highlight * gloss * min(upright * 4.0, 1.0));

#ifdef SCENERY
  shaded = Encode(mix(shade, paint.rgb, paint.a));
  onMap = spot;
#else
  light = mix(shade, light, textureLod(shadowMap, spot, 0.0));
#endif
  sunlit = Encode(mix(light, paint.rgb, paint.a));
}
)";

// Two taps on opposite sides of the spot settle it if both are fully lit or both fully shaded.
// Otherwise the offset turns by 90 degrees for another pair, and `sunlight` keeps the running
// mean: pairs of 0.5 and then 1 give 0.75. textureLod needs no derivatives, which would be
// undefined once neighbouring pixels leave the loop at different times.
constexpr std::string_view kSceneryFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform float texel;
uniform float mostPairs;  // Not a constant: unrolled, the loop would always run in full on a software renderer.

centroid in vec3 sunlit;
centroid in vec3 shaded;
in vec3 onMap;
out vec4 pixel;

// The second pair of taps is needed only at the edge of a shadow.
void main() {
  vec3 offset = vec3(0.85, 0.35, 0) * texel;
  float sunlight = 0.0;
  for (float pairs = 1.0; pairs <= mostPairs; ++pairs) {
    float pair = (textureLod(shadowMap, onMap + offset, 0.0) + textureLod(shadowMap, onMap - offset, 0.0)) / 2.0;
    sunlight += (pair - sunlight) / pairs;
    if (pair == 0.0 || pair == 1.0 || pairs == mostPairs) break;
    offset.xy = vec2(-offset.y, offset.x);
  }
  pixel = vec4(mix(shaded, sunlit, sunlight), 1);
}
)";

// Here `sunlit` already includes the shadow, mixed in by the vertex shader's branch without
// SCENERY.
constexpr std::string_view kMoverFragmentShader = R"(
centroid in vec3 sunlit;
out vec4 pixel;
void main() { pixel = vec4(sunlit, 1); }
)";

Shader MakeShader(SurfaceShader::Kind kind) {
  using enum SurfaceShader::Kind;
  // The vertex source begins with a line break, which ends the #define's line. Merged defines
  // nothing, so like Scenery it takes positions that are already in the world.
  const std::string definition = kind == Scenery     ? "#define SCENERY"
                                 : kind == Instanced ? "#define INSTANCED"
                                                     : "";
  // The two stages have to switch together: only the SCENERY branch writes `shaded` and `onMap`,
  // and it leaves the shadow map to the pixels.
  return {definition + std::string(kVertexShader),
          kind == Scenery ? kSceneryFragmentShader : kMoverFragmentShader};
}

}  // namespace

GpuMesh SurfaceShader::MakeInstancedMesh() {
  using enum GpuMesh::Type;
  // These follow the mesh's own attributes at locations 0 to 3. The shader's mat3x4 takes 4, 5 and
  // 6, one for each row of the placing matrix, and tintAndGlow takes 7. Order and offsets have to
  // match both Instance and the shader's layout.
  return MeshBuilder::MakeMesh({sizeof(Instance),
                                {{4, Float, 0},
                                 {4, Float, sizeof(Vec4)},
                                 {4, Float, 2 * sizeof(Vec4)},
                                 {4, Float, offsetof(Instance, tintAndGlow)}}});
}

SurfaceShader::SurfaceShader(Kind kind) : _shader(MakeShader(kind)) {}

void SurfaceShader::Use(const WorldView& view, const Daylight& daylight, const ShadowMap& shadows) const {
  _shader.Use();
  _shader.Set("viewProjection", view.viewProjection);
  _shader.Set("eye", view.eye);
  // The daylight's direction runs away from the sun, while the shader's dot products want the way
  // toward it.
  _shader.Set("toSun", -daylight.SunDirection());
  // Light is summed in linear terms, so colours are converted before their strength scales them.
  // The shader's Encode turns the sum back for display, and its shoulder keeps even a very strong
  // sun below 1: a light of 1.0 is eased to about 0.965.
  _shader.Set("sun", ToLinear(daylight.sun) * daylight.sunStrength);
  _shader.Set("sky", ToLinear(daylight.sky) * daylight.skyStrength);
  // Shares the sky's strength, so that both ends of the ambient mix dim together. A face pointing
  // up gets only sky, one pointing down only bounce, and an upright one half of each.
  _shader.Set("bounce", ToLinear(daylight.bounce) * daylight.skyStrength);
  // Holds both the sun's slant and the area covered, so it has to be read after the map was fitted
  // for this picture.
  _shader.Set("worldToMap", shadows.WorldToMap());
  // Only the Scenery program declares this and `mostPairs`, so Set has to put up with names that a
  // program lacks.
  _shader.Set("texel", 1.0f / ShadowMap::kSize);
  // Has to be at least 1: at 0 the loop would not run, and all scenery would be in shade.
  _shader.Set("mostPairs", 2.0f);
  shadows.Bind();
}
