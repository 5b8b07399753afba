/*
 * Assembles a small binary glTF model in memory, writes it as a resource and loads it through the
 * asset cache, then checks the geometry, colours, animation and error messages that come out. The
 * JSON text and the binary buffer describe the same 96 bytes, so the offsets in one must match the
 * order of values in the other. Damaged variants are made by replacing one piece of the JSON or
 * cutting the file short. Pictures get a similar round trip through PNG.
 */
#include "engine/render/model.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// As another tool might export it: short indices, byte colours, no normals, a matrix and a material.
constexpr std::string_view kFlag = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [1]}],
  "nodes": [{"name": "flag", "mesh": 0, "translation": [0, 2, 0]},
            {"name": "pole", "children": [0], "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 3,0,0,1]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.5, 1, 1, 1]}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}, "indices": 2, "material": 0}]}],
  "animations": [{"name": "turn", "samplers": [{"input": 3, "output": 4}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
  "buffers": [{"byteLength": 96}], "bufferViews": [{"buffer": 0, "byteLength": 96}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5121, "normalized": true, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 48, "componentType": 5123, "type": "SCALAR", "count": 3},
    {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 0, "byteOffset": 64, "componentType": 5126, "type": "VEC4", "count": 2}]})";

// Copies the values' memory as it lies, so the file is right only on a little-endian machine,
// which is the order glTF uses.
template <class T>
std::string Bytes(std::initializer_list<T> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string Glb(std::string json) {
  // Positions take bytes 0 to 35, colours 36 to 47, indices 48 to 55, key times 56 to 63 and
  // rotations 64 to 95. The fourth index is padding that keeps the times on a multiple of four.
  const std::string buffer = Bytes<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) +
                             Bytes<uint32_t>({0xff0000ff, ~0u, ~0u}) + Bytes<uint16_t>({0, 1, 2, 0}) +
                             Bytes<float>({0, 2, 0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f});
  // Chunks must end on a multiple of four: 701 bytes get 3 spaces, and the outer remainder gives
  // 700 none.
  json.append((4 - json.size() % 4) % 4, ' ');
  const auto word = [](size_t value) { return Bytes({static_cast<uint32_t>(value)}); };
  // The zero byte is added as a character because a literal "BIN\0" would lose it when appended as
  // a C string.
  const std::string chunks = word(json.size()) + "JSON" + json + word(buffer.size()) + "BIN" + '\0' + buffer;
  return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

// Replaces the first match only. The searched text must occur in kFlag, since replace throws when
// find comes back empty-handed.
std::string FlagWith(std::string_view from, std::string_view to) {
  std::string json(kFlag);
  return Glb(json.replace(json.find(from), from.size(), to));
}

using ModelTest = EngineTest;

TEST_F(ModelTest, ReadsAnotherToolsFileIntoLeftHandedSpace) {
  resources.Write("flag.glb", Glb(std::string(kFlag)));
  const Model& model = *Assets::Get().Load<Model>("flag");

  // The corner (1, 0, 0) is moved to (1, 2, 0) by its node, then doubled and shifted by the parent
  // to (5, 4, 0). Negating x for left-handed space gives -5.
  EXPECT_TRUE(IsNear(model.bounds.min, {-5, 4, 0}));
  EXPECT_TRUE(IsNear(model.bounds.max, {-3, 6, 0}));
  // The bytes ff 00 00 ff are opaque red, which the material's factor of 0.5 halves.
  EXPECT_TRUE(IsNear(model.vertices[0].Color(), {0.5f, 0, 0}, 0.005f));
  // The normal comes from the winding, so this shows that it still faces +Z.
  EXPECT_TRUE(IsNear(Normalized(model.vertices[0].Normal()), kForward));

  std::vector<JointPose> pose = model.RestPose();
  ASSERT_NE(model.FindClip("turn"), nullptr);
  // Halfway between the keys at 0 and 2 the quarter turn about Y has reached 45 degrees, mirrored
  // towards -X.
  model.FindClip("turn")->Apply(1, 1, pose);
  EXPECT_TRUE(IsNear(pose[model.FindJoint("flag")].rotation * kForward, Normalized(Vec3(-1, 0, 1))));
}

TEST_F(ModelTest, ADamagedFileIsAnErrorThatNamesIt) {
  // Among these, 30 positions would need 360 of the 96 bytes, 2 positions leave index 2 without a
  // vertex, and the pole becomes its own child.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a usable model"},
      {Glb(std::string(kFlag)).substr(0, 700), "not a usable model"},
      {FlagWith(R"("VEC3", "count": 3)", R"("VEC3", "count": 30)"), "past its buffer"},
      {FlagWith(R"("VEC3", "count": 3)", R"("VEC3", "count": 2)"), "names no vertex"},
      {FlagWith(R"("children": [0])", R"("children": [0, 1])"), "not a tree"},
      {FlagWith(R"("mesh": 0)", R"("mesh": 7)"), "no such mesh"},
      {FlagWith(R"("VEC4", "count": 2)", R"("VEC4", "count": 1)"), "keys"},
      {FlagWith(R"({"byteLength": 96})", R"({"byteLength": 96, "uri": "other.bin"})"), "not a usable model"},
  };
  for (const auto& [bytes, problem] : cases) {
    resources.Write("bad.glb", bytes);
    EXPECT_THAT([] { Assets::Get().Load<Model>("bad"); },
                ThrowsMessage<LoadError>(AllOf(HasSubstr("bad.glb"), HasSubstr(problem))));
  }
}

TEST_F(ModelTest, APictureSurvivesItsPngAndADamagedOneIsNamed) {
  Bitmap bitmap({3, 2}, {1, 2, 3, 4});
  // The square lands on columns 2 to 6 and rows -4 to 0, so clipping leaves just the pixel (2, 0).
  bitmap.Copy(Bitmap({5, 5}, {9, 9, 9, 255}), {}, {5, 5}, {2, -4});
  resources.Write("picture.png", bitmap.EncodePng());
  const Bitmap& loaded = Assets::Get().Load<Texture>("picture")->GetBitmap();
  ASSERT_EQ(loaded.Size(), bitmap.Size());
  EXPECT_EQ(loaded.At(2, 0), (Pixel{9, 9, 9, 255}));
  EXPECT_EQ(loaded.At(2, 1), (Pixel{1, 2, 3, 4}));

  // Thirty bytes end inside the PNG's header chunk, after its 8-byte signature.
  resources.Write("torn.png", bitmap.EncodePng().substr(0, 30));
  EXPECT_THAT([] { Assets::Get().Load<Texture>("torn"); }, ThrowsMessage<LoadError>(HasSubstr("torn.png")));
}

}  // namespace
