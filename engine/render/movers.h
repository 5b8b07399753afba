#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/job_thread.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/surface_shader.h"

// The models of one picture that are not scenery. A model that is there many times at rest (cups, notes,
// confetti) takes one instanced draw. All the others are posed here and share one draw between them: they are
// joined on a thread of their own, from `End` until the merged draw needs them.
class Movers {
 public:
  void Begin(Vec3 eye);
  // Empty `joints` stand for the rest pose. The models and joints must stay as they are until the merged
  // draw.
  void Add(const Asset<Model>& model, const Mat4& matrix, std::span<const Mat4> joints, Color tint,
           float glow);
  void End();

  // Each needs the surface shader of its kind.
  void DrawMerged();
  void DrawInstanced();
  bool HasInstances() const { return !_present.empty(); }

 private:
  struct Copies {
    explicit Copies(Asset<Model> source);
    // Made when it is first needed.
    GpuMesh& Mesh();

    Asset<Model> model;
    std::optional<GpuMesh> mesh;
    std::vector<SurfaceShader::Instance> instances;
  };

  void Merge();

  Vec3 _eye{};
  std::vector<Placement> _toMerge;
  MeshBuilder _merged;
  GpuMesh _mergedMesh = MeshBuilder::MakeMesh();
  std::unordered_map<const Model*, Copies> _copies;
  std::vector<Copies*> _present;
  JobThread _merging;  // Last, so that it stops before what it works on goes.
};
