#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "battlefield/calc_balance.h"
#include "battlefield/text_fields.h"
#include "battlefield/wave_text.h"
#include "editor/level_editor.h"
#include "editor/road_rows.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"

namespace {

Path Cells(std::initializer_list<std::pair<int, int>> cells) {
  Path path;
  for (auto [x, y] : cells) path.push_back({x, y});
  return path;
}

}  // namespace

TEST(BalancePaths, TheNearestBaseWinsAndATieGoesToTheFirstListed) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {
                                       "A...S...A",
                                   }));
  // Anchors at x = 0 and x = 8 are both four steps away.
  editor.balance.ShowPathes();
  ASSERT_EQ(editor.balance.GlobalPathes.size(), 1u);
  EXPECT_EQ(*editor.balance.GlobalPathes[0], Cells({{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}));
  EXPECT_EQ(editor.balance.panel.roadLength, 5);
  EXPECT_EQ(editor.balance.panel.consoleLine, "");
}

TEST(BalancePaths, BridgesAreCrossedStraightAndTeleportsJumpOnce) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {
                                       "   .   ",
                                       "S..|..A",
                                       "   .   ",
                                   }));
  editor.balance.ShowPathes();
  // The road along y under the deck is no way off it: the path runs straight over.
  EXPECT_EQ(editor.balance.GlobalPathes[0]->size(), 7u);

  LevelEditor jumps;
  ASSERT_TRUE(LoadRoadRows(jumps, {
                                      "ST.......",
                                      "  .......",
                                      "  ......T.A",
                                  }));
  jumps.balance.ShowPathes();
  const Path& path = *jumps.balance.GlobalPathes[0];
  // start, entrance, exit, the cell after it, the base
  EXPECT_EQ(path, Cells({{0, 0}, {1, 0}, {8, 2}, {9, 2}, {10, 2}}));
}

TEST(BalancePaths, AnUnpairedMouthIsRoadAndAJumpOffTheGridIsDropped) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {
                                       "S.T..A",
                                   }));
  editor.balance.ShowPathes();
  EXPECT_EQ(editor.balance.GlobalPathes[0]->size(), 6u);
  EXPECT_EQ(editor.balance.panel.consoleLine, "");

  // A bridge at the grid's edge would throw the path off it: that crossing is no way.
  LevelEditor edge;
  ASSERT_TRUE(LoadRoadRows(edge, {
                                     "|",
                                     ".",
                                     "S",
                                 }));
  edge.level.aEndPoints = {{0, 0}};
  edge.balance.ShowPathes();
  EXPECT_EQ(edge.balance.panel.consoleLine, "Error Path!");
}

TEST(BalancePaths, BlockingTheOnlyPlateCutsTheStartOffUntilUnblocked) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {"S..P..A"}));
  editor.balance.ShowPathes();
  editor.balance.Draw(3, 0);
  EXPECT_EQ(editor.balance.panel.consoleLine, "Error Path!");
  EXPECT_EQ(editor.balance.plateTints(3, 0), PlateTint::Red);
  editor.balance.Erase(3, 0);
  EXPECT_EQ(editor.balance.panel.consoleLine, "");
}

TEST(BalancePaths, TheNeighbourOrderChoosesBetweenEqualRoutes) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {
                                       "S..",
                                       "..A",
                                   }));
  editor.balance.ShowPathes();
  EXPECT_EQ((*editor.balance.GlobalPathes[0])[1], (GraphNode{1, 0}));
  editor.balance.OnX = false;
  editor.balance.CalcPathes();
  EXPECT_EQ((*editor.balance.GlobalPathes[0])[1], (GraphNode{0, 1}));
}

TEST(BalanceOptimiser, BlocksPlatesIntoAMazeAndKeepsEveryStartConnected) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {
                                       "S.PPPPPP",
                                       "..PPPPPP",
                                       "..PPPPPP",
                                       "..PPPPPP",
                                       "......A ",
                                   }));
  editor.balance.ShowPathes();
  const size_t before = editor.balance.GlobalPathes[0]->size();
  editor.balance.AutoFindPathes();
  EXPECT_TRUE(editor.balance.IsEditLock);
  editor.balance.Draw(2, 0);  // hand blocking waits for the replay
  while (editor.balance.FireworkStep()) {
  }
  EXPECT_FALSE(editor.balance.IsEditLock);
  ASSERT_TRUE(editor.balance.GlobalPathes[0]);
  EXPECT_EQ(editor.balance.GlobalPathes[0]->size(), before);  // the road beside the plates stays shortest
  EXPECT_EQ(editor.balance.GlobalLengthOfPath, static_cast<int>(before));

  // With the only way through the plates, they are bent into a longer path.
  LevelEditor maze;
  ASSERT_TRUE(LoadRoadRows(maze, {
                                     "S.PPPPPP",
                                     "  PPPPPP",
                                     "  PPPPPP",
                                     "  PPPPPP",
                                     "      .A",
                                 }));
  maze.balance.ShowPathes();
  const size_t straight = maze.balance.GlobalPathes[0]->size();
  maze.balance.AutoFindPathes();
  while (maze.balance.FireworkStep()) {
  }
  EXPECT_GT(maze.balance.GlobalPathes[0]->size(), straight + 4);
  EXPECT_EQ(maze.balance.GetAllLength(), static_cast<int>(maze.balance.GlobalPathes[0]->size()));
}

