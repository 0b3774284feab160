/*
 * Lays out the points an aircraft flies through, on a map taken as centred on the origin. The
 * quadrant of the base picks a row of points on the axes; a point over the base and a last one
 * computed from it follow. The overloads taking a Map only supply its bounds, and for the circling
 * flight a random radius; the others give the same route for the same numbers.
 */
#include "battlefield/air_paths.h"

#include <array>

#include "battlefield/map.h"
#include "platform/base/random.h"

namespace {

constexpr float kOutside = 3;  // how far beyond the edge a flight starts
constexpr float kSmallestRadius = 0.3f;
constexpr float kLargestRadius = 0.4f;
constexpr int kMostLaps = 3;
const glm::vec2 kOverTheBase = {0.5f, 0.7f};

enum Quadrant { kLeftTop, kRightTop, kRightBottom, kLeftBottom };

// A base on an axis counts as left (x = 0) or bottom (y = 0).
Quadrant QuadrantOf(glm::vec2 base) {
  if (base.x <= 0) return base.y > 0 ? kLeftTop : kLeftBottom;
  return base.y > 0 ? kRightTop : kRightBottom;
}

glm::vec3 Point(glm::vec2 point) { return {point.x, point.y, 0}; }

}  // namespace

std::optional<std::vector<glm::vec3>> AirPaths::GetAirPath(const Map& map, glm::vec3 basePosition,
                                                           int cirleNum) {
  // One factor serves both axes, so the ring keeps the map's proportions.
  const float radiusFactor = engine::Random::Range(kSmallestRadius, kLargestRadius);
  return GetAirPath(map.rightBound, map.topBound, {basePosition.x, basePosition.y}, cirleNum, radiusFactor);
}

std::optional<std::vector<glm::vec3>> AirPaths::GetAirPath(float rightBound, float topBound, glm::vec2 base,
                                                           int cirleNum, float radiusFactor) {
  // Callers must be ready for no path at all: fewer than 0 or more than kMostLaps laps are
  // refused, not clamped.
  if (cirleNum < 0 || cirleNum > kMostLaps) return std::nullopt;
  const float r = radiusFactor * rightBound;
  const float t = radiusFactor * topBound;
  // The start beyond an edge, then the four points on the axes that the circling passes.
  std::array<glm::vec2, 5> v;
  // The order within a row is the order of flight. A base at (-4, 5) is left top: the flight
  // enters from the right, then passes the bottom, left, top and right points of the ring.
  switch (QuadrantOf(base)) {
    case kLeftTop: v = {{{rightBound + kOutside, 0}, {0, -t}, {-r, 0}, {0, t}, {r, 0}}}; break;
    case kRightTop: v = {{{-rightBound - kOutside, 0}, {0, -t}, {r, 0}, {0, t}, {-r, 0}}}; break;
    case kRightBottom: v = {{{0, topBound + kOutside}, {-r, 0}, {0, -t}, {r, 0}, {0, t}}}; break;
    case kLeftBottom: v = {{{0, -topBound - kOutside}, {r, 0}, {0, t}, {-r, 0}, {0, -t}}}; break;
  }
  const glm::vec2 over = base + kOverTheBase;
  std::vector<glm::vec3> path = {Point(v[0]), Point(v[1])};
  // Index 1 comes last because the path already holds it: each lap ends where it began, and the
  // leg to the base starts from v[1] for any number of laps. No laps give 4 points, two give 12.
  for (int lap = 0; lap < cirleNum; ++lap)
    for (int i : {2, 3, 4, 1}) path.push_back(Point(v[i]));
  path.push_back(Point(over));
  // The leg from v[1] to the base, doubled and taken from the origin: with `over` at (4.5, 5.7)
  // and v[1] at (0, -3) it is (9, 17.4).
  path.push_back(Point(2.0f * (over - v[1])));
  return path;
}

std::vector<glm::vec3> AirPaths::GetAirPathForClever(const Map& map, glm::vec3 basePosition) {
  return GetAirPathForClever(map.rightBound, map.topBound, {basePosition.x, basePosition.y});
}

std::vector<glm::vec3> AirPaths::GetAirPathForClever(float rightBound, float topBound, glm::vec2 base) {
  // Here the points on the axes lie beyond the edges, not on an inner ring: a bound of 10 gives
  // 13.
  const float r = rightBound + kOutside;
  const float t = topBound + kOutside;
  std::array<glm::vec2, 4> w;
  // Each row crosses the whole map along one axis, then along the other, starting that second
  // crossing on the base's side. The base is thus approached from the opposite side.
  switch (QuadrantOf(base)) {
    case kLeftTop: w = {{{0, t}, {0, -t}, {-r, 0}, {r, 0}}}; break;
    case kRightTop: w = {{{-r, 0}, {r, 0}, {0, t}, {0, -t}}}; break;
    case kRightBottom: w = {{{0, -t}, {0, t}, {r, 0}, {-r, 0}}}; break;
    case kLeftBottom: w = {{{r, 0}, {-r, 0}, {0, -t}, {0, t}}}; break;
  }
  const glm::vec2 over = base + kOverTheBase;
  return {Point(w[0]), Point(w[1]), Point(w[2]), Point(w[3]), Point(over), Point(2.0f * (over - w[3]))};
}
