#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bounds.h"

struct AssetFile;

// Where a joint stands, relative to its parent.
struct JointPose {
  Vec3 position{};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

// A movement of some of a model's joints.
struct ModelClip {
  enum class Property { Position, Rotation, Scale };

  struct Track {
    int joint = 0;
    Property property = Property::Position;
    bool isStepped = false;
    std::vector<float> times;
    std::vector<Vec4> values;
  };

  // Moves the joints that it has tracks for toward their pose at `time`: all the way at a weight of 1.
  void Apply(float time, float weight, std::span<JointPose> pose) const;

  std::string name;
  float seconds = 0;
  std::vector<Track> tracks;
};

// Packed, since every cafe's models are in memory at once.
class MeshVertex {
 public:
  MeshVertex(Vec3 position, Vec3 normal, Vec4 color);

  // Not of unit length.
  Vec3 Normal() const { return _normal; }
  // Linear. Alpha is 1 less the gloss.
  Vec4 Color() const { return Vec4(_colorRoot) * Vec4(_colorRoot) * (1.0f / (UINT8_MAX * UINT8_MAX)); }

  Vec3 position;

 private:
  glm::vec<3, int8_t> _normal;
  glm::vec<4, uint8_t> _colorRoot;  // The square root, which gives dark colours their share of the steps.
};

// An asset: the rigid, vertex-coloured parts and the clips of a binary glTF file, in the game's space.
struct Model {
  static constexpr std::string_view kExtension = ".glb";

  // A node of the file. Its vertices are in its own space.
  struct Joint {
    std::string name;
    int parent = -1;
    JointPose rest;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
  };

  Model() = default;
  explicit Model(const AssetFile& file);

  // Works out `restMatrices` and `bounds`, for a model that is put together by hand.
  void Settle();
  std::vector<JointPose> RestPose() const;

  // -1 and null when there is none.
  int FindJoint(std::string_view name) const;
  const ModelClip* FindClip(std::string_view name) const;

  // Each joint's way into the model's space.
  void ToMatrices(std::span<const JointPose> pose, std::vector<Mat4>& matrices) const;

  std::vector<Joint> joints;  // Parents come first.
  std::vector<MeshVertex> vertices;
  std::vector<glm::uvec3> triangles;  // cross(b - a, c - a) points outward.
  std::vector<ModelClip> clips;
  std::vector<Mat4> restMatrices;
  Bounds bounds;  // At rest.
};
