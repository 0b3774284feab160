/*
 * Checks the waypoints of aircraft against hand-worked coordinates: arrival from beyond an edge,
 * laps around the middle, then the pass over the base. Most cases give the bounds and radius
 * directly; the last takes them from a Map and a seeded random draw.
 */
#include "battlefield/air_paths.h"

#include <gtest/gtest.h>

#include "battlefield/map.h"
#include "platform/base/random.h"

namespace {

void ExpectPoint(const glm::vec3& point, float x, float y) {
  EXPECT_NEAR(point.x, x, 1e-5f);
  EXPECT_NEAR(point.y, y, 1e-5f);
  EXPECT_EQ(point.z, 0.0f);
}

TEST(AirPaths, AnAircraftCirclesTheMiddleThenPassesOverItsBase) {
  // Arrival lies 3 beyond the bound, at 10 + 3 = 13. The lap reaches 0.3 * 10 = 3 across and 0.3 *
  // 6 = 1.8 up. Each lap adds four points to a fixed four, so 3 laps give 16 and none gives 4.
  const auto path = AirPaths::GetAirPath(10, 6, {-1, 2}, 3, 0.3f);
  ASSERT_TRUE(path);
  ASSERT_EQ(path->size(), 16u);
  ExpectPoint((*path)[0], 13, 0);
  ExpectPoint((*path)[1], 0, -1.8f);
  ExpectPoint((*path)[2], -3, 0);
  ExpectPoint((*path)[3], 0, 1.8f);
  ExpectPoint((*path)[4], 3, 0);
  ExpectPoint((*path)[5], 0, -1.8f);
  ExpectPoint((*path)[14], -0.5f, 2.7f);
  ExpectPoint((*path)[15], -1, 9);
  EXPECT_EQ(AirPaths::GetAirPath(10, 6, {-1, 2}, 0, 0.3f)->size(), 4u);
  EXPECT_FALSE(AirPaths::GetAirPath(10, 6, {-1, 2}, 4, 0.3f));
  EXPECT_FALSE(AirPaths::GetAirPath(10, 6, {-1, 2}, -1, 0.3f));
}

TEST(AirPaths, TheQuadrantOfTheBaseChoosesTheEdgeOfArrival) {
  const struct {
    glm::vec2 base;
    glm::vec2 start;
    glm::vec2 cleverStart;
  } cases[] = {
      {{0, 2}, {13, 0}, {0, 9}},     // on the vertical axis: left
      {{1, 2}, {-13, 0}, {-13, 0}},  // right, top
      {{1, 0}, {0, 9}, {0, -9}},     // on the horizontal axis: bottom
      {{-1, -1}, {0, -9}, {13, 0}},  // left, bottom
  };
  for (const auto& c : cases) {
    ExpectPoint(AirPaths::GetAirPath(10, 6, c.base, 1, 0.35f)->front(), c.start.x, c.start.y);
    const auto clever = AirPaths::GetAirPathForClever(10, 6, c.base);
    ASSERT_EQ(clever.size(), 6u);
    ExpectPoint(clever.front(), c.cleverStart.x, c.cleverStart.y);
  }
}

TEST(AirPaths, TheRadiusIsDrawnOncePerPath) {
  Map map;
  map.rightBound = 10;
  map.topBound = 6;
  engine::Random::Seed(9);
  const auto path = AirPaths::GetAirPath(map, {-1, 2, 5}, 2);
  ASSERT_TRUE(path);
  ASSERT_EQ(path->size(), 12u);
  // The radius is recovered from the second point's height, then must also explain the third
  // point's x; a fresh draw per point would break that match.
  const float radius = -(*path)[1].y / 6;
  EXPECT_GE(radius, 0.3f);
  EXPECT_LE(radius, 0.4f);
  EXPECT_NEAR((*path)[2].x, -radius * 10, 1e-5f);
  const auto clever = AirPaths::GetAirPathForClever(map, {-1, 2, 5});
  ExpectPoint(clever[5], 2 * (-0.5f - 13), 2 * 2.7f);
}

}  // namespace
