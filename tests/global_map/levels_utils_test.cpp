/*
 * Checks the level arithmetic against fixed values: gold per mode, chapter bounds, progress and
 * the parsing of a save string. The progress test reads the shared GlobalVars::levels_normal, so
 * its first expectations need that list without wins, before Won fills it.
 */
#include <gtest/gtest.h>

#include "core/global_vars.h"
#include "global_map/levels_utils.h"

namespace {

// Levels count from 1, the list from 0. The list is sized only when empty, so a later call adds to
// the earlier wins.
void Won(std::initializer_list<int> levels, int result = 100) {
  if (GlobalVars::levels_normal.empty()) GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  for (int level : levels) GlobalVars::levels_normal[static_cast<size_t>(level) - 1] = result;
}

// The sector panels show, and the level end pays, these amounts; single-precision arithmetic with
// halves rounded to even.
TEST(LevelsUtils, GoldOfEachModeFollowsTheTable) {
  struct Row {
    int level, normal, escape, night;
  };
  // From level 2 on, the rows fit a quarter and a half of the normal gold, rounded to tens: 61
  // gives 15.25 and 30.5, hence 20 and 30. Level 1 still expects 10 for escape, though a quarter
  // of 20 is 5.
  for (const Row row :
       {Row{1, 20, 10, 10}, Row{2, 35, 10, 20}, Row{4, 61, 20, 30}, Row{5, 74, 20, 40}, Row{10, 129, 30, 60},
        Row{20, 226, 60, 110}, Row{100, 834, 210, 420}, Row{500, 3070, 770, 1540}}) {
    EXPECT_EQ(LevelsUtils::GetGoldOnNormalLevel(row.level), row.normal) << row.level;
    EXPECT_EQ(LevelsUtils::GetGoldOnEscapeLevel(row.level), row.escape) << row.level;
    EXPECT_EQ(LevelsUtils::GetGoldOnNightLevel(row.level), row.night) << row.level;
  }
}

TEST(LevelsUtils, ChaptersHoldTheirLevels) {
  EXPECT_EQ(LevelsUtils::GetChapterByLevel(0), 0);
  EXPECT_EQ(LevelsUtils::GetChapterByLevel(9), 1);
  EXPECT_EQ(LevelsUtils::GetChapterByLevel(10), 2);
  EXPECT_EQ(LevelsUtils::GetChapterByLevel(470), 23);
  // Chapter 23 starts at 470 and also takes the numbers past 500.
  EXPECT_EQ(LevelsUtils::GetChapterByLevel(500), 23);
  EXPECT_EQ(LevelsUtils::GetChapterByLevel(501), 23);
  EXPECT_EQ(LevelsUtils::GetStartNumCounter(1), 1);
  EXPECT_EQ(LevelsUtils::GetStartNumCounter(2), 10);
  EXPECT_EQ(LevelsUtils::GetStartNumCounter(23), 470);
}

TEST(LevelsUtils, ProgressCountsTheNormalWins) {
  EXPECT_EQ(LevelsUtils::GetMaxLastLevel(), 1) << "nothing loaded";
  EXPECT_EQ(LevelsUtils::GetChapterWithLastSector(), 1);
  // The gaps at 5, 10 and 11 separate the highest win, 12, from the number of wins, 9.
  Won({1, 2, 3, 4, 6, 7, 8, 9, 12});
  EXPECT_EQ(LevelsUtils::GetMaxLastLevel(), 12);
  EXPECT_EQ(LevelsUtils::GetCompletedLevelNum(), 9);
  EXPECT_EQ(LevelsUtils::GetChapterWithLastSector(), 1) << "level 5 is still open";
  // A partial result closes the chapter too, and leaves 100 - 60 = 40 crystals to earn.
  Won({5}, 60);
  EXPECT_EQ(LevelsUtils::GetChapterWithLastSector(), 2);
  EXPECT_EQ(LevelsUtils::GetCrystalsOnLevel(5), 40);
  EXPECT_FLOAT_EQ(LevelsUtils::GetPercentOnLevel(5), 0.4f);
  EXPECT_EQ(LevelsUtils::GetCrystalsOnLevel(10), 100);
}

TEST(LevelsUtils, HighestLevelOfASaveString) {
  EXPECT_EQ(LevelsUtils::GetMaxLastLevelBySaveString(""), 1);
  EXPECT_EQ(LevelsUtils::GetMaxLastLevelBySaveString("1!2!3!4"), 0) << "too few fields";
  // The fifth field holds the results by level; its last non-zero one, 100, stands fourth.
  EXPECT_EQ(LevelsUtils::GetMaxLastLevelBySaveString("7!0!0!0!0,5,0,100,0!x"), 4);
  EXPECT_EQ(LevelsUtils::GetMaxLastLevelBySaveString("7!0!0!0!0,0,0!x"), 0);
}

}  // namespace
