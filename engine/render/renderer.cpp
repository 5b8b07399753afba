/*
 * Runs the passes of a frame in order: shadows and other preparation, the world, edge smoothing,
 * then the UI. DrawScreen and Draw share DrawWorld, which also works without a camera and then
 * leaves just the background.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <climits>

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/world_painter.h"
#include "engine/render/world_view.h"
#include "engine/ui/ui_painter.h"

namespace {

// Enough for all the shadows around one new piece of furniture.
constexpr DrawStats kShadowsEachFrame{.drawCalls = 8, .triangles = 8000};
// Spending is compared with `>`, so no count can exceed this.
constexpr DrawStats kUnlimited{INT_MAX, INT_MAX};

// The passes leave the other switches as they found them.
void ResetState() {
  // Has to come before the clear, which obeys both the depth mask and the scissor.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct Renderer::Passes {
  WorldPainter world;
  EdgeSmoothing smoothing;
  UiPainter ui;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

// Defined here, where Passes is complete, as unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawScreen(Shadows shadows) {
  if (_screen.Size() != Device::Get().screenSize) _screen = RenderTarget(Device::Get().screenSize);
  // Reset before the world is drawn, because the shadow allowance is measured against these
  // running counts.
  _gpu.stats = {};
  DrawWorld(Camera::Main(), _screen, shadows);
  _passes->ui.DrawOnTop(Camera::Main(), _screen.Size());
  _stats = _gpu.stats;
}

void Renderer::Draw(const Camera& camera, RenderTarget& target) {
  // A single picture has no later frames to finish its shadows in.
  DrawWorld(&camera, target, Shadows::Complete);
}

void Renderer::DrawWorld(const Camera* camera, RenderTarget& target, Shadows shadows) {
  ResetState();
  const Daylight daylight = Lighting::Current();
  std::optional<WorldView> view;
  if (camera) {
    view.emplace(*camera, target.Size());
    // Before BeginWorld, which binds the target, so any framebuffer bound for shadows is replaced
    // in time.
    _passes->world.Prepare(*view, daylight, shadows == Shadows::Complete ? kUnlimited : kShadowsEachFrame);
  }

  target.BeginWorld();
  glClearColor(daylight.background.r, daylight.background.g, daylight.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (view) _passes->world.Draw(*view, daylight);
  target.EndWorld(_passes->smoothing);
  // Text and sprites in the world are sharp already.
  if (view) _passes->ui.DrawInWorld(*camera, target.Size());
  // The UI on top is drawn next and must not be hidden by the world.
  glDisable(GL_DEPTH_TEST);
}

std::optional<Bitmap> CaptureScreen() {
  if (!Renderer::Exists()) return std::nullopt;
  // Before the first DrawScreen this is an undrawn bitmap of one pixel.
  return Renderer::Get().Screen().Read();
}
