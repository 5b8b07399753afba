/*
 * Turns the quads of the canvases into as few OpenGL draws as their order allows. Each graphic
 * builds its quads, and AddQuad projects them on the CPU and appends them to vertices, indices and
 * batches that all canvases of a pass share. Nothing is drawn before Flush, which also empties the
 * three, so the state for a pass is set around Flush and not around the walk.
 */
#include "engine/ui/ui_painter.h"

#include <GLES3/gl3.h>

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"

namespace {

// Positions arrive in clip space, so quads of different canvases can share a draw. The tint is
// multiplied by its alpha here, as the blending in Flush expects.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 uvAndRamp;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec2 ramp;
out vec4 tint;
void main() {
  gl_Position = position;
  uv = uvAndRamp.xy;
  ramp = uvAndRamp.zw;
  tint = vec4(color.rgb * color.a, color.a);
})";

// The ramp leaves a sprite as it is, and turns a glyph's distances into coverage.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec2 ramp;
in vec4 tint;
out vec4 result;
void main() { result = tint * clamp(texture(picture, uv) * ramp.x + ramp.y, 0.0, 1.0); })";

// How far a world canvas may draw beyond its own rectangle before it is culled too early.
constexpr float kCullingMargin = 2;
// Bilinear filtering copes with this many of a picture's pixels to one of the screen's. From twice as many,
// the picture halved looks the same and takes a quarter of the memory.
constexpr float kDensestPicture = 1.95f;

constexpr Vec2 kNoRamp{1, 0};

// A picture's pixels to one of the screen's, along the quad's two sides.
Vec2 DensityOf(const UiQuad& quad, const std::array<Vec4, 4>& inClipSpace, Vec2 screenSize) {
  if (!quad.picture) return {};
  const Vec2 pictureSize = quad.picture->PixelSize();
  const auto onScreen = [&](int corner) {
    return Vec2(inClipSpace[corner]) / inClipSpace[corner].w * screenSize / 2.0f;
  };
  // 200 picture pixels along a side that covers 100 on the screen give 2. The floor keeps a side
  // with no length on the screen from dividing by zero.
  const auto toward = [&](int corner) {
    return glm::length((quad.corners[corner].uv - quad.corners[0].uv) * pictureSize) /
           glm::max(glm::distance(onScreen(corner), onScreen(0)), 1e-3f);
  };
  return {toward(3), toward(1)};
}

int HalvingsFor(const Picture* picture, Vec2 density) {
  // A large picture is halved as soon as that loses next to nothing, to save memory.
  constexpr int kLargeSide = 420;
  // Halves a large picture above a density of 1.625 instead of 1.95: at 1.7 it counts as 2.04 and
  // is halved once.
  constexpr float kSooner = 1.2f;
  const bool isLarge = picture && picture->PixelSize().x * picture->PixelSize().y > kLargeSide * kLargeSide;
  const float densest = glm::max(density.x, density.y) * (isLarge ? kSooner : 1);
  return densest > 2 * kDensestPicture ? 2 : densest > kDensestPicture ? 1 : 0;
}

// From no ink to full ink across one pixel of the screen, but never so gently that the field's rim shows.
Vec2 RampFor(float edge, Vec2 density) {
  const float perPixel = (density.x + density.y) / 2 * Glyph::kStepPerPixel;
  // Coverage is (field - edge) * gain + 0.5. With an edge of 0.5 and 0.1 to a pixel, it runs from
  // 0 at 0.45 to 1 at 0.55. The limit of 2 * edge brings it to 0 wherever the field is 0.
  const float gain = 1 / glm::clamp(perPixel, 1e-3f, 2 * edge);
  return {gain, 0.5f - edge * gain};
}

void ScaleAboutMiddle(WidgetPlace& placement, float scale) {
  // The shift makes up for what scaling does to the middle: at 10, scaled by 0.9, it lands on 9 +
  // 1.
  placement.matrix *= Compose({placement.rect.Center() * (1 - scale), 0}, kNoRotation, Vec3(scale));
}

}  // namespace

UiPainter::UiPainter()
    : _shader(kVertexSource, kFragmentSource),
      _mesh({sizeof(Vertex),
             {{4, GpuMesh::Type::Float, offsetof(Vertex, position)},
              {4, GpuMesh::Type::Float, offsetof(Vertex, uvAndRamp)},
              {4, GpuMesh::Type::Byte, offsetof(Vertex, color)}}}) {}

