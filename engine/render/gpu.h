#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/facility.h"
#include "engine/core/math.h"

// What one frame cost, in all its passes.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

// Exists while an OpenGL ES 3.0 context is current. Sources that call GL include <GLES3/gl3.h> themselves.
class Gpu : public Facility<Gpu> {
 public:
  Gpu();

  DrawStats stats;
  // A renderer on the CPU, which starts rasterising only at a flush, and pays for every tap and sample.
  bool isSoftware = false;

 private:
  friend class GpuName;

  std::shared_ptr<void> _lifetime = std::make_shared<char>();
};

// Owns one GL object. It may outlive its context, and then reads as none.
class GpuName {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  GpuName() = default;
  explicit GpuName(Kind kind);
  GpuName(GpuName&& other) noexcept { *this = std::move(other); }
  GpuName& operator=(GpuName&& other) noexcept;
  ~GpuName();

  unsigned Get() const { return _name; }
  explicit operator bool() const { return !_context.expired(); }

 private:
  Kind _kind = Kind::Buffer;
  unsigned _name = 0;
  std::weak_ptr<void> _context;
};

// An empty, clamped and bilinear texture of that sized GL format. It is left bound.
GpuName MakeGpuTexture(unsigned format, glm::ivec2 size);

// A linked program. The sources leave out the version and precision lines. Throws if they do not compile.
class Shader {
 public:
  Shader(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;
  // These set a uniform of the shader in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  int Locate(const char* uniform) const;

  GpuName _program{GpuName::Kind::Program};
};

// Indexed triangles on the GPU. Every draw goes through here, and is counted.
class GpuMesh {
 public:
  // Bytes read as 0 to 1 in the shader.
  enum class Type { Float, Byte };
  struct Attribute {
    int components;
    Type type;
    size_t offset;
  };
  struct Layout {
    size_t stride = 0;
    std::initializer_list<Attribute> attributes;
  };

  // Attributes take the locations 0, 1, 2... in order, those of the instances last.
  explicit GpuMesh(const Layout& vertices) : GpuMesh(vertices, {0, {}}) {}
  GpuMesh(const Layout& vertices, const Layout& instances);

  // Each takes any contiguous container and replaces what was there. Indices are 32 bits wide.
  void SetVertices(const auto& vertices) { Fill(_vertices, std::as_bytes(std::span(vertices))); }
  void SetIndices(const auto& indices) { Fill(_indices, std::as_bytes(std::span(indices))); }
  void SetInstances(const auto& instances) { Fill(_instances, std::as_bytes(std::span(instances))); }

  void Draw(size_t firstTriangle, size_t triangleCount, size_t instanceCount = 1) const;

 private:
  void Fill(const GpuName& buffer, std::span<const std::byte> bytes);

  GpuName _array{GpuName::Kind::VertexArray};
  GpuName _vertices{GpuName::Kind::Buffer};
  GpuName _indices{GpuName::Kind::Buffer};
  GpuName _instances{GpuName::Kind::Buffer};
};
