/*
 * Measures a path through waypoints so that a fraction of it means a fraction of distance, not of
 * curve parameter. The constructor samples each segment once through SegmentPoint and keeps a
 * running length beside each sample. PointAt then searches those lengths and blends between two
 * neighbouring samples.
 */
#include "platform/tween/path.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<glm::vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
  if (points_.empty()) return;
  const int steps = type_ == PathType::Linear ? 1 : std::max(resolution, 1);
  samples_.push_back(points_.front());
  sampleLengths_.push_back(0);
  std::vector<float> waypointLengths{0};
  for (size_t segment = 0; segment + 1 < points_.size(); ++segment) {
    for (int step = 1; step <= steps; ++step) {
      const glm::vec3 point = SegmentPoint(segment, static_cast<float>(step) / static_cast<float>(steps));
      length_ += glm::length(point - samples_.back());
      samples_.push_back(point);
      sampleLengths_.push_back(length_);
    }
    waypointLengths.push_back(length_);
  }
  // Segments 3 and 1 long give lengths 0, 3 and 4, so fractions 0, 0.75 and 1. On a path of no
  // length every waypoint lies at 1.
  for (float at : waypointLengths) waypointFractions_.push_back(length_ > 0 ? at / length_ : 1.0f);
}

glm::vec3 TweenPath::SegmentPoint(size_t segment, float t) const {
  const glm::vec3& p1 = points_[segment];
  const glm::vec3& p2 = points_[segment + 1];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
  // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
  const glm::vec3& p0 = segment == 0 ? p1 : points_[segment - 1];
  const glm::vec3& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

glm::vec3 TweenPath::PointAt(float fraction) const {
  if (samples_.empty()) return glm::vec3(0.0f);
  if (length_ <= 0 || fraction <= 0) return samples_.front();
  if (fraction >= 1) return samples_.back();
  const float at = fraction * length_;
  // The first length is 0 and `at` is not below it, so the index is at least 1 and `index - 1` is
  // valid. With lengths 0, 3, 4 and `at` 3.5, the index is 2 and t is 0.5.
  const auto upper = std::upper_bound(sampleLengths_.begin(), sampleLengths_.end(), at);
  const size_t index = static_cast<size_t>(upper - sampleLengths_.begin());
  if (index >= samples_.size()) return samples_.back();
  const float from = sampleLengths_[index - 1];
  const float span = sampleLengths_[index] - from;
  const float t = span > 0 ? (at - from) / span : 0.0f;
  return samples_[index - 1] + (samples_[index] - samples_[index - 1]) * t;
}

}  // namespace engine
