/*
 * Tests the level generator and the level checker against the committed level files. The generator
 * must give back the same bytes, and the checker must accept them. For the failures, a committed
 * level is parsed into the editor, broken in one way and written out as text, and the checker's
 * messages are searched for the expected words. Wave data lives in CalcBalance's static strings
 * rather than in the editor, so a test changes them after parsing and before calling LevelText.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>

#include "battlefield/calc_balance.h"
#include "chapter_table.h"
#include "editor/level_editor.h"
#include "level_check.h"
#include "level_maker.h"
#include "platform/base/paths.h"

namespace {

constexpr int kLevel = 12;

// Returns the file's first line without its newline. Binary mode leaves the bytes untranslated,
// which the exact comparison with generated text needs. A file that cannot be opened gives an
// empty string.
std::string CommittedLevel(int level) {
  std::ifstream file(engine::Paths::Data() / "levels" / "complete" / fmt::format("{:04}.txt", level),
                     std::ios::binary);
  std::string line;
  std::getline(file, line);
  return line;
}

// The first base's anchor of a level read into the editor.
MapCell FirstAnchor(const EditorLevel& level) {
  // With x in the outer loop, the first match is the base with the smallest x, then the smallest
  // y.
  for (int x = 0; x < level.RoadWidth(); ++x)
    for (int y = 0; y < level.RoadHeight(); ++y)
      if (level.aRoadStr(x, y) == "baza|1") return {x, y};
  // Records a failure without stopping, so the caller goes on with a default cell.
  ADD_FAILURE() << "no base";
  return {};
}

// A substring search over all the messages, so other faults caused by the same change do not
// matter.
bool Mentions(const std::vector<std::string>& faults, std::string_view words) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& fault) { return fault.find(words) != std::string::npos; });
}

// A committed level read into the editor, changed, and written again.
std::string Changed(const std::function<void(LevelEditor&)>& change) {
  LevelEditor editor;
  EXPECT_TRUE(editor.ParseForMapEditor(CommittedLevel(kLevel)));
  change(editor);
  return editor.LevelText();
}

}  // namespace

TEST(LevelGenerator, MakesTheCommittedBytesAgainAndTheyPassTheCheck) {
  std::string why;
  const auto made = MakeLevelText(kLevel, why);
  ASSERT_TRUE(made) << why;
  EXPECT_EQ(*made, CommittedLevel(kLevel));
  // The second call in the same process shows whether the first left behind state that alters the
  // result.
  const auto again = MakeLevelText(kLevel, why);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *made);
  const auto faults = CheckLevelText(kLevel, *made);
  // The streamed front() is evaluated only if the expectation fails, when the list has at least
  // one entry.
  EXPECT_TRUE(faults.empty()) << faults.front();
}

struct Fault {
  const char* what;
  std::function<void(LevelEditor&)> change;
  const char* reported;
};

TEST(LevelCheck, FindsEachBrokenRule) {
  const Fault faults[] = {
      {"the road cut next to the entry",
       [](LevelEditor& e) {
         const MarkerPoint entry = e.level.aStartPoints.front();
         for (int dx = -1; dx <= 1; ++dx)
           for (int dy = -1; dy <= 1; ++dy)
             if ((dx == 0) != (dy == 0)) e.road.DeleteRoad(entry.x + dx, entry.y + dy, true);
       },
       "reaches no base"},
      {"an entries row short", [](LevelEditor&) { CalcBalance::startPointsByWaveStr = "1"; },
       "rows of entries"},
      {"a kind before its level",
       [](LevelEditor&) {
         CalcBalance::WavesStr = "1 abrams 1 3 100 0 0 0";
         CalcBalance::startPointsByWaveStr = "1";
       },
       "comes before its level"},
      {"a storm over one wave",
       [](LevelEditor& e) {
         CalcBalance::WavesStr = "1 atv 5 3 22 0 0 0";
         CalcBalance::startPointsByWaveStr = "1";
         e.level.isStorm = true;
       },
       "a storm on a level of 1 waves"},
      {"a teleport alone",
       [](LevelEditor& e) {
         e.level.aTeleports.push_back({1, 1, 0});
       },
       "without its pair"},
      {"a hatch alone",
       [](LevelEditor& e) {
         e.level.aWeaponTeleports.push_back({1, 1, 0});
       },
       "a single hatch"},
      {"a launch point without a gun",
       [](LevelEditor& e) {
         e.level.aDoomsdayPoints.push_back({1, 1, 2});
       },
       "no doomsday gun reaches"},
      {"a road out of the door sideways, under the base's own tower",
       [](LevelEditor& e) {
         const MapCell anchor = FirstAnchor(e.level);
         // Written straight into the string grid rather than through the road editor, so the cell
         // holds exactly this token.
         e.level.aRoadStr(anchor.x + 1, anchor.y + 1) = "13|1";
       },
       "road through the base tower's cell"},
      {"a base without its mark",
       [](LevelEditor& e) {
         const MapCell anchor = FirstAnchor(e.level);
         e.level.aRoadStr(anchor.x + 1, anchor.y - 3) = "b";
       },
       "has no mark"},
      {"at night, the only plate far off every road",
       [](LevelEditor& e) {
         // Finds the cell whose nearest occupied cell is farthest away, removing the plates it
         // meets on the way. Distance is counted in steps along the axes: from (3, 4) to a road at
         // (5, 7) it is 2 + 3 = 5. Nothing here turns night on, so the case relies on the level
         // kLevel names being a night level.
         MapCell far{0, 0};
         int farthest = -1;
         for (int x = 0; x < e.level.RoadWidth(); ++x)
           for (int y = 0; y < e.level.RoadHeight(); ++y) {
             if (e.level.aRoad(x, y) && e.level.aRoad(x, y)->IsPlate()) e.road.DeleteRoad(x, y, true);
             int nearest = std::numeric_limits<int>::max();
             for (int rx = 0; rx < e.level.RoadWidth(); ++rx)
               for (int ry = 0; ry < e.level.RoadHeight(); ++ry)
                 if (!e.level.aRoadStr(rx, ry).empty())
                   nearest = std::min(nearest, std::abs(rx - x) + std::abs(ry - y));
             // Starting from -1, the first cell is always taken; on a tie the earlier cell stays.
             if (nearest > farthest) {
               farthest = nearest;
               far = {x, y};
             }
           }
         // The cursor must be chosen before the click, as it decides what the click places.
         e.road.setCursor(1);
         e.road.Click(far.x, far.y);
         // Makes sure the fault comes from a plate out of reach, not from a level left with no
         // plate.
         EXPECT_TRUE(e.level.aRoad(far.x, far.y) && e.level.aRoad(far.x, far.y)->IsPlate())
             << "the far plate";
       },
       "at night no light"},
      {"waves from wave 2",
       [](LevelEditor&) {
         CalcBalance::WavesStr = "2 atv 5 3 22 0 0 0";
         // Two rows of entries, one for each wave number up to 2, go with a list that starts at
         // wave 2.
         CalcBalance::startPointsByWaveStr = "1,1";
       },
       "the first wave is not wave 1"},
  };
  for (const Fault& fault : faults) {
    // Each case parses the level afresh, so one change to the editor does not carry over into the
    // next.
    const auto found = CheckLevelText(kLevel, Changed(fault.change));
    EXPECT_TRUE(Mentions(found, fault.reported))
        << fault.what << ": " << (found.empty() ? "no fault" : found.front());
  }
}

TEST(LevelCheck, KeepsTheAchievementLevelsWavesToTheirTowerKind) {
  // The same level 12 layout is checked under other level numbers, because the number passed to
  // CheckLevelText picks the wave rule. Level 50 refuses the drone, while level 222 refuses the
  // atv and accepts the drone.
  LevelEditor editor;
  ASSERT_TRUE(editor.ParseForMapEditor(CommittedLevel(kLevel)));
  CalcBalance::WavesStr = "1 drone 2 3 30 0 0 0";
  CalcBalance::startPointsByWaveStr = "1";
  EXPECT_TRUE(
      Mentions(CheckLevelText(50, editor.LevelText()), "breaks the single-kind achievement's wave rule"));
  CalcBalance::WavesStr = "1 atv 2 3 22 0 0 0";
  EXPECT_TRUE(
      Mentions(CheckLevelText(222, editor.LevelText()), "breaks the single-kind achievement's wave rule"));
  CalcBalance::WavesStr = "1 drone 2 3 30 0 0 0";
  EXPECT_FALSE(Mentions(CheckLevelText(222, editor.LevelText()), "wave rule"));
}

TEST(LevelCheck, HoldsALevelToTheWaveCountSetForIt) {
  // A count of 0 means the level has none set. The bound is tested first, so no level past
  // kLastLevel is looked up.
  int level = kFirstGeneratedLevel;
  while (level <= kLastLevel && WaveCountOfLevel(level) == 0) ++level;
  if (level > kLastLevel) GTEST_SKIP() << "no level is set to a wave count of its own";
  EXPECT_FALSE(Mentions(CheckLevelText(level, CommittedLevel(level)), "the level is set to"));
  LevelEditor editor;
  ASSERT_TRUE(editor.ParseForMapEditor(CommittedLevel(level)));
  // Cuts the level to a single wave, which is a fault only if the count set for it is not 1.
  CalcBalance::WavesStr = "1 atv 2 3 22 0 0 0";
  CalcBalance::startPointsByWaveStr = "1";
  EXPECT_TRUE(Mentions(CheckLevelText(level, editor.LevelText()),
                       fmt::format("1 waves, not the {} the level is set to", WaveCountOfLevel(level))));
}

// The lesson levels are drawn by a script of their own, but the fight asks the same of them.
TEST(LevelCheck, TheHandDrawnLevelsPass) {
  for (const int level : {1, 2, 3, 4, 5, 6, 7, 238}) {
    const auto faults = CheckLevelText(level, CommittedLevel(level));
    // An expectation rather than an assertion, so one run reports every failing level with its
    // first fault.
    EXPECT_TRUE(faults.empty()) << "level " << level << ": " << faults.front();
  }
}
