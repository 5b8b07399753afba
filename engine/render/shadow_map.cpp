/*
 * Keeps a depth texture of the casters as the sun sees them, and redraws only parts of it. SetSun
 * slants the world so that sunlight falls straight down, Fit picks the area to cover, and Erase
 * clears a piece for the casters drawn after BeginCasters. SetSun discards the area, so a Fit has
 * to follow before WorldToMap, which divides by its size.
 */
#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>

#include <utility>

namespace {

constexpr float kLowest = -4;
constexpr float kHighest = 28;
// Room to build in without moving the map. It also keeps the rim empty, so that all beyond it is lit.
constexpr float kMargin = 3;

constexpr std::string_view kVertexShader = R"(
uniform mat4 worldToMap;
layout(location = 0) in vec3 position;
void main() { gl_Position = vec4((worldToMap * vec4(position, 1)).xyz * 2.0 - 1.0, 1); }
)";

Vec2 OnFloor(Vec3 v) { return {v.x, v.z}; }

Bounds Column(Vec2 min, Vec2 max) { return {{min.x, kLowest, min.y}, {max.x, kHighest, max.y}}; }

}  // namespace

ShadowMap::ShadowMap()
    : _depths(MakeGpuTexture(GL_DEPTH_COMPONENT16, {kSize, kSize})),
      _shader(kVertexShader, "void main() {}") {
  // Makes a lookup return the result of a depth comparison, as sampler2DShadow requires. It acts
  // on the bound texture, so MakeGpuTexture has to leave the new one bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths.Get(), 0);
}

bool ShadowMap::SetSun(Vec3 direction) {
  // This column is multiplied by a point's height. For direction (1, -2, 0) the slide in X is 0.5,
  // so a point 4 up moves 2 along X, to where its ray meets the floor. Heights stay as they are.
  // The direction must not be level, as its Y divides.
  const Vec4 slide(-direction.x / direction.y, 1, -direction.z / direction.y, 0);
  if (std::exchange(_worldToFloor[1], slide) == slide) return false;
  _area = {};
  return true;
}

bool ShadowMap::Fit(const Bounds& casters) {
  const Vec2 min = casters.IsEmpty() ? Vec2() : OnFloor(casters.min);
  const Vec2 max = casters.IsEmpty() ? Vec2() : OnFloor(casters.max);
  const Vec2 before = min - OnFloor(_area.min);
  const Vec2 after = OnFloor(_area.max) - max;
  // How far the casters lie inside each of the four sides. A fresh fit leaves 3, and the area
  // stays while all are between 0.5 and 9, so small changes do not cost a full redraw.
  const Vec4 slack(before, after);
  if (glm::all(glm::greaterThan(slack, Vec4(kMargin / 6))) &&
      glm::all(glm::lessThan(slack, Vec4(kMargin * 3))))
    return false;
  _area = Column(min - kMargin, max + kMargin);
  Erase(_area);
  return true;
}

Bounds ShadowMap::Erase(const Bounds& area) {
  const Vec2 origin = OnFloor(_area.min);
  const Vec2 texel = OnFloor(_area.Size()) / static_cast<float>(kSize);
  // Rounds outward to whole texels. On a map 32 across, a texel is 1/64, so an area from 0.1 to
  // 0.2 clears texels 6 to 12. The caller has to redraw all of the returned column, not just what
  // it asked for.
  const Vec2 first = glm::clamp(glm::floor((OnFloor(area.min) - origin) / texel), 0.0f, float{kSize});
  const Vec2 end = glm::clamp(glm::ceil((OnFloor(area.max) - origin) / texel), 0.0f, float{kSize});
  const glm::ivec4 box(first, end - first);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.z, box.w);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  return Column(origin + first * texel, origin + end * texel);
}

void ShadowMap::BeginCasters() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
  glViewport(0, 0, kSize, kSize);
  _shader.Use();
  _shader.Set("worldToMap", WorldToMap());
}

Mat4 ShadowMap::WorldToMap() const {
  const Vec3 scale = 1.0f / _area.Size();
  // The floor's X and Z become the map's two axes, and height is turned over: 28 gives depth 0 and
  // -4 gives 1, so the smaller depth is nearer the sun.
  const Mat4 floorToMap({scale.x, 0, 0, 0}, {0, 0, -scale.y, 0}, {0, scale.z, 0, 0},
                        {-_area.min.x * scale.x, -_area.min.z * scale.z, _area.max.y * scale.y, 1});
  return floorToMap * _worldToFloor;
}

void ShadowMap::Bind() const {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _depths.Get());
}
