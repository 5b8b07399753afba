/*
 * Samples clips into joint poses and turns poses into matrices. Loading ends in Settle, which
 * caches the rest matrices and bounds. Later poses start from RestPose, are changed by
 * ModelClip::Apply, and go through ToMatrices.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <glm/exponential.hpp>

#include "engine/render/gltf_reader.h"

namespace {

// glTF keeps w last, while the quaternion's constructor takes it first.
Quat AsQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

// Close enough to an even turn between neighbouring keys, and much cheaper.
Quat Blend(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same turn, so a negative dot product flips `to` and the
  // blend goes the short way round.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

void ApplyTrack(const ModelClip::Track& track, float time, float weight, JointPose& pose) {
  // With keys at 0, 1 and 2, a time of 1.5 gives after = 2, from = 1, to = 2 and t = 0.5. Before
  // the first key or past the last, both ends meet and that key holds. A track needs at least one
  // key.
  const size_t after = std::ranges::upper_bound(track.times, time) - track.times.begin();
  const size_t from = std::max<size_t>(after, 1) - 1;
  const size_t to = track.isStepped ? from : std::min(after, track.times.size() - 1);
  const float t = from == to ? 0 : (time - track.times[from]) / (track.times[to] - track.times[from]);
  const Vec4 a = track.values[from];
  const Vec4 b = track.values[to];

  if (track.property == ModelClip::Property::Rotation) {
    // Weight blends from what the pose already holds, so the order in which clips are applied
    // matters.
    pose.rotation = Blend(pose.rotation, Blend(AsQuat(a), AsQuat(b), t), weight);
  } else {
    Vec3& value = track.property == ModelClip::Property::Position ? pose.position : pose.scale;
    value = Lerp(value, Vec3(Lerp(a, b, t)), weight);
  }
}

}  // namespace

// The added 0.5 makes the cast to a byte round to nearest: a linear 0.25 has the root 0.5 and is
// stored as 128. Clamping first keeps the root real and the byte in range.
MeshVertex::MeshVertex(Vec3 position, Vec3 normal, Vec4 color)
    : position(position),
      _normal(Normalized(normal) * float{INT8_MAX}),
      _colorRoot(glm::sqrt(glm::clamp(color, 0.0f, 1.0f)) * float{UINT8_MAX} + 0.5f) {}

void ModelClip::Apply(float time, float weight, std::span<JointPose> pose) const {
  for (const Track& track : tracks) ApplyTrack(track, time, weight, pose[track.joint]);
}

Model::Model(const AssetFile& file) : Model(ReadGltf(file)) { Settle(); }

std::vector<JointPose> Model::RestPose() const {
  std::vector<JointPose> rest;
  rest.reserve(joints.size());
  for (const Joint& joint : joints) rest.push_back(joint.rest);
  return rest;
}

void Model::Settle() {
  // Comes before the bounds, which need these matrices to bring each joint's vertices into the
  // model's space.
  ToMatrices(RestPose(), restMatrices);
  bounds = {};
  for (size_t i = 0; i < joints.size(); ++i) {
    for (const MeshVertex& vertex :
         std::span(vertices).subspan(joints[i].firstVertex, joints[i].vertexCount)) {
      bounds.Add(Vec3(restMatrices[i] * Vec4(vertex.position, 1)));
    }
  }
}

int Model::FindJoint(std::string_view name) const {
  const auto found = std::ranges::find(joints, name, &Joint::name);
  return found == joints.end() ? -1 : static_cast<int>(found - joints.begin());
}

const ModelClip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &ModelClip::name);
  // An empty name finds nothing, even if the file has a clip without a name.
  return found == clips.end() || name.empty() ? nullptr : &*found;
}

// `pose` needs an entry for each joint, in the order of `joints`. One pass is enough because a
// parent's matrix is finished before its children read it.
void Model::ToMatrices(std::span<const JointPose> pose, std::vector<Mat4>& matrices) const {
  matrices.resize(joints.size());
  for (size_t i = 0; i < joints.size(); ++i) {
    const Mat4 local = Compose(pose[i].position, pose[i].rotation, pose[i].scale);
    matrices[i] = joints[i].parent < 0 ? local : matrices[joints[i].parent] * local;
  }
}
