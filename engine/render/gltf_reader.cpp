/*
 * Turns a binary glTF file into a Model: the file is parsed, the chosen scene's node tree is
 * walked depth first, and then the animations are read. Each node visited becomes one joint, and
 * its mesh's vertices are appended during that visit, so a joint owns one unbroken run of them.
 * The walk also fills the table from node to joint that the clips look up, so it has to come
 * before them. Positions, normals and rotations are mirrored on the way in, and the triangles are
 * rewound to match.
 */
#include "engine/render/gltf_reader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <numeric>

#include "engine/assets/assets.h"

namespace {

// Serves both as the parent of a root joint and as the mark of a node that the walk has not
// reached.
constexpr int kNoJoint = -1;
// Bounds the recursion of AddNode: a root has depth 0, and depth 255 is the last that is accepted.
constexpr size_t kDeepestNode = 256;

// glTF is right-handed. Negating X leaves a model facing +Z.
constexpr Vec3 kMirror{-1, 1, 1};
// Mirroring in X keeps the sense of a turn about X and reverses turns about Y and Z, so y and z
// change sign while x and w stay.
constexpr Vec4 kMirrorTurn{1, -1, -1, 1};

template <class T>
double ReadAs(const unsigned char* bytes, bool isNormalized) {
  T value;
  // The bytes may lie at any address, so they are copied out and not read through a cast pointer.
  std::memcpy(&value, bytes, sizeof value);
  // A normalized 255 in a uint8_t becomes 1, and 51 becomes 0.2.
  return isNormalized ? value / static_cast<double>(std::numeric_limits<T>::max()) : value;
}

// Numbers that the file leaves out keep the fallback's values, and those past the fourth are
// ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
  for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i) fallback[i] = static_cast<float>(numbers[i]);
  return fallback;
}

JointPose PoseOf(const tinygltf::Node& node) {
  Vec3 position(ToVector(node.translation, {}));
  Vec4 turn = ToVector(node.rotation, {0, 0, 0, 1});
  Vec3 scale(ToVector(node.scale, Vec4(1)));
  // A full matrix overrides the separate translation, rotation and scale read above.
  if (node.matrix.size() == 16) {
    Mat4 matrix;
    // The sixteen numbers run column by column: number 13 lands in matrix[3][1], the height of the
    // position.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
    glm::mat3 axes(matrix);
    // A quaternion cannot hold a reflection, so a mirrored matrix has all three axes and all three
    // scales negated. For the diagonal (-1, 1, 1), the scale becomes (-1, -1, -1) and the axes (1,
    // -1, -1), a half turn about X; together they give the same matrix again.
    const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
    for (int axis = 0; axis < 3; ++axis) {
      scale[axis] = glm::length(axes[axis]) * handedness;
      axes[axis] = Normalized(axes[axis]) * handedness;
    }
    const Quat rotation = glm::quat_cast(axes);
    position = matrix[3];
    turn = {rotation.x, rotation.y, rotation.z, rotation.w};
  }
  turn *= kMirrorTurn;
  // The Quat constructor takes w first. Scale needs no mirroring, because flipping X before and
  // after a scale along the axes cancels out.
  return {position * kMirror, glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)), scale};
}

// Each vertex's is the mean of its triangles', the larger counting for more.
std::vector<Vec4> FaceNormals(const std::vector<Vec4>& positions, const std::vector<uint32_t>& indices) {
  std::vector<Vec3> sums(positions.size(), Vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return Vec3(positions[indices[i + k]]); };
    // Left at its full length, which is twice the triangle's area; that does the weighting. The
    // indices must already be checked against the positions, as ReadIndices does.
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    for (size_t k = 0; k < 3; ++k) sums[indices[i + k]] += normal;
  }
  std::vector<Vec4> normals;
  normals.reserve(sums.size());
  // A vertex in no triangle, or whose triangles cancel out, has no direction to normalize and
  // points up instead.
  for (const Vec3 sum : sums) normals.emplace_back(sum == Vec3(0) ? kUp : sum / glm::length(sum), 0);
  return normals;
}

// Serves for a single Read, which moves the model out. It keeps a reference to the file, which
// must outlive it.
class GltfReader {
 public:
  explicit GltfReader(const AssetFile& file) : _file(file) {}

