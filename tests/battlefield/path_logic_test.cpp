/*
 * Checks PathLogic on small grids drawn as text, comparing the returned cells one by one. Each
 * PathLogicTest case first calls fixture.Load, which rebuilds Map's static grids and points
 * PathLogic::map at the fixture's map; the goals then go into map.aBazaNodes, where the static
 * PathLogic calls find them. Coordinates are {x, y}, column before row. The EntryRotation test
 * needs no grid, since NextEntryIndex gets its table and wave as arguments.
 */
#include "battlefield/path_logic.h"

#include <gtest/gtest.h>

#include "battlefield/calc_balance.h"
#include "battlefield/road_map_fixture.h"

namespace {

Path Cells(std::initializer_list<std::pair<int, int>> cells) {
  Path path;
  for (auto [x, y] : cells) path.push_back({x, y});
  return path;
}

class PathLogicTest : public ::testing::Test {
 protected:
  RoadMapFixture fixture;
  Map& map = fixture.map;
};

TEST_F(PathLogicTest, TiesGoToTheGoalListedFirst) {
  fixture.Load({"B...B"});
  map.aBazaNodes = {{4, 0}, {0, 0}};
  EXPECT_EQ(PathLogic::PathSelect({2, 0}), Cells({{2, 0}, {3, 0}, {4, 0}}));
  map.aBazaNodes = {{0, 0}, {4, 0}};
  EXPECT_EQ(PathLogic::PathSelect({2, 0}), Cells({{2, 0}, {1, 0}, {0, 0}}));
  EXPECT_EQ(PathLogic::PathSelect({1, 0}), Cells({{1, 0}, {0, 0}}));
}

TEST_F(PathLogicTest, PassThroughTilesAreLeftOutOfThePath) {
  fixture.Load({".pp+B"});
  map.aBazaNodes = {{4, 0}};
  EXPECT_EQ(PathLogic::PathSelect({0, 0}), Cells({{0, 0}, {3, 0}, {4, 0}}));
}

TEST_F(PathLogicTest, ABridgeIsCrossedStraightOnInBothDirections) {
  fixture.Load({"   .   ", "   .   ", "...-..B", "   .   ", "   B   "});
  map.aBazaNodes = {{6, 2}};
  EXPECT_EQ(PathLogic::PathSelect({0, 2}), Cells({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));
  map.aBazaNodes = {{3, 4}};
  EXPECT_EQ(PathLogic::PathSelect({3, 0}), Cells({{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}));
  EXPECT_TRUE(PathLogic::PathSelect({0, 2}).empty()) << "no turn on the bridge";
}

TEST_F(PathLogicTest, AnEnemyOnABridgeLeavesItAlongItsHeading) {
  fixture.Load({" B ", "B-B", " B "});
  map.aBazaNodes = {{1, 0}, {0, 1}};
  // The heading fixes the axis, not the sense: moving towards +x still leads to the base at (0, 1)
  // on the left, while (1, 0), listed first and just as near, is ruled out.
  EXPECT_EQ(PathLogic::PathSelect({1, 1}, Heading{1, 0}), Cells({{1, 1}, {0, 1}}));
  EXPECT_EQ(PathLogic::PathSelect({1, 1}, Heading{0, -1}), Cells({{1, 1}, {1, 0}}));
  EXPECT_EQ(PathLogic::PathSelect({1, 1}), Cells({{1, 1}, {1, 0}})) << "without a heading any way off";
}

TEST_F(PathLogicTest, ABridgeJumpNeverLandsOnATowerOrOffTheGrid) {
  fixture.Load({"..-T.B", "  .  .", "  ....", "    .-"});
  // A detour to the base exists by (2, 1), row 2 and (5, 1), but it starts with a turn on the
  // bridge at (2, 0).
  map.aBazaNodes = {{5, 0}};
  EXPECT_TRUE(PathLogic::PathSelect({0, 0}).empty()) << "the bridge leads onto the tower";
  map.aBazaNodes = {{6, 3}};
  EXPECT_TRUE(PathLogic::PathSelect({4, 3}).empty());
}

TEST_F(PathLogicTest, ATeleportSendsThePathToItsPartnerAndNotBack) {
  fixture.Load({".1   ", "     ", "   1B"});
  map.aBazaNodes = {{4, 2}};
  EXPECT_EQ(PathLogic::PathSelect({0, 0}), Cells({{0, 0}, {1, 0}, {3, 2}, {4, 2}}));
  map.aBazaNodes = {{0, 0}};
  EXPECT_EQ(PathLogic::PathSelect({4, 2}), Cells({{4, 2}, {3, 2}, {1, 0}, {0, 0}}));
}

TEST_F(PathLogicTest, AnUnpairedMouthIsPlainRoadAndStartsOffTheGridFindNothing) {
  fixture.Load({"....B"});
  // AddMouth alone leaves pairCoord unset, which is filled in by Link, so this mouth has nowhere
  // to send a path.
  fixture.AddMouth({2, 0});
  map.aBazaNodes = {{4, 0}};
  EXPECT_EQ(PathLogic::PathSelect({0, 0}).size(), 5u);
  EXPECT_TRUE(PathLogic::PathSelect({-1, 0}).empty());
  EXPECT_TRUE(PathLogic::PathSelect({5, 0}).empty());
}

TEST_F(PathLogicTest, MouthsSideBySideEndWithoutAPath) {
  fixture.Load({".12  ", " 21 B"});
  map.aBazaNodes = {{4, 1}};
  // Column 3 is blank in both rows, so the base is cut off; the point is that the search ends
  // although each mouth borders mouths of the other pair.
  EXPECT_TRUE(PathLogic::PathSelect({0, 0}).empty());
  // A search taken up again finds what a fresh one finds: nothing is left marked.
  fixture.Load({".1 1.B"});
  map.aBazaNodes = {{5, 0}};
  const Path first = PathLogic::PathSelect({0, 0});
  EXPECT_EQ(first, Cells({{0, 0}, {1, 0}, {3, 0}, {4, 0}, {5, 0}}));
  EXPECT_EQ(PathLogic::PathSelect({0, 0}), first);
}

TEST_F(PathLogicTest, JumperPassesTowersThatOthersCannot) {
  fixture.Load({".M.T.B"});
  map.aBazaNodes = {{5, 0}};
  EXPECT_TRUE(PathLogic::PathSelect({0, 0}).empty());
  // This field is static and stays set until it is assigned again or reset by Load. With tribola
  // both towers are crossed and all 6 cells come back; with jumper the same row gives no path.
  Map::enemyForIgnorePath = EnemyName::sapsan;
  EXPECT_TRUE(PathLogic::PathSelect({0, 0}).empty()) << "a sapsan passes the minigun, not the siege house";
  Map::enemyForIgnorePath = EnemyName::tribola;
  EXPECT_EQ(PathLogic::PathSelect({0, 0}).size(), 6u);
  Map::enemyForIgnorePath = EnemyName::jumper;
  EXPECT_TRUE(PathLogic::PathSelect({0, 0}).empty());
  EXPECT_FALSE(Map::IsRoad(-1, 0)) << "outside the grid even for a jumper";
}

TEST_F(PathLogicTest, ARefusedBuildKeepsTheOldPaths) {
  fixture.Load({".P.B", "  .B"});
  map.aStartNodes = {{0, 0}, {2, 1}};
  map.aBazaNodes = {{3, 0}, {3, 1}};
  std::vector<Path> paths;
  ASSERT_TRUE(PathLogic::CheckBuildPossible(paths));
  ASSERT_EQ(paths.size(), 2u);
  const auto before = paths;
  // Closes the only way out of (0, 0). The start at (2, 1) still reaches (3, 1), yet one cut-off
  // start is enough for a refusal.
  RoadMapFixture::Block(1, 0, MapObjType::Tank);
  EXPECT_FALSE(PathLogic::CheckBuildPossible(paths));
  EXPECT_EQ(paths, before);
}

TEST_F(PathLogicTest, FirstPathsDropUnreachableStartsWithTheirColumn) {
  fixture.Load({".   .", ".    ", "B . B"});
  map.aStartNodes = {{0, 0}, {2, 2}, {4, 0}};
  map.aBazaNodes = {{0, 2}, {4, 2}};
  // One row per wave, one column per start. Only start 0 survives, so only column 0 stays: {true,
  // false, true} becomes {true} and {false, true, true} becomes {false}.
  CalcBalance::StartPointsByWave = {{true, false, true}, {false, true, true}};
  const auto paths = PathLogic::SetFirstTimePathes(false);
  EXPECT_EQ(map.aBazaNodes, (std::vector<GraphNode>{{0, 2}})) << "no start reaches (4, 2)";
  EXPECT_EQ(map.aStartNodes, (std::vector<GraphNode>{{0, 0}}));
  EXPECT_EQ(CalcBalance::StartPointsByWave, (EntryTable{{true}, {false}}));
  EXPECT_EQ(paths, (std::vector<Path>{Cells({{0, 0}, {0, 1}, {0, 2}})}));

  fixture.Load({".   .", ".    ", "B . B"});
  map.aStartNodes = {{0, 0}, {2, 2}, {4, 0}};
  map.aBazaNodes = {{0, 2}, {4, 2}};
  PathLogic::SetFirstTimePathes(true);
  EXPECT_EQ(map.aBazaNodes.size(), 2u) << "a freed block may open the way later";
}

TEST(EntryRotation, EntriesTakeTurnsAmongThoseEnabled) {
  const auto sequence = [](const EntryTable* table, int wave) {
    std::vector<int> order;
    int index = 0;
    // The result is fed back as the index, so each turn starts from the entry used last. With
    // {true, false, true}, 0 skips 1 and gives 2, then 2 wraps to 0.
    for (int i = 0; i < 6; ++i) order.push_back(index = PathLogic::NextEntryIndex(index, 3, table, wave));
    return order;
  };
  const EntryTable table = {{true, true, true}, {true, false, true}, {false, false, false}};
  EXPECT_EQ(sequence(&table, 0), (std::vector<int>{1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(sequence(&table, 1), (std::vector<int>{2, 0, 2, 0, 2, 0}));
  EXPECT_EQ(sequence(nullptr, 1), (std::vector<int>{1, 2, 0, 1, 2, 0})) << "no table read";
  EXPECT_EQ(sequence(&table, 2), (std::vector<int>{1, 2, 0, 1, 2, 0})) << "a row without an entry: all";
  EXPECT_EQ(sequence(&table, 3), (std::vector<int>{1, 2, 0, 1, 2, 0})) << "a missing row: all";
  EXPECT_EQ(PathLogic::NextEntryIndex(0, 1, &table, 1), 0);
}

TEST_F(PathLogicTest, AParatrooperNeedsAPathOfMoreThanFifteenCells) {
  fixture.Load({std::string(16, '.') + "B"});
  map.aBazaNodes = {{16, 0}};
  // The row is 17 cells long: columns 2 to 16 make 15, one too few, and columns 1 to 16 make 16.
  EXPECT_FALSE(PathLogic::CheckPathForSkyDiver(2, 0)) << "15 cells";
  ASSERT_TRUE(PathLogic::CheckPathForSkyDiver(1, 0));
  EXPECT_EQ(PathLogic::CheckPathForSkyDiver(1, 0)->size(), 16u);
  // From column 0 the path would have 17 cells, so it is the tower on the start that causes the
  // refusal.
  RoadMapFixture::Block(0, 0, MapObjType::GHouse);
  EXPECT_FALSE(PathLogic::CheckPathForSkyDiver(0, 0));
}

}  // namespace
