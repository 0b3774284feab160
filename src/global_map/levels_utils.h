#pragma once

#include <string_view>

// Level, chapter and reward arithmetic over the chapter table and the normal-mode results. The
// sector panels show, and the fight's level end pays, the same gold by these formulas.
class LevelsUtils {
 public:
  static constexpr int START_GOLD_NUM = 20;
  static constexpr float GOLD_KOEF = 1.62f;
  // Levels numbered from here on exist only in the chapter table.
  static constexpr int kLastLevel = 500;

  // The gold of a full win in each mode.
  static int GetGoldOnNormalLevel(int levelNum);
  static int GetGoldOnEscapeLevel(int levelNum);
  static int GetGoldOnNightLevel(int levelNum);
  // Crystals still to win in normal mode: 100 minus the best base life kept.
  static int GetCrystalsOnLevel(int levelNum);
  // The share of the normal-mode rewards still to win, 0 to 1.
  static float GetPercentOnLevel(int levelNum);
  // 0 for level 0; the last chapter for a level outside 1 to 500.
  static int GetChapterByLevel(int levelNum);
  // The highest level won in normal mode; 1 when none is.
  static int GetMaxLastLevel();
  static int GetCompletedLevelNum();
  // The chapter of the first level not yet won; the last chapter when all are.
  static int GetChapterWithLastSector();
  // The first level of a chapter.
  static int GetStartNumCounter(int currChapter);
  // The highest won level recorded in a whole-save string; 1 for an empty text, 0 for a text
  // too short to hold the results.
  static int GetMaxLastLevelBySaveString(std::string_view str);
  // The normal-mode result of a level; 0 when the results are not loaded or the level is outside.
  static int NormalResult(int levelNum);
  static int EscapeResult(int levelNum);
  static int NightResult(int levelNum);
  static int SurviveResult(int levelNum);
};
