#include "engine/render/edge_smoothing.h"

#include <GLES3/gl3.h>

#include <array>

namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 spot;
void main() {
  spot = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0, 1);
}
)";

// Four bilinear taps between the texels round a pixel tell whether it lies on an edge, and which way the edge
// runs. Taps along the edge then blend across it: a near pair always, and a wider pair too where that keeps
// within the brightness seen round the pixel, so that a thin line is not washed out. Every tap is taken for
// every pixel, since a software renderer runs both sides of a branch anyway.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 spot;
out vec4 pixel;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kLeastContrast = 1.0 / 48.0;  // Flat colours and gentle shading are left as they are.
const float kContrastShare = 1.0 / 16.0;
const float kReach = 8.0;                 // Texels along the edge that a blend may reach.
const float kDamping = 1.0 / 32.0;        // Keeps a faint edge from reaching as far as a sharp one.

float Luma(vec3 color) { return dot(color, kLuma); }

void main() {
  vec3 middle = texture(picture, spot).rgb;
  float m = Luma(middle);
  float nw = Luma(texture(picture, spot + vec2(-0.5, 0.5) * texel).rgb);
  float ne = Luma(texture(picture, spot + vec2(0.5, 0.5) * texel).rgb);
  float sw = Luma(texture(picture, spot + vec2(-0.5, -0.5) * texel).rgb);
  float se = Luma(texture(picture, spot + vec2(0.5, -0.5) * texel).rgb);
  float least = min(m, min(min(nw, ne), min(sw, se)));
  float most = max(m, max(max(nw, ne), max(sw, se)));

  // The brightness changes across the edge; along it is at right angles to that.
  vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float damping = max((nw + ne + sw + se) * 0.25 * kDamping, 1.0 / 128.0);
  along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
  along = clamp(along, -kReach, kReach) * texel;

  vec3 near = 0.5 * (texture(picture, spot - along / 6.0).rgb + texture(picture, spot + along / 6.0).rgb);
  vec3 wide = 0.5 * near + 0.25 * (texture(picture, spot - along / 2.0).rgb + texture(picture, spot + along / 2.0).rgb);
  float w = Luma(wide);
  vec3 blended = w < least || w > most ? near : wide;
  bool isEdge = most - least >= max(kLeastContrast, most * kContrastShare);
  pixel = vec4(isEdge ? blended : middle, 1);
}
)";

}  // namespace

EdgeSmoothing::EdgeSmoothing()
    : _shader(kVertexShader, kFragmentShader), _screen({sizeof(Vec2), {{2, GpuMesh::Type::Float, 0}}}) {
  // One triangle over the whole screen, so that no seam runs across it.
  constexpr std::array<Vec2, 3> kCorners{{{-1, -1}, {3, -1}, {-1, 3}}};
  constexpr std::array<uint32_t, 3> kTriangle{0, 1, 2};
  _screen.SetVertices(kCorners);
  _screen.SetIndices(kTriangle);
}

void EdgeSmoothing::Draw(glm::ivec2 size) const {
  _shader.Use();
  _shader.Set("picture", 0);
  _shader.Set("texel", 1.0f / Vec2(size));
  glDisable(GL_DEPTH_TEST);
  _screen.Draw(0, 1);
  glEnable(GL_DEPTH_TEST);
}