TEST(BalanceOptimiser, ARoadWithoutAPathStopsBeforeBlocking) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {"S.PP A"}));
  editor.balance.ShowPathes();
  editor.balance.AutoFindPathes();
  EXPECT_EQ(editor.balance.panel.consoleLine, "ROAD ERROR!");
  EXPECT_FALSE(editor.balance.IsEditLock);
  EXPECT_FALSE(editor.level.aRoad(2, 0)->ignore);
}

namespace {

// The optimiser's own processor time: a machine busy with other work stretches the wall clock but
// not the work the optimiser does, which is what the second is about.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

TEST(BalanceOptimiser, FinishesALargeLevelWithinASecond) {
  // 12 x 12 sectors: a field of plates 40 cells wide with three starts and two bases.
  std::vector<std::string> rows(48, std::string(48, ' '));
  for (int y = 2; y < 44; ++y)
    for (int x = 2; x < 46; ++x) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = 'P';
  for (int x = 0; x < 48; ++x) rows[0][static_cast<size_t>(x)] = rows[1][static_cast<size_t>(x)] = '.';
  for (int x = 0; x < 48; ++x) rows[44][static_cast<size_t>(x)] = '.';
  rows[0][0] = rows[0][20] = rows[0][47] = 'S';
  rows[45][10] = '.';
  rows[46][10] = 'A';
  rows[45][40] = '.';
  rows[46][40] = 'A';
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, rows));
  editor.balance.ShowPathes();
  ASSERT_EQ(editor.balance.panel.consoleLine, "");
  const double started = ThreadSeconds();
  editor.balance.AutoFindPathes();
  while (editor.balance.FireworkStep()) {
  }
  const double seconds = ThreadSeconds() - started;
  EXPECT_GT(editor.balance.GlobalLengthOfPath, 3 * 60);
  RecordProperty("optimiser_seconds", std::to_string(seconds));
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "timed in the release build only";
#endif
  EXPECT_LT(seconds, 1.0);
}

// The largest level that ships, by its road grid, optimised from its own map within a second.
TEST(BalanceOptimiser, FinishesTheLargestShippedLevelWithinASecond) {
  std::filesystem::path largest;
  int largestCells = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::Data() / "levels/complete")) {
    LevelEditor probe;
    if (!probe.Load(entry.path().string())) continue;
    const int cells = probe.level.RoadWidth() * probe.level.RoadHeight();
    if (cells > largestCells) {
      largestCells = cells;
      largest = entry.path();
    }
  }
  ASSERT_FALSE(largest.empty());
  LevelEditor editor;
  ASSERT_TRUE(editor.Load(largest.string())) << editor.console;
  editor.balance.ShowPathes();
  ASSERT_EQ(editor.balance.panel.consoleLine, "") << largest;
  const double started = ThreadSeconds();
  editor.balance.AutoFindPathes();
  while (editor.balance.FireworkStep()) {
  }
  const double seconds = ThreadSeconds() - started;
  RecordProperty("level", largest.filename().string());
  RecordProperty("road_cells", std::to_string(largestCells));
  RecordProperty("optimiser_seconds", std::to_string(seconds));
  std::printf("%s: %d road cells optimised in %.3f s\n", largest.filename().string().c_str(), largestCells,
              seconds);
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "timed in the release build only";
#endif
  EXPECT_LT(seconds, 1.0) << largest;
}

TEST(BalanceBudget, DerivesBudgetWavesLifeFactorMoneyAndEntries) {
  engine::Random::Seed(3);
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {
                                       "S.........A",
                                       " PP      P ",
                                       "           ",
                                       "   PPP     ",
                                   }));
  editor.balance.ShowPathes();
  editor.balance.levelNumInput = "0";
  editor.balance.CalcAllBalance();
  EXPECT_EQ(editor.balance.panel.consoleLine, "Input level num!");
  editor.balance.levelNumInput = "1";
  editor.balance.CalcAllBalance();
  EXPECT_EQ(editor.balance.AVERAGE_COST, 9225);
  // In reach at level 1: the plates next to the road at x 1, 2 and 9; the far row is idle.
  ASSERT_EQ(editor.balance.aUsefulPlates.size(), 3u);
  EXPECT_EQ(editor.balance.Budget, 3 * 9225);
  EXPECT_TRUE(editor.level.aRoad(1, 1)->ignore);
  EXPECT_EQ(editor.balance.plateTints(4, 3), PlateTint::Green);
  EXPECT_GT(CalcBalance::TileDamageKoef, 0);
  EXPECT_EQ(CalcBalance::StartMoney % 50, 0);
  const auto waves = ParseWaveText(CalcBalance::WavesStr);
  ASSERT_TRUE(waves);
  EXPECT_EQ(SplitKeepEmpty(CalcBalance::startPointsByWaveStr, ",").size(), waves.value->size());
  EXPECT_EQ(CalcBalance::waveNum, static_cast<int>(waves.value->size()));
}

