/*
 * Checks the path search in two ways: for agreement with a plain reference search on thousands of
 * random small maps, and for speed on one large winding map. MakeRandomMap refills a single shared
 * fixture for each round, and both searches then get the same starts, goals and heading. Paths are
 * compared as text, so a mismatch prints both routes in full.
 */
#include <gtest/gtest.h>

#include <random>

#include "battlefield/path_logic.h"
#include "battlefield/reference_path_search.h"
#include "battlefield/road_map_fixture.h"
#include "platform/base/clock.h"

namespace {

// A small random map: road of every tile kind, plates with and without towers, base cells,
// teleports (also side by side, unpaired or leading onto a tower), starts and goals, some of them
// off the grid.
void MakeRandomMap(std::mt19937& random, RoadMapFixture& fixture) {
  // Takes the remainder of the raw generator output, whose sequence the standard fixes, while the
  // library's distributions may differ between platforms. The result runs from 0 to n - 1, so n
  // must be positive.
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int width = 2 + below(8);
  const int height = 2 + below(8);
  std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), ' '));
  // Repeats act as weights: a filled cell is plain road in 4 of 18 cases and T in 1 of 18. About
  // three cells in ten stay blank.
  const std::string kinds = "....pp++PPT--||^BB";
  for (auto& row : rows)
    for (char& c : row)
      if (below(100) < 70) c = kinds[static_cast<size_t>(below(static_cast<int>(kinds.size())))];
  fixture.Load(rows);
  const auto anyCell = [&]() { return MapCell{below(width), below(height)}; };
  for (int pairs = below(4); pairs > 0; --pairs) {
    const MapCell a = anyCell();
    // One time in three b is the right-hand neighbour of a; in the last column the clamp makes it
    // a itself.
    const MapCell b = below(3) == 0 ? MapCell{std::min(a.x + 1, width - 1), a.y} : anyCell();
    if (!Map::aRoad(a.x, a.y) || !Map::aRoad(b.x, b.y)) continue;
    if (below(5) == 0)
      fixture.AddMouth(a);
    else
      fixture.Link(a, b);
  }
  const auto anyPoint = [&]() {
    const MapCell cell = anyCell();
    // One point in ten is pushed beyond the right edge, since x + width is never inside the grid.
    return below(10) == 0 ? GraphNode{cell.x + width, cell.y - 3} : GraphNode{cell.x, cell.y};
  };
  fixture.map.aStartNodes.clear();
  fixture.map.aBazaNodes.clear();
  for (int n = 1 + below(3); n > 0; --n) fixture.map.aStartNodes.push_back(anyPoint());
  for (int n = 1 + below(4); n > 0; --n) fixture.map.aBazaNodes.push_back(anyPoint());
  const EnemyName kinds2[] = {EnemyName::jumper, EnemyName::sapsan, EnemyName::tribola};
  if (below(6) == 0) Map::enemyForIgnorePath = kinds2[below(3)];
}

std::string Describe(const Path& path) {
  std::string text;
  for (const auto& node : path) text += "(" + std::to_string(node.x) + "," + std::to_string(node.y) + ")";
  return text;
}

TEST(PathCrossCheck, TheSearchAgreesWithThePlainRulesOnRandomMaps) {
  RoadMapFixture fixture;
  ReferencePathSearch reference;
  // The seed is fixed, so the map number in a failure message leads back to the same map on the
  // next run.
  std::mt19937 random(20261229);
  int pathsFound = 0;
  int jumpsCrossed = 0;
  constexpr int kMaps = 4000;
  for (int m = 0; m < kMaps; ++m) {
    MakeRandomMap(random, fixture);
    const auto& map = fixture.map;
    for (const GraphNode& start : map.aStartNodes) {
      const std::optional<Heading> headings[] = {std::nullopt, Heading{1, 0}, Heading{0, -1}};
      const auto heading = headings[random() % 3];
      const Path expected = reference.PathSelect(start, map.aBazaNodes, heading);
      const Path found = PathLogic::PathSelect(start, heading);
      ASSERT_EQ(Describe(found), Describe(expected)) << "map " << m;
      for (const GraphNode& goal : map.aBazaNodes) {
        const auto one = PathLogic::PathSearch(goal, start);
        const auto oneExpected = reference.PathSearch(goal, start, std::nullopt);
        // Whether a path exists is compared first, because only then may both results be
        // dereferenced.
        ASSERT_EQ(one.has_value(), oneExpected.has_value()) << "map " << m;
        if (one) {
          ASSERT_EQ(Describe(*one), Describe(*oneExpected)) << "map " << m;
        }
      }
      if (!found.empty()) ++pathsFound;
      // Neighbouring cells differ by 1 in total; a larger step means the path went through a
      // teleport.
      for (size_t i = 1; i < found.size(); ++i)
        if (std::abs(found[i].x - found[i - 1].x) + std::abs(found[i].y - found[i - 1].y) > 1) ++jumpsCrossed;
    }
  }
  // The maps must exercise the search, not only fail at once.
  EXPECT_GT(pathsFound, kMaps / 4);
  // Without this floor the maps could agree while hardly testing teleports.
  EXPECT_GT(jumpsCrossed, 50);
}

// A serpentine of 48 x 48 cells, the size of the largest levels, with six entries and two bases.
TEST(PathTiming, ABuildCheckOnALargeMapIsFast) {
  constexpr int kSize = 48;
  std::vector<std::string> rows;
  for (int y = 0; y < kSize; ++y) {
    std::string row(kSize, 'P');
    // Odd rows are blank but for one gap, right in row 1, left in row 3 and so on, so each plate
    // row must be crossed from end to end.
    if (y % 2 == 1) {
      row = std::string(kSize, ' ');
      row[(y / 2) % 2 == 0 ? kSize - 1 : 0] = '.';
    }
    rows.push_back(row);
  }
  rows.back() = std::string(kSize - 1, '.') + "B";
  rows[kSize - 2][kSize / 2] = 'B';
  RoadMapFixture fixture;
  fixture.Load(rows);
  for (int i = 0; i < 6; ++i) fixture.map.aStartNodes.push_back({i * 7, 0});
  // Two goals are base cells; (48, 44) lies off the grid and (25, 43) on a blank cell.
  fixture.map.aBazaNodes = {
      {kSize - 1, kSize - 1}, {kSize, kSize - 4}, {kSize / 2, kSize - 2}, {kSize / 2 + 1, kSize - 5}};
  std::vector<Path> paths;
  ASSERT_TRUE(PathLogic::CheckBuildPossible(paths));
  EXPECT_GT(paths[0].size(), 1000u) << "the paths wind through the whole map";
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "timed in the release build only";
#endif
  constexpr int kRuns = 50;
  const double begin = engine::Clock::Monotonic();
  for (int i = 0; i < kRuns; ++i) ASSERT_TRUE(PathLogic::CheckBuildPossible(paths));
  const double perCheck = (engine::Clock::Monotonic() - begin) / kRuns;
  RecordProperty("milliseconds_per_check", std::to_string(perCheck * 1000));
  // Five milliseconds a check, averaged over the 50 runs.
  EXPECT_LT(perCheck, 0.005);
}

}  // namespace
