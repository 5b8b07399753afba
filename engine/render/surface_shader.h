#pragma once

#include "engine/render/gpu.h"

class ShadowMap;
struct Daylight;
struct WorldView;

// Lights MeshBuilder's vertices. Those of an instanced mesh are placed and tinted by an Instance.
class SurfaceShader {
 public:
  enum class Kind { Scenery, Merged, Instanced };

  struct Instance {
    Vec4 rows[3];
    Vec4 tintAndGlow;
  };
  static GpuMesh MakeInstancedMesh();

  explicit SurfaceShader(Kind kind);

  void Use(const WorldView& view, const Daylight& daylight, const ShadowMap& shadows) const;

 private:
  Shader _shader;
};
