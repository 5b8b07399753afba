/*
 * Writes a model as one binary glTF file. Joints become nodes and clips become animations; both
 * append their raw numbers to one shared byte buffer and describe them in a JSON tree through
 * accessors. The header and chunk lengths come last, once both are complete. Positions, normals,
 * rotations and triangle winding are all mirrored on the way, and must stay in step.
 */
#include "tools/bake/model/baked_model.h"

#include <glm/gtc/color_space.hpp>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr int kFloat = 5126;
constexpr int kUnsignedInt = 5125;
constexpr int kVertexTarget = 34962;
constexpr int kIndexTarget = 34963;

// glTF is right-handed: X changes sign, and a model still faces +Z.
glm::vec3 Mirrored(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring X reverses turns about Y and Z but not those about X. The result is a vec4 to fix the
// order x, y, z, w that glTF expects, whatever the quaternion's own layout.
glm::vec4 Mirrored(glm::quat q) { return {q.x, -q.y, -q.z, q.w}; }

template <class From>
auto Each(const std::vector<From>& items, auto convert) {
  std::vector<decltype(convert(items[0]))> converted;
  converted.reserve(items.size());
  for (const From& item : items) converted.push_back(convert(item));
  return converted;
}

std::string Word(size_t value) {
  const auto word = static_cast<uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

class Writer {
 public:
  std::string Write(const BakedModel& model) {
    _file = {{"asset", {{"version", "2.0"}, {"generator", "Moccaro bake"}}}, {"scene", 0}};
    _file["scenes"][0]["nodes"] = {0};
    for (const BakedModel::Joint& joint : model.joints) AddNode(joint);
    for (const BakedModel::Clip& clip : model.clips) AddAnimation(clip);
    // Only now is the buffer's length final, as the nodes and animations above append to it.
    _file["buffers"][0]["byteLength"] = _bytes.size();

    std::string text = _file.dump();
    // Chunks must end on a multiple of four: 10 bytes of text get 2 spaces, 8 get none. The binary
    // chunk needs no padding, since its values are all four bytes wide.
    text.append((4 - text.size() % 4) % 4, ' ');
    // The zero is added as a character of its own, because a literal "BIN\0" would be cut at its
    // end.
    const std::string chunks =
        Word(text.size()) + "JSON" + text + Word(_bytes.size()) + "BIN" + '\0' + _bytes;
    // The total counts the 12 bytes of the header itself: magic, version and length.
    return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
  }

 private:
  size_t Add(const char* list, json entry) {
    _file[list].push_back(std::move(entry));
    return _file[list].size() - 1;
  }

  template <class T>
  size_t AddAccessor(const std::vector<T>& values, int target = 0) {
    constexpr const char* kTypes[] = {"SCALAR", "VEC2", "VEC3", "VEC4"};
    // The offset is the buffer's size before the values are appended, so this must come before the
    // append.
    json view = {{"buffer", 0}, {"byteOffset", _bytes.size()}, {"byteLength", values.size() * sizeof(T)}};
    if (target) view["target"] = target;
    _bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    // The type follows from the element's size: a vec3 has 12 bytes, 12 / 4 - 1 = 2, "VEC3"; a
    // float or an index gives 0, "SCALAR".
    return Add("accessors", {{"bufferView", Add("bufferViews", view)},
                             {"count", values.size()},
                             {"componentType", std::is_integral_v<T> ? kUnsignedInt : kFloat},
                             {"type", kTypes[sizeof(T) / 4 - 1]}});
  }

  void Bound(size_t accessor, json min, json max) {
    _file["accessors"][accessor].update({{"min", std::move(min)}, {"max", std::move(max)}});
  }

  void AddNode(const BakedModel::Joint& joint) {
    const glm::vec3 at = Mirrored(joint.position);
    json node = {{"name", joint.name}, {"translation", {at.x, at.y, at.z}}};
    if (!joint.triangles.empty()) node["mesh"] = AddMesh(joint);
    const size_t index = Add("nodes", node);
    // Nodes are added in the order of the joints, so a joint's index is also its node's. A parent
    // must therefore come before its children.
    if (joint.parent >= 0) _file["nodes"][joint.parent]["children"].push_back(index);
  }

  size_t AddMesh(const BakedModel::Joint& joint) {
    const auto positions = Each(joint.vertices, [](const auto& v) { return Mirrored(v.position); });
    const auto normals = Each(joint.vertices, [](const auto& v) { return Mirrored(v.normal); });
    // An opaque material ignores alpha, so it is free to carry the gloss.
    const auto colors = Each(joint.vertices, [](const auto& v) {
      // glTF takes vertex colours as linear. Alpha holds the opposite of gloss: 0.75 becomes 0.25.
      return glm::clamp(glm::vec4(glm::convertSRGBToLinear(v.color), 1 - v.gloss), 0.0f, 1.0f);
    });
    std::vector<uint32_t> indices;
    for (const glm::uvec3 triangle : joint.triangles)
      indices.insert(indices.end(), {triangle.x, triangle.z, triangle.y});

    // There is a first position because AddNode asks for a mesh only when the joint has triangles.
    glm::vec3 min = positions[0], max = positions[0];
    for (const glm::vec3 position : positions) {
      min = glm::min(min, position);
      max = glm::max(max, position);
    }
    json primitive = {{"indices", AddAccessor(indices, kIndexTarget)}};
    primitive["attributes"] = {{"POSITION", AddAccessor(positions, kVertexTarget)},
                               {"NORMAL", AddAccessor(normals, kVertexTarget)},
                               {"COLOR_0", AddAccessor(colors, kVertexTarget)}};
    // glTF requires bounds on positions, as it does on the times of an animation.
    Bound(primitive["attributes"]["POSITION"], {min.x, min.y, min.z}, {max.x, max.y, max.z});
    return Add("meshes", {{"primitives", json::array({primitive})}});
  }

  void AddAnimation(const BakedModel::Clip& clip) {
    json animation = {{"name", clip.name}};
    const auto addChannel = [&](int joint, const char* path, const auto& samples) {
      if (samples.empty()) return;
      std::vector<float> times;
      // The last sample falls exactly on the clip's end: of 17 over 2 s, number 8 is at 1 s and
      // number 16 at 2 s. Needs at least two samples.
      for (size_t i = 0; i < samples.size(); ++i) times.push_back(clip.seconds * i / (samples.size() - 1));
      const size_t input = AddAccessor(times);
      Bound(input, json::array({0}), json::array({times.back()}));
      // The sampler's index is taken before it is pushed, so it is that of the one added next.
      animation["channels"].push_back(
          {{"sampler", animation["samplers"].size()}, {"target", {{"node", joint}, {"path", path}}}});
      animation["samplers"].push_back({{"input", input}, {"output", AddAccessor(samples)}});
    };
    animation["channels"] = animation["samplers"] = json::array();
    for (const BakedModel::Track& track : clip.tracks) {
      addChannel(track.joint, "translation", Each(track.positions, [](glm::vec3 v) { return Mirrored(v); }));
      addChannel(track.joint, "rotation", Each(track.rotations, [](glm::quat q) { return Mirrored(q); }));
      // Sizes along the axes have no direction, so mirroring leaves them as they are.
      addChannel(track.joint, "scale", track.scales);
    }
    Add("animations", animation);
  }

  json _file;
  std::string _bytes;
};

}  // namespace

std::string ToGlb(const BakedModel& model) { return Writer().Write(model); }
