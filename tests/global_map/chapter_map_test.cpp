/*
 * Checks how ChapterMap gives level numbers to a chapter's sectors, both for a chapter read by
 * number and for small grids built here. Number walks the shown cells outwards from the starts,
 * and the order of its sectors is the order of their levels. The helpers turn that list into
 * levels lying side by side, so a test can state which level opens which.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/global_vars.h"
#include "global_map/chapter_map.h"

namespace {

MapCell CellOf(const SectorNumbering& numbering, int level) {
  for (const SectorPlace& place : numbering.sectors)
    if (place.level == level) return place.cell;
  // Records the failure but lets the test run on, with a cell outside the grid as the answer.
  ADD_FAILURE() << "no sector of level " << level;
  return {-1, -1};
}

// The levels of the sectors beside one, by the chapter's grid.
std::vector<int> NeighbourLevels(const SectorNumbering& numbering, int level) {
  const MapCell cell = CellOf(numbering, level);
  std::vector<int> levels;
  // The distances along x and y must add up to 1, which leaves out diagonal neighbours and the
  // sector itself.
  for (const SectorPlace& place : numbering.sectors)
    if (std::abs(place.cell.x - cell.x) + std::abs(place.cell.y - cell.y) == 1) levels.push_back(place.level);
  std::sort(levels.begin(), levels.end());
  return levels;
}

// A sector becomes playable beside a won one, so "reached only through n" means that of the
// levels numbered before it only n lies beside it.
std::vector<int> EarlierNeighbours(const SectorNumbering& numbering, int level) {
  // Stays sorted, since NeighbourLevels returns its levels in rising order.
  std::vector<int> earlier;
  for (int near : NeighbourLevels(numbering, level))
    if (near < level) earlier.push_back(near);
  return earlier;
}

TEST(ChapterMap, TheFirstChapterLeadsFromThreeToFourAndFromFourToFiveSixSeven) {
  const auto read = ChapterMap::Read(1);
  ASSERT_TRUE(read) << read.error;
  const SectorNumbering& chapter = *read.value;
  ASSERT_EQ(chapter.sectors.size(), 9u);
  EXPECT_EQ(chapter.sectors.front().level, 1);
  EXPECT_TRUE(chapter.sectors.front().isStart);
  EXPECT_EQ(CellOf(chapter, 3), (MapCell{1, 2}));
  EXPECT_EQ(EarlierNeighbours(chapter, 4), (std::vector<int>{3}));
  for (int level : {5, 6, 7}) EXPECT_EQ(EarlierNeighbours(chapter, level), (std::vector<int>{4})) << level;
}

TEST(ChapterMap, TheWalkNumbersStartsFirstThenBreadthFirst) {
  // x runs across, y down; '#' shown.   #.#
  //                                     ###
  Grid<bool> shown(3, 2, false);
  for (const MapCell cell : {MapCell{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}) shown(cell.x, cell.y) = true;
  // The last argument is the first level's number: five sectors from 10 end at 14.
  const SectorNumbering numbering = ChapterMap::Number(shown, {{1, 1}, {2, 0}}, 10);
  ASSERT_TRUE(numbering.complete);
  std::vector<std::pair<int, int>> order;
  for (const SectorPlace& place : numbering.sectors) order.push_back({place.cell.x, place.cell.y});
  // The starts, then from (1, 1): x - 1 first, then x + 1; then from (2, 0) nothing new; then (0, 0).
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {0, 1}, {2, 1}, {0, 0}}));
  EXPECT_EQ(numbering.sectors.back().level, 14);
}

TEST(ChapterMap, AStartOnAHiddenPieceStillGetsItsSectorAndTheWalkIsBounded) {
  Grid<bool> shown(2, 1, false);
  shown(1, 0) = true;
  // The start's own cell is hidden, yet two sectors result: the start and the shown cell beside
  // it.
  const SectorNumbering hidden = ChapterMap::Number(shown, {{0, 0}}, 1);
  ASSERT_EQ(hidden.sectors.size(), 2u);
  EXPECT_TRUE(hidden.sectors[0].isStart);

  Grid<bool> wide(40, 10, true);
  // All 400 cells are shown and connected, so only the limit can end this walk early.
  const SectorNumbering bounded = ChapterMap::Number(wide, {{0, 0}}, 1);
  EXPECT_FALSE(bounded.complete) << "400 sectors, the walk stops after taking 300";
}

TEST(ChapterMap, AMissingChapterIsAnErrorThatNamesItsFile) {
  // The number is padded to four digits in the file name, 24 becoming 0024.
  const auto read = ChapterMap::Read(24);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error.find("levels/global/GM0024.txt"), std::string::npos) << read.error;
}

}  // namespace
