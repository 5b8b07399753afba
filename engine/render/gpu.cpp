/*
 * Wraps the OpenGL ES objects used for drawing: owned names, textures, shader programs and indexed
 * meshes. Each GpuName made for an object keeps a weak link to the Gpu's lifetime, which tells its
 * destructor whether there is still a context to delete from. Shaders and meshes are built from
 * such names, so the Gpu has to exist before them. A mesh records its attribute layout once, in a
 * vertex array; later fills replace only what the buffers hold, and each draw adds to the Gpu's
 * stats.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

// The version line must come first in a shader's source, so this goes ahead of each body.
constexpr std::string_view kShaderHead = "#version 300 es\nprecision highp float;\n";

void Compile(GLuint program, GLenum stage, std::string_view body) {
  const std::string source = std::string(kShaderHead).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while it is attached to the program. Done
  // before the throw, so that a failed compile leaves nothing behind once the program is deleted.
  glDeleteShader(shader);
  if (!isCompiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

// While a buffer is bound, GL reads such pointer arguments as byte offsets into it.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's own convention.
}

void Describe(const GpuName& buffer, const GpuMesh::Layout& layout, GLuint location, GLuint divisor) {
  // glVertexAttribPointer records the buffer bound at that moment, along with the layout, in the
  // bound vertex array. So both must be bound before the loop.
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Get());
  for (const GpuMesh::Attribute& attribute : layout.attributes) {
    const bool isBytes = attribute.type == GpuMesh::Type::Byte;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.components, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes,
                          static_cast<GLsizei>(layout.stride), BufferOffset(attribute.offset));
    // A divisor of 0 moves on with every vertex, and 1 with every instance.
    glVertexAttribDivisor(location++, divisor);
  }
}

}  // namespace

Gpu::Gpu() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // GL may answer with null, which then counts as hardware.
  const std::string_view name = renderer ? renderer : "";
  for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
    isSoftware |= name.find(software) != std::string_view::npos;
}

GpuName::GpuName(Kind kind) : _kind(kind), _context(Gpu::Get()._lifetime) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
  }
}

// The swap hands the old object to `other`, whose destructor deletes it. The move constructor
// swaps with a fresh, empty name, so what was moved from reads as none.
GpuName& GpuName::operator=(GpuName&& other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_name, other._name);
  std::swap(_context, other._context);
  return *this;
}

GpuName::~GpuName() {
  // Skips names that were never made or were moved from, and those whose Gpu is gone, as no GL
  // call may be made for them.
  if (!*this) return;
  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
  }
}

GpuName MakeGpuTexture(unsigned format, glm::ivec2 size) {
  GpuName texture(GpuName::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Get());
  // This storage is immutable: another size or format needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  // Magnification is linear by default, so only this filter is set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
  Compile(_program.Get(), GL_VERTEX_SHADER, vertexSource);
  Compile(_program.Get(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_program.Get());
  GLint isLinked = 0;
  glGetProgramiv(_program.Get(), GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(_program.Get(), log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

void Shader::Use() const { glUseProgram(_program.Get()); }

void Shader::Set(const char* uniform, int value) const { glUniform1i(Locate(uniform), value); }
void Shader::Set(const char* uniform, float value) const { glUniform1f(Locate(uniform), value); }
void Shader::Set(const char* uniform, Vec2 value) const { glUniform2fv(Locate(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vec3 value) const { glUniform3fv(Locate(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vec4 value) const { glUniform4fv(Locate(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, const Mat4& value) const {
  // Mat4 is stored column by column, as GL expects, so nothing is transposed.
  glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

// GL gives -1 for a name the linked program does not use, and setting a uniform at -1 is silently
// ignored.
int Shader::Locate(const char* uniform) const { return glGetUniformLocation(_program.Get(), uniform); }

GpuMesh::GpuMesh(const Layout& vertices, const Layout& instances) {
  // The vertex array comes first because it records the index buffer bound next; Draw then binds
  // the array alone.
  glBindVertexArray(_array.Get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
  Describe(_vertices, vertices, 0, 0);
  // Instance attributes follow on from those of the vertices: after four of these, the first takes
  // location 4.
  Describe(_instances, instances, vertices.attributes.size(), 1);
}

void GpuMesh::Draw(size_t firstTriangle, size_t triangleCount, size_t instanceCount) const {
  if (triangleCount == 0 || instanceCount == 0) return;
  glBindVertexArray(_array.Get());
  // The start is given in bytes: triangle 10 begins at 10 * 3 * 4 = 120.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(triangleCount * 3), GL_UNSIGNED_INT,
                          BufferOffset(firstTriangle * 3 * sizeof(uint32_t)),
                          static_cast<GLsizei>(instanceCount));
  DrawStats& stats = Gpu::Get().stats;
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(triangleCount * instanceCount);
}

void GpuMesh::Fill(const GpuName& buffer, std::span<const std::byte> bytes) {
  // This target is no part of a vertex array's state. Binding to the index target instead would
  // change the index buffer of whichever array is bound.
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer.Get());
  glBufferData(GL_COPY_WRITE_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}
