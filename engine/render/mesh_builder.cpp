/*
 * Moves the vertices of placed models by their joints and gathers those that are asked for into
 * one list. Place works out each position of a model into scratch space, and Take copies a vertex
 * out on first request and returns the same index from then on. So Take needs Place to have run
 * for the same placement, with no Clear in between.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>

namespace {

// The standard sRGB decoding curve: 0.5 becomes about 0.214.
float ToLinear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The inverse transpose but for a factor, which also exists at a scale of zero.
glm::mat3 Cofactors(const glm::mat3& m) {
  return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

}  // namespace

Vec3 ToLinear(Color color) {
  // A default Color gives 1 in each channel, which changes nothing when multiplied.
  return color == Color{} ? Vec3(1) : Vec3(ToLinear(color.r), ToLinear(color.g), ToLinear(color.b));
}

GpuMesh MeshBuilder::MakeMesh(const GpuMesh::Layout& instances) {
  using enum GpuMesh::Type;
  return {{sizeof(Vertex),
           {{3, Float, offsetof(Vertex, position)},
            {3, Float, offsetof(Vertex, normal)},
            {4, Float, offsetof(Vertex, color)},
            {1, Float, offsetof(Vertex, glow)}}},
          instances};
}

void MeshBuilder::Clear() {
  vertices.clear();
  triangles.clear();
}

bool MeshBuilder::IsMirrored(const Mat4& matrix) {
  return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

void MeshBuilder::Place(const Placement& placement) {
  const Model& model = *placement.model;
  if (_placed.size() < model.vertices.size()) _placed.resize(model.vertices.size());
  _jointSpaces.clear();
  for (uint32_t index = 0; index < model.joints.size(); ++index) {
    const Mat4 matrix = placement.matrix * placement.joints[index];
    const bool isMirrored = IsMirrored(matrix);
    // The cofactors carry the determinant's sign, so a mirrored joint would turn its normals
    // inside out without the -1.
    _jointSpaces.push_back({Cofactors(matrix) * (isMirrored ? -1.0f : 1.0f), isMirrored});
    const Model::Joint& joint = model.joints[index];
    for (uint32_t i = joint.firstVertex; i < joint.firstVertex + joint.vertexCount; ++i) {
      _placed[i] = {Vec3(matrix * Vec4(model.vertices[i].position, 1)), index, kNotTaken};
    }
  }
}

uint32_t MeshBuilder::Take(const Placement& placement, uint32_t vertex) {
  Placed& placed = _placed[vertex];
  if (placed.index == kNotTaken) {
    const MeshVertex& source = placement.model->vertices[vertex];
    placed.index = static_cast<uint32_t>(vertices.size());
    // The normal is not brought back to length 1: at double size it comes out four times as long.
    vertices.push_back({placed.position, _jointSpaces[placed.joint].normals * source.Normal(),
                        source.Color() * Vec4(placement.tint, 1), placement.glow});
  }
  return placed.index;
}
