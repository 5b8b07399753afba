/*
 * Keeps two framebuffers that share one depth buffer. The world is drawn into the first, between
 * BeginWorld and EndWorld. EndWorld smooths its colours into the second, which takes later drawing
 * and is what Read and CopyToWindow use.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/edge_smoothing.h"

namespace {

// Attaches to whichever framebuffer is bound, so BindNewFramebuffer has to come first.
GpuName Attach(GLenum attachment, GLenum format, glm::ivec2 size) {
  GpuName buffer(GpuName::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
  return buffer;
}

GpuName BindNewFramebuffer() {
  GpuName framebuffer(GpuName::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
  return framebuffer;
}

// Looks at the bound framebuffer alone, so Allocate calls it once for each.
void CheckComplete() {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot make a picture of that size");
  }
}

}  // namespace

Bitmap RenderTarget::Read() const {
  Bitmap bitmap(_size);
  // Nothing has been allocated before the first BeginWorld, so there is nothing to read.
  if (!_picture) return bitmap;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture.Get());
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  // Blending may leave any alpha behind, but the picture is opaque.
  for (Pixel& pixel : bitmap.Pixels()) pixel.a = UINT8_MAX;
  return bitmap;
}

void RenderTarget::BeginWorld() {
  if (!_picture) Allocate();
  glBindFramebuffer(GL_FRAMEBUFFER, _world.Get());
  glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::EndWorld(const EdgeSmoothing& smoothing) {
  // Smoothing samples the world's texture, so it has to draw into another framebuffer than the one
  // that texture is attached to.
  glBindFramebuffer(GL_FRAMEBUFFER, _picture.Get());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _worldColors.Get());
  smoothing.Draw(_size);
  // Spares a phone's GPU writing the unsmoothed picture out to memory.
  glBindFramebuffer(GL_FRAMEBUFFER, _world.Get());
  // Colour alone is given up. The depth is shared, and what is drawn next is tested against it.
  constexpr GLenum kSpent[] = {GL_COLOR_ATTACHMENT0};
  glInvalidateFramebuffer(GL_FRAMEBUFFER, std::size(kSpent), kSpent);
  glBindFramebuffer(GL_FRAMEBUFFER, _picture.Get());
}

void RenderTarget::CopyToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture.Get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Allocate() {
  _world = BindNewFramebuffer();
  // A texture, because smoothing samples it. The final picture is just read or copied, so a
  // renderbuffer will do.
  _worldColors = MakeGpuTexture(GL_RGBA8, _size);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _worldColors.Get(), 0);
  _depths = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size);
  CheckComplete();
  _picture = BindNewFramebuffer();
  _pictureColors = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size);
  // The same depths again, which lets the world hide things drawn after smoothing.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depths.Get());
  CheckComplete();
}
