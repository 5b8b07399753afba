#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

// A model in the game's left-handed space, ready to be written.
struct BakedModel {
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 color;  // sRGB.
    float gloss;
  };

  struct Joint {
    std::string name;
    int parent = -1;
    glm::vec3 position{};
    std::vector<Vertex> vertices;
    std::vector<glm::uvec3> triangles;
  };

  // Samples spread evenly over the clip; an empty list leaves that part of the pose alone.
  struct Track {
    int joint = 0;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
    std::vector<glm::vec3> scales;
  };

  struct Clip {
    std::string name;
    float seconds = 0;
    std::vector<Track> tracks;
  };

  std::string name;
  std::vector<Joint> joints;  // The first is the root.
  std::vector<Clip> clips;
};

// glTF 2.0, binary.
std::string ToGlb(const BakedModel& model);
