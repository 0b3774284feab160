/*
 * Computes gold, chapter and progress figures from level numbers, the chapter table and the result
 * lists in GlobalVars. Escape and night gold are derived from the normal gold, so a change to the
 * normal formula moves all three. Levels count from 1 and the lists from 0: ResultOf makes the
 * shift and turns a level outside its list into 0, which a caller cannot tell from a level not yet
 * won.
 */
#include "global_map/levels_utils.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/global_vars.h"
#include "platform/base/numbers.h"

namespace {

constexpr int kFullResult = 100;
constexpr int kModeGoldSteps = 10;
constexpr float kEscapeShare = 0.25f;
constexpr float kNightShare = 0.5f;
constexpr int kNormalResultsField = 4;
constexpr int kLeastSaveFields = 5;

int ResultOf(const std::vector<int>& results, int levelNum) {
  if (levelNum < 1 || static_cast<size_t>(levelNum) > results.size()) return 0;
  return results[static_cast<size_t>(levelNum) - 1];
}

// A full win of a side mode pays its share of the normal gold in whole tens, and at least ten.
int ModeGold(int levelNum, float share) {
  // Normal gold of 130 at the escape share gives 3.25 steps, rounded to 3, so 30 gold. Level 1,
  // with 20 normal gold, gives half a step, and the minimum below makes that 10 whichever way it
  // rounds.
  const int steps =
      engine::Round(static_cast<float>(LevelsUtils::GetGoldOnNormalLevel(levelNum)) * share / kModeGoldSteps);
  const int gold = kModeGoldSteps * steps;
  return gold > kModeGoldSteps ? gold : kModeGoldSteps;
}

std::vector<std::string_view> SplitKeepEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    // Neighbouring separators produce an empty part, so later fields keep their positions: "a!!b"
    // gives three parts. The parts are views into text and last only as long as its characters do.
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

int LevelsUtils::GetGoldOnNormalLevel(int levelNum) {
  const float root = std::sqrt(static_cast<float>(levelNum));
  // Gold grows roughly with the level to the power 0.81: level 1 gives 20, level 100 gives 10^1.62
  // * 20, about 834.
  return engine::Round(std::pow(root, GOLD_KOEF) * static_cast<float>(START_GOLD_NUM));
}

int LevelsUtils::GetGoldOnEscapeLevel(int levelNum) { return ModeGold(levelNum, kEscapeShare); }

int LevelsUtils::GetGoldOnNightLevel(int levelNum) { return ModeGold(levelNum, kNightShare); }

int LevelsUtils::GetCrystalsOnLevel(int levelNum) { return kFullResult - NormalResult(levelNum); }

float LevelsUtils::GetPercentOnLevel(int levelNum) {
  return static_cast<float>(kFullResult - NormalResult(levelNum)) / kFullResult;
}

int LevelsUtils::GetChapterByLevel(int levelNum) {
  if (levelNum == 0) return 0;
  int last = 0;
  for (int chapter = 1; chapter <= GlobalVars::CHAPTER_NUM; ++chapter) {
    // If the first two chapters had 10 and 15 levels, chapter 2 would span 11 to 25.
    const int first = last + 1;
    last += GlobalVars::LEVELS_ON_CHAPTER[static_cast<size_t>(chapter) - 1];
    if (levelNum >= first && levelNum <= last) return chapter;
  }
  return GlobalVars::CHAPTER_NUM;
}

int LevelsUtils::GetMaxLastLevel() {
  const auto& results = GlobalVars::levels_normal;
  // Searches from the top, so unwon levels in between do not matter: results 5, 0, 3, 0 give 3.
  for (int n = static_cast<int>(results.size()); n >= 1; --n)
    if (results[static_cast<size_t>(n) - 1] >= 1) return n;
  return 1;
}

int LevelsUtils::GetCompletedLevelNum() {
  int count = 0;
  for (int result : GlobalVars::levels_normal)
    if (result > 0) ++count;
  return count;
}

int LevelsUtils::GetChapterWithLastSector() {
  int level = 1;
  for (int chapter = 1; chapter <= GlobalVars::CHAPTER_NUM; ++chapter)
    for (int i = 0; i < GlobalVars::LEVELS_ON_CHAPTER[static_cast<size_t>(chapter) - 1]; ++i, ++level)
      if (NormalResult(level) == 0) return chapter;
  return GlobalVars::CHAPTER_NUM;
}

int LevelsUtils::GetStartNumCounter(int currChapter) {
  int first = 1;
  // Chapter 1 or lower gives 1; a number past the last chapter gives the level after the table's
  // end.
  for (int chapter = 1; chapter < currChapter && chapter <= GlobalVars::CHAPTER_NUM; ++chapter)
    first += GlobalVars::LEVELS_ON_CHAPTER[static_cast<size_t>(chapter) - 1];
  return first;
}

int LevelsUtils::GetMaxLastLevelBySaveString(std::string_view str) {
  if (str.empty()) return 1;
  const auto fields = SplitKeepEmpty(str, '!');
  if (fields.size() < kLeastSaveFields) return 0;
  const auto items = SplitKeepEmpty(fields[kNormalResultsField], ',');
  // Items are compared as text from the end back, so "5,3,0" gives 2.
  for (size_t i = items.size(); i > 0; --i)
    if (items[i - 1] != "0") return static_cast<int>(i);
  return 0;
}

int LevelsUtils::NormalResult(int levelNum) { return ResultOf(GlobalVars::levels_normal, levelNum); }
int LevelsUtils::EscapeResult(int levelNum) { return ResultOf(GlobalVars::levels_escape, levelNum); }
int LevelsUtils::NightResult(int levelNum) { return ResultOf(GlobalVars::levels_night, levelNum); }
int LevelsUtils::SurviveResult(int levelNum) { return ResultOf(GlobalVars::levels_survive, levelNum); }
