#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class PathType { Linear, CatmullRom };

// A path through waypoints, measured by its length so that a tween along it moves at an even
// speed. Waypoint 0 is where the path starts.
class TweenPath {
 public:
  TweenPath() = default;
  // `resolution` is the number of straight pieces a curved segment is measured with.
  TweenPath(std::vector<glm::vec3> points, PathType type, int resolution);

  float length() const { return length_; }
  size_t waypointCount() const { return points_.size(); }
  const std::vector<glm::vec3>& points() const { return points_; }
  // The fraction of the length at which each waypoint lies (0 for the first, 1 for the last).
  float WaypointFraction(size_t index) const { return waypointFractions_[index]; }
  glm::vec3 PointAt(float fraction) const;

 private:
  glm::vec3 SegmentPoint(size_t segment, float t) const;

  std::vector<glm::vec3> points_;
  PathType type_ = PathType::Linear;
  // Samples along the path: cumulative length at each, and the position.
  std::vector<float> sampleLengths_;
  std::vector<glm::vec3> samples_;
  std::vector<float> waypointFractions_;
  float length_ = 0;
};

}  // namespace engine