  Model Read() {
    Parse();
    _jointOfNode.assign(_gltf.nodes.size(), kNoJoint);
    // The parser reports a missing default scene as -1, and scene 0 is used then. A file with no
    // scenes at all fails here.
    for (const int node : At(_gltf.scenes, std::max(_gltf.defaultScene, 0), "scene").nodes)
      AddNode(node, kNoJoint, 0);
    for (const tinygltf::Animation& animation : _gltf.animations) AddClip(animation);
    Check(!_model.triangles.empty(), "it has no triangles");
    _model.vertices.shrink_to_fit();
    _model.triangles.shrink_to_fit();
    return std::move(_model);
  }

 private:
  // At indexes its list straight after a Check, so this relies on Fail not returning.
  void Check(bool holds, std::string_view problem) const {
    if (!holds) _file.Fail("not a usable model: " + std::string(problem));
  }

  template <class T>
  const T& At(const std::vector<T>& list, int index, const std::string& what) const {
    Check(index >= 0 && index < std::ssize(list), "no such " + what);
    return list[index];
  }

  void Parse() {
    tinygltf::TinyGLTF parser;
    // Accepts each image without decoding it, since no texture is used.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    // A model may not name other files to read.
    parser.SetFsCallbacks({});
    const std::string bytes = _file.ReadBytes();
    std::string error;
    std::string warning;
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool isParsed = parser.LoadBinaryFromMemory(&_gltf, &error, &warning, start, bytes.size());
    Check(isParsed, error.substr(0, error.find('\n')));
  }

