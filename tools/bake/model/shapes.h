#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

// Triangles with a normal at each point. Their winding is settled later, from the normals.
struct Shape {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::uvec3> triangles;
};

// How many sides make a circle of this radius look round from the game's camera.
int SidesFor(float radius);

// Stands on the origin. `steps` is the number of facets in each rounded edge.
Shape Box(glm::vec3 size, float round, int steps);
// A profile of (radius, height), from the bottom up on the outside, turned `arc` degrees about Y from +Z.
Shape Lathe(std::span<const glm::vec2> profile, int sides, float arc = 360);
Shape Cylinder(float radius, float topRadius, float height, float round, int sides);
// A unit sphere between two latitudes.
Shape Sphere(int sides, float fromLatitude, float toLatitude);
// An outline in X and Y, made `depth` thick along Z.
Shape Extrusion(std::vector<glm::vec2> outline, float depth);
// A hose through the points, with rounded ends.
Shape Tube(std::span<const glm::vec3> path, float radius, int sides);
// Lies flat and faces up.
Shape Quad(glm::vec2 size);
