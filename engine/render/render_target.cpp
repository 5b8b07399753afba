#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace {

constexpr int kSamples = 4;

GpuName Attach(GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
  GpuName buffer(GpuName::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot make a picture of that size");
  }
  return buffer;
}

GpuName BindNewFramebuffer() {
  GpuName framebuffer(GpuName::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
  return framebuffer;
}

void Blit(GLuint from, GLuint to, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Bitmap RenderTarget::Read() const {
  Bitmap bitmap(_size);
  if (!_picture) return bitmap;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture.Get());
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  for (Pixel& pixel : bitmap.Pixels()) pixel.a = UINT8_MAX;
  return bitmap;
}

void RenderTarget::BeginWorld() {
  if (!_picture) Allocate();
  glBindFramebuffer(GL_FRAMEBUFFER, _samples.Get());
  glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::EndWorld() {
  Blit(_samples.Get(), _picture.Get(), _size);
  // Spares a phone's GPU writing the samples out to memory.
  constexpr GLenum kSpent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(kSpent), kSpent);
  glBindFramebuffer(GL_FRAMEBUFFER, _picture.Get());
}

void RenderTarget::CopyToWindow() const { Blit(_picture.Get(), 0, _size); }

void RenderTarget::Allocate() {
  _samples = BindNewFramebuffer();
  _sampleColors = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, _size);
  _sampleDepths = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples, _size);
  _picture = BindNewFramebuffer();
  _pictureColors = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, _size);
}