TEST(BalanceBudget, NothingIsCalculatedWhileAStartHasNoPath) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {"S.  A", "", "S...A"}));
  editor.balance.ShowPathes();
  CalcBalance::WavesStr = "kept";
  editor.balance.levelNumInput = "5";
  editor.balance.CalcAllBalance();
  EXPECT_EQ(CalcBalance::WavesStr, "kept");
  EXPECT_EQ(editor.balance.panel.consoleLine, "Error Path!");
}

TEST(BalanceBudget, EntriesByWaveFollowTheEntryCount) {
  LevelEditor editor;
  struct Case {
    int starts;
    int waves;
    const char* expected;  // "" when drawn at random beyond the first waves
  };
  for (const Case& c : {Case{1, 20, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
                        Case{2, 10, "1,2,1-2,1-2,1-2,1-2,1-2,1-2,1-2,1-2"}}) {
    editor.balance.aStartNodes.assign(static_cast<size_t>(c.starts), GraphNode{});
    std::string text;
    for (int w = 1; w <= c.waves; ++w) text += (w > 1 ? ", " : "") + std::to_string(w) + " atv 1 3 22 0 0 0";
    CalcBalance::WavesStr = text;
    EXPECT_EQ(editor.balance.GetStartPointsByWave(), c.expected);
  }
  // Five entries and twelve waves: the first five alone, then random sets up to wave 5, then all.
  editor.balance.aStartNodes.assign(5, GraphNode{});
  CalcBalance::WavesStr.clear();
  for (int w = 1; w <= 12; ++w)
    CalcBalance::WavesStr += (w > 1 ? ", " : "") + std::to_string(w) + " atv 1 3 22 0 0 0";
  const std::string entries = editor.balance.GetStartPointsByWave();
  const auto fields = SplitKeepEmpty(entries, ",");
  ASSERT_EQ(fields.size(), 12u);
  EXPECT_EQ(fields[4], "5");
  EXPECT_EQ(fields[11], "1-2-3-4-5");
}

TEST(BalanceBudget, TheReachGrowsWithTheLevelNumber) {
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {"S..........A"}));
  editor.balance.ShowPathes();
  struct Case {
    const char* level;
    int offsetAlongY;
    bool inReach;
  };
  // A plate below the path's cell 4: the reach along y is 2 cells at level 1 and 5 at level 500.
  for (const Case& c :
       {Case{"1", 2, true}, Case{"1", 3, false}, Case{"500", 5, true}, Case{"500", 6, false}}) {
    editor.balance.levelNumInput = c.level;
    const int count = editor.balance.PlateInUseffulRadius({4, c.offsetAlongY});
    EXPECT_EQ(count > 0, c.inReach) << c.level << " " << c.offsetAlongY;
  }
  EXPECT_EQ(BalanceCalculator::roundTo50(325), 300);
  EXPECT_EQ(BalanceCalculator::roundTo50(375), 400);
  EXPECT_EQ(BalanceCalculator::roundTo50(775), 800);
}

TEST(BalanceOptimiser, TheLittleMagicGivesUpBlocksThatCutAStartOff) {
  // The plate at (3, 1) is another way round for the plate beside it, but the only way of the
  // upper start: the pre-blocking step keeps it blocked, which must not stand.
  LevelEditor editor;
  ASSERT_TRUE(LoadRoadRows(editor, {
                                       "   S  ",
                                       "S.PP.A",
                                       "  ... ",
                                   }));
  editor.balance.ShowPathes();
  ASSERT_EQ(editor.balance.panel.consoleLine, "");
  // The search with the pre-blocking step leaves its blocks: every start still has a way.
  EXPECT_GT(editor.balance.CalcAll(), 0);
  EXPECT_TRUE(editor.balance.GetAllPathes());
  editor.balance.AutoFindPathes();
  while (editor.balance.FireworkStep()) {
  }
  ASSERT_EQ(editor.balance.GlobalPathes.size(), 2u);
  EXPECT_TRUE(editor.balance.GlobalPathes[0] && editor.balance.GlobalPathes[1]);
  EXPECT_FALSE(editor.level.aRoad(3, 1)->ignore);
}
