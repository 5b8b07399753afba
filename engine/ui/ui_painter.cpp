#include "engine/ui/ui_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"

namespace {

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 uvAndEdge;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out float edge;
out vec4 tint;
void main() {
  gl_Position = position;
  uv = uvAndEdge.xy;
  edge = uvAndEdge.z;
  tint = vec4(color.rgb * color.a, color.a);
})";

constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;
in vec2 uv;
flat in float edge;
in vec4 tint;
out vec4 result;
void main() {
  vec4 texel = texture(picture, uv);
  float slope = length(vec2(dFdx(texel.a), dFdy(texel.a)));
  float ink = clamp((texel.a - edge) / max(slope * 1.2, 0.002) + 0.5, 0.0, 1.0);
  result = tint * (edge > 0.0 ? vec4(ink) : texel);
})";

// How far a world canvas may draw beyond its own rectangle before it is culled too early.
constexpr float kCullingMargin = 2;
// Bilinear filtering copes with this many of a picture's pixels to one of the screen's.
constexpr float kDensestPicture = 2.2f;

int HalvingsFor(const UiQuad& quad, const Mat4& toClip) {
  const Vec2 pictureSize = quad.picture ? Vec2(quad.picture->PixelSize()) : Vec2();
  if (pictureSize == Vec2()) return 0;
  const auto onScreen = [&](int corner) {
    const Vec4 clip = toClip * Vec4(quad.corners[corner].position, 0, 1);
    return Vec2(clip) / clip.w * Vec2(Device::Get().screenSize) / 2.0f;
  };
  const auto isDenserThan = [&](float density) {
    return std::ranges::any_of(std::array{1, 3}, [&](int corner) {
      const float inPicture = glm::length((quad.corners[corner].uv - quad.corners[0].uv) * pictureSize);
      return inPicture > density * glm::distance(onScreen(corner), onScreen(0));
    });
  };
  return !isDenserThan(kDensestPicture) ? 0 : isDenserThan(2 * kDensestPicture) ? 2 : 1;
}

}  // namespace

UiPainter::UiPainter()
    : _shader(kVertexSource, kFragmentSource),
      _mesh({sizeof(Vertex),
             {{4, GpuMesh::Type::Float, offsetof(Vertex, position)},
              {3, GpuMesh::Type::Float, offsetof(Vertex, uvAndEdge)},
              {4, GpuMesh::Type::Byte, offsetof(Vertex, color)}}}) {}

void UiPainter::DrawInWorld(const Camera& camera, glm::ivec2 size) {
  AddWorldCanvases(Canvas::Space::World, camera.ViewProjection(size));
  glDepthMask(GL_FALSE);
  Flush(size);
  glDepthMask(GL_TRUE);
}

void UiPainter::DrawOnTop(const Camera* camera, glm::ivec2 size) {
  if (camera) AddWorldCanvases(Canvas::Space::Billboard, camera->ViewProjection(size));
  const Mat4 pixelsToClip = Compose({-1, -1, 0}, kNoRotation, {2.0f / Vec2(size), 0});
  for (const Canvas* canvas : Canvases::Get().InOrder(Canvas::Space::Screen))
    AddCanvas(*canvas, pixelsToClip);
  Flush(size);
  _atlas.MakeRoom();
}

void UiPainter::AddWorldCanvases(Canvas::Space space, const Mat4& viewProjection) {
  const Frustum frustum(viewProjection);
  for (const Canvas* canvas : Canvases::Get().InOrder(space)) {
    const Vec3 center = canvas->Owner().Position();
    const float reach =
        glm::length(canvas->size) / 2 * canvas->unit * canvas->Owner().WorldScale().x + kCullingMargin;
    if (frustum.Touches({center - reach, center + reach})) AddCanvas(*canvas, viewProjection);
  }
}

void UiPainter::AddCanvas(const Canvas& canvas, const Mat4& toClip) {
  WalkCanvas(canvas, [this, &toClip](Object& object, const CanvasContext& context) {
    if (context.alpha <= 0) return false;
    for (const auto& component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->IsLive() || graphic->color.a <= 0) continue;
      _quads.clear();
      graphic->BuildWithEffects(context.placement.rect, _quads);
      const Mat4 matrix = toClip * context.placement.matrix;
      for (const UiQuad& quad : _quads) AddQuad(quad, matrix, context);
    }
    return true;
  });
}

void UiPainter::AddQuad(const UiQuad& quad, const Mat4& toClip, const CanvasContext& context) {
  const Atlas::Place& place = _atlas.Find(quad.picture, HalvingsFor(quad, toClip));
  if (_batches.empty() || _batches.back().texture != place.texture || _batches.back().clip != context.clip) {
    _batches.push_back({place.texture, context.clip, 0});
  }
  ++_batches.back().quadCount;
  for (const unsigned corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(_vertices.size() + corner);
  for (const UiVertex& corner : quad.corners) {
    _vertices.push_back({toClip * Vec4(corner.position, 0, 1),
                         {place.uv.min + place.uv.Size() * corner.uv, quad.edge},
                         ByteColor::From(corner.color.WithAlpha(corner.color.a * context.alpha))});
  }
}

void UiPainter::Flush(glm::ivec2 size) {
  if (_batches.empty()) return;
  const bool wasCulling = glIsEnabled(GL_CULL_FACE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  _shader.Use();
  _mesh.SetVertices(_vertices);
  _mesh.SetIndices(_indices);

  size_t firstQuad = 0;
  for (const Batch& batch : _batches) {
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::round(batch.clip.min)), {}, size);
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::round(batch.clip.max)), low, size);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    _mesh.Draw(std::exchange(firstQuad, firstQuad + batch.quadCount) * 2, batch.quadCount * 2);
  }

  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  if (wasCulling) glEnable(GL_CULL_FACE);
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}
