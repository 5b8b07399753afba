/*
 * Sorts a picture's moving models into instanced copies and one merged mesh. The calls go Begin,
 * Add for each model, End, then the draws. End hands the merge to another thread, and that thread
 * owns the placements and the merged mesh until a Wait.
 */
#include "engine/render/movers.h"

#include <glm/matrix.hpp>

namespace {

// Fewer copies than this are not worth a draw of their own.
constexpr size_t kFewestInstances = 16;

}  // namespace

Movers::Copies::Copies(Asset<Model> source) : model(std::move(source)) {}

void Movers::Begin(Vec3 eye) {
  // A merge still running reads the eye and the placements, which are about to change.
  _merging.Wait();
  _eye = eye;
  _toMerge.clear();
  // The entries in `_copies` stay, so their meshes serve later pictures.
  for (Copies* copies : _present) copies->instances.clear();
  _present.clear();
}

void Movers::Add(const Asset<Model>& model, const Mat4& matrix, std::span<const Mat4> joints, Color tint,
                 float glow) {
  // A mirrored matrix turns triangles inside out. MeshBuilder swaps their corners back, which one
  // shared instanced mesh cannot do for a single copy.
  if (!joints.empty() || MeshBuilder::IsMirrored(matrix)) {
    _toMerge.push_back(
        {model.get(), matrix, joints.empty() ? model->restMatrices : joints, ToLinear(tint), glow});
    return;
  }
  Copies& copies = _copies.try_emplace(model.get(), model).first->second;
  if (copies.instances.empty()) _present.push_back(&copies);
  // The fourth row is 0, 0, 0, 1 for a placement, so three rows are enough for an instance.
  const Mat4 rows = glm::transpose(matrix);
  copies.instances.push_back({{rows[0], rows[1], rows[2]}, Vec4(ToLinear(tint), glow)});
}

void Movers::End() {
  std::erase_if(_present, [this](Copies* copies) {
    // 16 copies keep their own draw, while 15 join the merge.
    if (copies->instances.size() >= kFewestInstances) return false;
    for (const auto& [rows, paint] : copies->instances) {
      const Mat4 matrix = glm::transpose(Mat4(rows[0], rows[1], rows[2], {0, 0, 0, 1}));
      _toMerge.push_back({copies->model.get(), matrix, copies->model->restMatrices, Vec3(paint), paint.w});
    }
    // Begin clears just what is in `_present`. Copies left here would also keep Add from listing
    // the model again.
    copies->instances.clear();
    return true;
  });
  // Starts last, when `_toMerge` has its final contents.
  _merging.Start([this] { Merge(); });
}

void Movers::DrawMerged() {
  _merging.Wait();
  _mergedMesh.SetVertices(_merged.vertices);
  _mergedMesh.SetIndices(_merged.triangles);
  _mergedMesh.Draw(0, _merged.triangles.size());
}

void Movers::DrawInstanced() {
  for (Copies* copies : _present) {
    GpuMesh& mesh = copies->Mesh();
    mesh.SetInstances(copies->instances);
    mesh.Draw(0, copies->model->triangles.size(), copies->instances.size());
  }
}

// Less the back faces.
void Movers::Merge() {
  _merged.Clear();
  for (const Placement& placement : _toMerge) {
    _merged.Add(placement, [this](const Triangle& triangle) {
      // Just the sign counts, so the normal needs no unit length, and any corner would do.
      return glm::dot(triangle.Normal(), _eye - triangle.a) > 0;
    });
  }
}

GpuMesh& Movers::Copies::Mesh() {
  if (mesh) return *mesh;
  MeshBuilder atRest;
  // Keeps back faces, because the mesh outlives this picture's eye. White and no glow leave the
  // paint to each instance.
  atRest.Add({model.get(), Mat4(1), model->restMatrices, Vec3(1), 0}, [](const Triangle&) { return true; });
  mesh = SurfaceShader::MakeInstancedMesh();
  mesh->SetVertices(atRest.vertices);
  mesh->SetIndices(atRest.triangles);
  return *mesh;
}
