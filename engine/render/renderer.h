#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"
#include "engine/render/render_target.h"

class Camera;

// Draws the running engine's scene. It exists only with a window or an off-screen surface, and may outlive
// an engine. docs/rendering.md tells how a frame is made.
class Renderer : public Facility<Renderer> {
 public:
  // After a load, the shadows of a whole scene are too much for one frame.
  enum class Shadows { SpreadOverFrames, Complete };

  // A GL context must be current for as long as it lives.
  Renderer();
  ~Renderer();

  // The main camera's view and the UI, at the device's screen size.
  void DrawScreen(Shadows shadows = Shadows::SpreadOverFrames);
  // The world alone.
  void Draw(const Camera& camera, RenderTarget& target);

  // Both are of the last DrawScreen.
  const RenderTarget& Screen() const { return _screen; }
  DrawStats Stats() const { return _stats; }

 private:
  struct Passes;

  void DrawWorld(const Camera* camera, RenderTarget& target, Shadows shadows);

  Gpu _gpu;
  std::unique_ptr<Passes> _passes;
  RenderTarget _screen{{1, 1}};
  DrawStats _stats;
};

// The frame that was drawn last, or none when nothing draws.
std::optional<Bitmap> CaptureScreen();