void UiPainter::DrawInWorld(const Camera& camera, glm::ivec2 size) {
  AddWorldCanvases(Canvas::Space::World, camera.ViewProjection(size));
  // The quads leave no depth behind, so they cannot hide one another. Writing has to come back on,
  // since clearing the depth buffer obeys this mask too.
  glDepthMask(GL_FALSE);
  Flush(size);
  glDepthMask(GL_TRUE);
}

void UiPainter::DrawOnTop(const Camera* camera, glm::ivec2 size) {
  if (camera) AddWorldCanvases(Canvas::Space::Billboard, camera->ViewProjection(size));
  // On a screen 1080 wide, pixel 0 goes to -1, 540 to 0 and 1080 to 1. Depth is flattened to 0.
  const Mat4 pixelsToClip = Compose({-1, -1, 0}, kNoRotation, {2.0f / Vec2(size), 0});
  for (const Canvas* canvas : Canvases::Get().InOrder(Canvas::Space::Screen))
    AddCanvas(*canvas, pixelsToClip);
  Flush(size);
  // After Flush, because the batches hold textures and uvs that the atlas gave out.
  _atlas.MakeRoom();
}

void UiPainter::AddWorldCanvases(Canvas::Space space, const Mat4& viewProjection) {
  const Frustum frustum(viewProjection);
  for (const Canvas* canvas : Canvases::Get().InOrder(space)) {
    const Vec3 center = canvas->Owner().Position();
    // Half the diagonal, so it holds however the canvas is turned: 300 by 400 at a unit of 0.01
    // and a scale of 1 reaches 2.5, or 4.5 with the margin.
    const float reach =
        glm::length(canvas->size) / 2 * canvas->unit * canvas->Owner().WorldScale().x + kCullingMargin;
    if (frustum.Touches({center - reach, center + reach})) AddCanvas(*canvas, viewProjection);
  }
}

void UiPainter::AddCanvas(const Canvas& canvas, const Mat4& toClip) {
  WalkCanvas(canvas, [this, &toClip](Object& object, CanvasContext& context) {
    if (context.alpha <= 0) return false;
    if (const Pressable* pressable = object.Find<Pressable>())
      ScaleAboutMiddle(context.placement, pressable->ShownDip());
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
  std::array<Vec4, 4> inClipSpace;
  for (int i = 0; i < 4; ++i) inClipSpace[i] = toClip * Vec4(quad.corners[i].position, 0, 1);
  const Vec2 density = DensityOf(quad, inClipSpace, Device::Get().screenSize);
  const bool isField = quad.edge > 0;
  const Vec2 ramp = isField ? RampFor(quad.edge, density) : kNoRamp;
  const Atlas::Place& place = _atlas.Find(quad.picture, isField ? 0 : HalvingsFor(quad.picture, density));

  // Only neighbours in the drawing order are joined; joining across other quads would change what
  // lies on top.
  if (_batches.empty() || _batches.back().texture != place.texture || _batches.back().clip != context.clip) {
    _batches.push_back({place.texture, context.clip, 0});
  }
  ++_batches.back().quadCount;
  // Counted from the vertices so far, so this has to come before the quad's own are added.
  for (const unsigned corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(_vertices.size() + corner);
  for (int i = 0; i < 4; ++i) {
    const UiVertex& corner = quad.corners[i];
    const float alpha = corner.color.a * context.alpha;
    // Outlines of neighbouring letters overlap, and their cover would add up as they fade. Cubing
    // takes 0.5 to 0.125 and leaves 1 as it is.
    _vertices.push_back(
        {inClipSpace[i],
         {place.uv.min + place.uv.Size() * corner.uv, ramp},
         ByteColor::From(corner.color.WithAlpha(quad.isPiledUp ? alpha * alpha * alpha : alpha))});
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
    // Clamped to low from below, since glScissor rejects a negative size. A clip wholly off the
    // screen becomes empty.
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::round(batch.clip.max)), low, size);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    // Two triangles a quad: after a first batch of 3 quads, the next starts at triangle 6.
    _mesh.Draw(std::exchange(firstQuad, firstQuad + batch.quadCount) * 2, batch.quadCount * 2);
  }

  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  if (wasCulling) glEnable(GL_CULL_FACE);
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}
