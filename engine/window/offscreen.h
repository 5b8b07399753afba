#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/window/gl_context.h"

// Draws exactly as the window does, at the device's screen size, but needs no display. For tools and tests:
//
//   engine.Step(delta, [&] { surface.Draw(); });
//
// It may be made before or after the engine. Throws if there is no OpenGL ES 3.0.
class Offscreen {
 public:
  Offscreen() = default;

  void Draw() { _renderer.DrawScreen(); }
  // Waits until the GPU has done it all.
  void Finish();
  DrawStats Stats() const { return _renderer.Stats(); }

  // Both draw the scene as it stands, with every shadow in place. Throws if the file cannot be written.
  Bitmap Capture();
  void CapturePng(const std::string& path);

 private:
  GlContext _context{GlContext::Kind::Offscreen};
  Renderer _renderer;
};
