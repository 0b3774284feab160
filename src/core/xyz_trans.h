#pragma once

#include <glm/vec3.hpp>

// Reads or sets one coordinate of a position, keeping the other two. Used mostly for depth: the
// pieces that must draw in front of others get their z set alone. Works on the world or local
// position that a scene transform hands out; the caller writes the position back once.
class XYZTrans {
 public:
  static float X(const glm::vec3& position) { return position.x; }
  static float Y(const glm::vec3& position) { return position.y; }
  static float Z(const glm::vec3& position) { return position.z; }
  static void X(glm::vec3& position, float newValue) { position = {newValue, position.y, position.z}; }
  static void Y(glm::vec3& position, float newValue) { position = {position.x, newValue, position.z}; }
  static void Z(glm::vec3& position, float newValue) { position = {position.x, position.y, newValue}; }
};
