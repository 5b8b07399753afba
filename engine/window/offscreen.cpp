/*
 * A capture redraws the scene with complete shadows before reading its pixels back, so it needs no
 * earlier Draw.
 */
#include "engine/window/offscreen.h"

#include <GLES3/gl3.h>

#include <stdexcept>

void Offscreen::Finish() { glFinish(); }

Bitmap Offscreen::Capture() {
  _renderer.DrawScreen(Renderer::Shadows::Complete);
  return _renderer.Screen().Read();
}

void Offscreen::CapturePng(const std::string& path) {
  if (!Capture().SavePng(path)) throw std::runtime_error(path + ": cannot be written");
}