  double ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) const {
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, accessor.normalized);
      // Dividing by the type's largest value only makes sense for integers, so the normalized flag
      // is ignored for floats.
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
      default: _file.Fail("not a usable model: an unknown type of number");
    }
  }

  // Components that the accessor lacks are 1.
  std::vector<Vec4> ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = At(_gltf.accessors, index, "accessor");
    const tinygltf::BufferView& view = At(_gltf.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& bytes = At(_gltf.buffers, view.buffer, "buffer").data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    // A Vec4 has room for four components. Refusing a count of 0 also means that no accessor
    // yields an empty list, which AddClip relies on when it takes the last key time.
    Check(components <= 4 && stride > 0 && accessor.count > 0 && !accessor.sparse.isSparse,
          "an unsupported accessor");
    const size_t start = view.byteOffset + accessor.byteOffset;
    // Each part is first held to the buffer's size, so that a huge offset cannot wrap the sum
    // round to a small one. The last element needs only its own width, not a whole stride: three
    // floats each, 5 elements, a stride of 12 and a start of 40 end at 40 + 48 + 12 = 100, which
    // just fits 100 bytes.
    Check(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= bytes.size() &&
              start + (accessor.count - 1) * stride + components * width <= bytes.size(),
          "an accessor runs past its buffer");

    std::vector<Vec4> values(accessor.count, Vec4(1));
    for (size_t i = 0; i < values.size(); ++i) {
      for (int c = 0; c < components; ++c) {
        values[i][c] = static_cast<float>(ReadNumber(&bytes[start + i * stride + c * width], accessor));
        if (!std::isfinite(values[i][c])) Check(false, "a number is not finite");
      }
    }
    return values;
  }

  // Empty when the primitive lacks it.
  std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name) const {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<Vec4>() : ReadAccessor(found->second);
  }

  void AddNode(int index, int parent, size_t depth) {
    const tinygltf::Node& node = At(_gltf.nodes, index, "node");
    // A node that already has a joint was reached twice, through a second parent or a loop.
    Check(_jointOfNode[index] == kNoJoint && depth < kDeepestNode, "its nodes are not a tree");
    // The number is taken before the joint is pushed below, so nothing in between may add a joint.
    // Children are added after that, so a parent stands before its children in the list.
    const int joint = _jointOfNode[index] = static_cast<int>(_model.joints.size());
    const auto firstVertex = static_cast<uint32_t>(_model.vertices.size());
    if (node.mesh >= 0) {
      for (const tinygltf::Primitive& primitive : At(_gltf.meshes, node.mesh, "mesh").primitives)
        AddPrimitive(primitive);
    }
    const auto vertexCount = static_cast<uint32_t>(_model.vertices.size() - firstVertex);
    _model.joints.push_back({node.name, parent, PoseOf(node), firstVertex, vertexCount});
    for (const int child : node.children) AddNode(child, joint, depth + 1);
  }

  void AddPrimitive(const tinygltf::Primitive& primitive) {
    Check(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not a list of triangles");
    const std::vector<Vec4> positions = ReadAttribute(primitive, "POSITION");
    std::vector<Vec4> normals = ReadAttribute(primitive, "NORMAL");
    std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0");
    // Without positions the count is 0: any index that is listed then fails, and a primitive
    // without indices adds nothing.
    const std::vector<uint32_t> indices = ReadIndices(primitive, positions.size());
    if (normals.empty()) normals = FaceNormals(positions, indices);
    // Both lists are cut or padded to one entry per position, since the loop below reads all three
    // by the same index. Missing colors become white, which leaves the base color as it is.
    normals.resize(positions.size(), Vec4(0));
    colors.resize(positions.size(), Vec4(1));
    const Vec4 baseColor = BaseColor(primitive);

    const auto first = static_cast<uint32_t>(_model.vertices.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      _model.vertices.push_back(
          {Vec3(positions[i]) * kMirror, Vec3(normals[i]) * kMirror, colors[i] * baseColor});
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      // Mirroring turns a triangle's winding round, so its last two corners change places. Indices
      // count from 0 within each primitive, hence the shift: with 10 vertices already stored, (0,
      // 1, 2) becomes (10, 12, 11).
      _model.triangles.push_back(glm::uvec3(indices[i], indices[i + 2], indices[i + 1]) + first);
    }
  }

  Vec4 BaseColor(const tinygltf::Primitive& primitive) const {
    if (primitive.material < 0) return Vec4(1);
    return ToVector(At(_gltf.materials, primitive.material, "material").pbrMetallicRoughness.baseColorFactor,
                    Vec4(1));
  }

  std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount) const {
    std::vector<uint32_t> indices;
    // Without indices the vertices are taken in order, three to a triangle.
    if (primitive.indices < 0) {
      indices.resize(vertexCount);
      std::iota(indices.begin(), indices.end(), 0);
      return indices;
    }
    for (const Vec4 index : ReadAccessor(primitive.indices)) {
      // Compared as floats before the cast, because converting a float that is out of the
      // integer's range is undefined.
      Check(index.x >= 0 && index.x < static_cast<float>(vertexCount), "an index names no vertex");
      indices.push_back(static_cast<uint32_t>(index.x));
    }
    return indices;
  }

  void AddClip(const tinygltf::Animation& animation) {
    ModelClip& clip = _model.clips.emplace_back(ModelClip{animation.name});
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      // Weights drive morph targets, which a Model does not take from here.
      if (channel.target_node < 0 || channel.target_path == "weights") continue;
      const int joint = At(_jointOfNode, channel.target_node, "node");
      // The clip may move a node outside the scene that was walked; such a channel is dropped.
      if (joint == kNoJoint) continue;
      clip.tracks.push_back(
          ReadTrack(joint, channel.target_path, At(animation.samplers, channel.sampler, "sampler")));
      // ReadTrack has checked that the times are sorted, so the last is the latest, and the clip
      // lasts as long as its longest track.
      clip.seconds = std::max(clip.seconds, clip.tracks.back().times.back());
    }
  }

  ModelClip::Track ReadTrack(int joint, const std::string& path,
                             const tinygltf::AnimationSampler& sampler) const {
    using enum ModelClip::Property;
    const auto property = path == "rotation" ? Rotation : path == "scale" ? Scale : Position;
    // The same mirroring as in PoseOf and for the vertices, so that keys and resting poses share
    // one space.
    const Vec4 mirror = property == Rotation ? kMirrorTurn : property == Scale ? Vec4(1) : Vec4(kMirror, 1);
    ModelClip::Track track{joint, property, sampler.interpolation == "STEP"};
    for (const Vec4 time : ReadAccessor(sampler.input)) track.times.push_back(time.x);

    // A spline's keys stand between their two tangents, and are joined by straight lines here.
    const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vec4> values = ReadAccessor(sampler.output);
    // With a step of 3 this starts at 1 and takes values 1, 4 and 7 out of nine; with a step of 1
    // it starts at 0 and takes them all.
    for (size_t i = step / 2; i < values.size(); i += step) track.values.push_back(values[i] * mirror);
    Check(track.values.size() == track.times.size() && std::ranges::is_sorted(track.times),
          "a clip's keys are out of order");
    return track;
  }

  const AssetFile& _file;
  tinygltf::Model _gltf;
  Model _model;
  // Indexed by the file's node number; holds the joint's place in the model, or kNoJoint.
  std::vector<int> _jointOfNode;
};

}  // namespace

Model ReadGltf(const AssetFile& file) { return GltfReader(file).Read(); }
