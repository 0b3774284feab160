#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

class Map;

// Flight paths of aircraft towards a base: they come in from beyond an edge of the map, circle its
// middle, pass over the base and leave beyond it. All points have z = 0.
class AirPaths {
 public:
  // Starts outside the map, circles `cirleNum` times (0 to 3) with a radius drawn from 0.3 to 0.4
  // of the half extents, then passes over the base; nullopt for any other number of laps.
  static std::optional<std::vector<glm::vec3>> GetAirPath(const Map& map, glm::vec3 basePosition,
                                                          int cirleNum);
  // The same with the radius factor given.
  static std::optional<std::vector<glm::vec3>> GetAirPath(float rightBound, float topBound, glm::vec2 base,
                                                          int cirleNum, float radiusFactor);
  // The bomber's path: across the whole map along one axis, back along the other, then over the base.
  static std::vector<glm::vec3> GetAirPathForClever(const Map& map, glm::vec3 basePosition);
  static std::vector<glm::vec3> GetAirPathForClever(float rightBound, float topBound, glm::vec2 base);
};
