/*
 * Checks the level texts at three depths: the structure of every text in the folder, the needs of
 * each lesson listed in kLessons, and a real fight on each lesson level. The first two parse the
 * text and compute positions without building a scene. The last builds the fight scene, tries the
 * paths with towers on the lesson's plates, then runs frames until the base is hit. Map, GLU and
 * GlobalVars hold shared static state, so each check sets the values it depends on before reading
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battlefield/calc_balance.h"
#include "battlefield/enemy_name.h"
#include "battlefield/fight.h"
#include "battlefield/level_text.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/text_fields.h"
#include "battlefield/wave_generator.h"
#include "battlefield/wave_text.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/logic.h"
#include "enemies/baza.h"
#include "enemies/enemy_kinds.h"
#include "platform/base/paths.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace {

constexpr int kSectionCount = 11;
// At normal speed a battle tick comes twenty times a second and every second one is a timer tick,
// which gives ten timer ticks a second.
constexpr float kSecondsPerTimerTick = 0.1f;
constexpr int kFramesPerSecond = 60;
// The narrowest screen the game supports is 4:3; a lesson cell must show there too.
constexpr float kNarrowestAspect = 4.0f / 3.0f;
// The first chapter's flyers meet launchers without research: a bunch of them gets through all but
// one a launcher, so they come at least this many launchers' reloads apart, and few at a time.
constexpr int kLastFirstChapterLesson = 7;
constexpr float kLaunchersPerFlyer = 2;
constexpr int kMostFlyersInAPiece = 4;

// The centre of the view on the stage and half its height; half its width follows from the
// screen's aspect.
struct LessonCamera {
  float x = 0;
  float y = 0;
  float orthographicSize = 0;
};

// What each lesson level must hold for its lesson to run.
struct Lesson {
  int level;
  std::vector<MapCell> plates;  // free plates the lesson builds on
  std::vector<LessonCamera> cameras;
  // The money and wave limits are inclusive.
  int minMoney;
  int minWaves;
  int maxWaves;
  // Counted from 1; 0 skips the duration check, and lastingSeconds is then unused.
  int lastingFromWave;  // the fight lasts this long past the start of that wave
  float lastingSeconds;
  // 0: ground waves only; else the first wave that may bring flyers, and some wave brings them.
  int flyersFromWave = 0;
};

// LessonFightTest looks its level up here and dereferences the result unchecked, so each level in
// its parameter list needs a row. Lessons without plates leave the cameras empty too, as cameras
// are only checked against plates.
const std::vector<Lesson> kLessons = {
    {1,
     {{2, 12}, {4, 12}, {4, 9}, {5, 9}, {6, 6}, {1, 8}},
     {{-0.5f, -0.5f, 3.5f}, {0, 0, 3.5f}},
     600,
     5,
     99,
     0,
     0},
    {2, {{6, 9}, {3, 6}, {9, 9}}, {{0, 0, 3.5f}}, 1400, 8, 13, 8, 13},
    {3, {{1, 8}}, {{-3, 0, 3.5f}}, 300, 7, 99, 7, 5},
    {4, {{3, 8}}, {{0, 0, 4}}, 650, 1, 99, 0, 0},
    {5, {}, {}, 2650, 5, 99, 0, 0, 2},
    {6, {}, {}, 1, 5, 99, 0, 0, 2},
    {7, {}, {}, 1, 5, 99, 0, 0, 2},
    {238, {}, {}, 2000, 5, 99, 0, 0, 1},
};

// Level 238's doomsday gun stands on open ground, in view of the lesson's camera, with a launch
// point in its range.
constexpr MapCell kDoomsdayGun{6, 1};
constexpr LessonCamera kDoomsdayCamera{5, 5, 6};

std::string Read(int level) {
  const auto text = engine::Paths::ReadData(LevelResourceName(level));
  EXPECT_TRUE(text.has_value()) << LevelResourceName(level);
  return text.value_or("");
}

// Only the part before the first "|" decides, and it must match in full: "1001|7" is a plate,
// "10010" is not.
bool IsPlateToken(const std::string& token) {
  const std::string piece = std::string(SplitKeepEmpty(token, "|")[0]);
  return piece == "1001" || piece == "100000" || piece == "-100000";
}

// The time the pieces of the waves from `firstWave` on take to be sent, which the fight lasts at
// least past that wave's start, as each wave waits for the last to be cleared.
float SendingSeconds(const WaveList& waves, int firstWave) {
  float seconds = 0;
  // Waves count from 1 and the list from 0. A first wave beyond the list would give 0 seconds,
  // which is why the caller asserts the wave count first. A piece of 5 enemies with a pause of 20
  // adds 100 timer ticks, or 10 seconds.
  for (size_t w = static_cast<size_t>(firstWave - 1); w < waves.size(); ++w)
    for (const WavePiece& piece : waves[w])
      seconds += static_cast<float>(piece.numInPiece * piece.pauseInPiece) * kSecondsPerTimerTick;
  return seconds;
}

TEST(CompleteLevels, EveryLevelTextHoldsAllSectionsWavesFromOneAndAnEntriesRowForEachWave) {
  // Fills the enemy table that the levelFrom lookup below searches.
  WaveGenerator::SetEInfo();
  const std::filesystem::path folder = engine::Paths::Data() / "levels" / "complete";
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".txt") continue;
    ++count;
    // The file's stem is the level number; a stem that does not begin with a number makes stoi
    // throw and fails the test.
    const int level = std::stoi(file.path().stem().string());
    SCOPED_TRACE(file.path().filename().string());
    const std::string text = Read(level);
    // The sections are views into text, which therefore has to outlive them.
    const std::vector<std::string_view> sections = SplitKeepEmpty(text, "&&&");
    ASSERT_GE(sections.size(), static_cast<size_t>(kSectionCount));
    for (size_t s = 1; s <= 4; ++s) EXPECT_FALSE(sections[s].empty()) << "section " << s;
    const Parsed<LevelText> parsed = ParseLevelText(text);
    ASSERT_TRUE(parsed) << parsed.error;
    const LevelText& read = *parsed.value;
    ASSERT_FALSE(read.aStartPoints.empty());

    const Parsed<WaveList> waves = ParseWaveText(read.wavesStr.value_or(""));
    ASSERT_TRUE(waves) << waves.error;
    ASSERT_FALSE(waves.value->empty());
    for (size_t w = 0; w < waves.value->size(); ++w) {
      // A skipped wave number leaves an empty wave in the list, so this catches gaps that the
      // numbering check inside the loop would never visit.
      ASSERT_FALSE((*waves.value)[w].empty()) << "wave " << w + 1;
      for (const WavePiece& piece : (*waves.value)[w]) {
        EXPECT_EQ(piece.waveNum, static_cast<int>(w) + 1) << "waves numbered from 1 without gaps";
        const EnemyName kind = *EnemyNameFromString(piece.naim);
        const auto row = std::find_if(WaveGenerator::aEInfo.begin(), WaveGenerator::aEInfo.end(),
                                      [&](const EInfo& info) { return info.naim == kind; });
        ASSERT_NE(row, WaveGenerator::aEInfo.end()) << piece.naim;
        // levelFrom is the first level where the kind may appear, so a kind with levelFrom 5 is
        // accepted on level 5 and refused on level 4.
        EXPECT_LE(row->levelFrom, level) << piece.naim << " comes too early";
        EXPECT_GT(piece.numInPiece, 0);
      }
    }
    // The table has a row for each wave and a column for each entry, true where the entry sends
    // that wave.
    const EntryTable entries = CalcBalance::ConvertSPBWfromString(read.startPointsByWaveStr.value_or(""),
                                                                  static_cast<int>(read.aStartPoints.size()));
    ASSERT_EQ(entries.size(), waves.value->size());
    for (size_t w = 0; w < entries.size(); ++w)
      EXPECT_NE(std::count(entries[w].begin(), entries[w].end(), true), 0)
          << "wave " << w + 1 << " sends from no entry";
  }
  // Without this an empty or misplaced folder would pass, since the loop would check nothing.
  EXPECT_GE(count, static_cast<int>(kLessons.size()));
}

TEST(LessonLevels, EachHoldsItsLessonPlatesOnScreenItsMoneyAndItsGroundWaves) {
  for (const Lesson& lesson : kLessons) {
    SCOPED_TRACE("level " + std::to_string(lesson.level));
    const Parsed<LevelText> parsed = ParseLevelText(Read(lesson.level));
    ASSERT_TRUE(parsed) << parsed.error;
    const LevelText& read = *parsed.value;
    EXPECT_GE(read.startMoney.value_or(0), lesson.minMoney);
    const WaveList waves = *ParseWaveText(read.wavesStr.value_or("")).value;
    EXPECT_GE(static_cast<int>(waves.size()), lesson.minWaves);
    EXPECT_LE(static_cast<int>(waves.size()), lesson.maxWaves);
    bool anyFlyer = false;
    // Resets the shared tower values before the reload time is read, so upgrades computed by
    // another test cannot change the limit. The charging speed is in battle ticks: 80 ticks at
    // twenty a second would be 4 seconds.
    GLU::SetStartParams();
    // A launcher of the first level loads its next rocket after this long.
    const float reloadSeconds = GLU::pvo_Charging_speed * Fight::kBattleTickTime;
    for (size_t w = 0; w < waves.size(); ++w)
      for (const WavePiece& piece : waves[w]) {
        // Whatever does not move on the ground counts as a flyer.
        const bool flyer = KindOf(*EnemyNameFromString(piece.naim)).movement != Movement::Ground;
        anyFlyer = anyFlyer || flyer;
        if (flyer) {
          // For a ground-only lesson the limit becomes 1, which any wave meets; the flyersFromWave
          // == 0 check below is what refuses its flyers.
          EXPECT_GE(static_cast<int>(w) + 1, std::max(lesson.flyersFromWave, 1))
              << piece.naim << " too early";
          if (lesson.level <= kLastFirstChapterLesson) {
            // The pause only has to reach half a reload, as two launchers take turns: a 4 second
            // reload asks for 2 seconds between flyers, a pause of 20 timer ticks.
            EXPECT_GE(static_cast<float>(piece.pauseInPiece) * kSecondsPerTimerTick,
                      reloadSeconds / kLaunchersPerFlyer)
                << piece.naim << " of wave " << w + 1 << " come in a bunch";
            EXPECT_LE(piece.numInPiece, kMostFlyersInAPiece) << piece.naim << " of wave " << w + 1;
          }
        }
        if (lesson.flyersFromWave == 0) {
          EXPECT_FALSE(flyer) << piece.naim;
        }
      }
    // Works both ways: a ground lesson must have no flyer, and a flyer lesson must have at least
    // one.
    EXPECT_EQ(anyFlyer, lesson.flyersFromWave > 0);
    if (lesson.lastingFromWave > 0) {
      ASSERT_GE(static_cast<int>(waves.size()), lesson.lastingFromWave);
      EXPECT_GE(SendingSeconds(waves, lesson.lastingFromWave), lesson.lastingSeconds);
    }
    const EntryTable entries = CalcBalance::ConvertSPBWfromString(read.startPointsByWaveStr.value_or(""),
                                                                  static_cast<int>(read.aStartPoints.size()));
    ASSERT_FALSE(entries.empty());
    EXPECT_TRUE(entries[0][0]) << "entry 1 sends the first wave";

    // The map's placement of road cells, as the fight computes it.
    Map::OFFSETY = Map::kBackgroundStep * (static_cast<float>(read.bgHeight + read.bgWidth) * 0.25f);
    // Both offsets come from this level's own background size, so they are set again for each
    // lesson. A background 12 high and 8 wide gives 2 steps across and 5 up.
    Map::OFFSETX = Map::kBackgroundStep * (static_cast<float>(read.bgHeight - read.bgWidth) * 0.5f);
    for (const MapCell& cell : lesson.plates) {
      // The bounds are asserted first because the road table is indexed with the cell right after.
      ASSERT_LT(cell.x, read.RoadWidth());
      ASSERT_LT(cell.y, read.RoadHeight());
      EXPECT_TRUE(IsPlateToken(read.aRoadStr(cell.x, cell.y))) << cell.x << "," << cell.y;
      const glm::vec3 at = Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), Map::ST);
      // Each plate must show in every camera of its lesson. The view reaches orthographicSize up
      // and down and 4/3 of that sideways, so a size of 3.5 covers 3.5 and about 4.67. The cell's
      // centre needs a margin of ST sideways and half of ST vertically inside that.
      for (const LessonCamera& camera : lesson.cameras) {
        EXPECT_LE(std::abs(at.x - camera.x) + Map::ST, camera.orthographicSize * kNarrowestAspect)
            << cell.x << "," << cell.y << " off the lesson camera";
        EXPECT_LE(std::abs(at.y - camera.y) + Map::ST / 2, camera.orthographicSize)
            << cell.x << "," << cell.y << " off the lesson camera";
      }
    }
  }
}

TEST(LessonLevels, TheDoomsdayLessonsGunStandsOffThePlatesInViewWithALaunchPointInRange) {
  const Parsed<LevelText> parsed = ParseLevelText(Read(238));
  ASSERT_TRUE(parsed) << parsed.error;
  const LevelText& read = *parsed.value;
  ASSERT_EQ(read.aAgerichons.size(), 1u);
  EXPECT_EQ(read.aAgerichons[0].x, kDoomsdayGun.x);
  EXPECT_EQ(read.aAgerichons[0].y, kDoomsdayGun.y);
  // The gun's cell must not be a plate.
  EXPECT_FALSE(IsPlateToken(read.aRoadStr(kDoomsdayGun.x, kDoomsdayGun.y)));
  Map::OFFSETY = Map::kBackgroundStep * (static_cast<float>(read.bgHeight + read.bgWidth) * 0.25f);
  Map::OFFSETX = Map::kBackgroundStep * (static_cast<float>(read.bgHeight - read.bgWidth) * 0.5f);
  const glm::vec3 gun =
      Map::iMapToStage(static_cast<float>(kDoomsdayGun.x), static_cast<float>(kDoomsdayGun.y), Map::ST);
  EXPECT_LE(std::abs(gun.x - kDoomsdayCamera.x) + Map::ST,
            kDoomsdayCamera.orthographicSize * kNarrowestAspect);
  EXPECT_LE(std::abs(gun.y - kDoomsdayCamera.y) + Map::ST / 2, kDoomsdayCamera.orthographicSize);
  ASSERT_FALSE(read.aDoomsdayPoints.empty());
  // Sets the gun's radius to its starting value before the range test reads it.
  GLU::SetStartParams();
  bool inRange = false;
  for (const auto& point : read.aDoomsdayPoints) {
    const glm::vec3 at = Map::iMapToStage(static_cast<float>(point.x), static_cast<float>(point.y), Map::ST);
    // One launch point in range is enough; the rest may lie outside.
    inRange = inRange || Logic::entryRangeXY({gun.x, gun.y}, GLU::Agerichon_radius, {at.x, at.y});
  }
  EXPECT_TRUE(inRange) << "no launch point within the gun's range";
}

class LessonFightTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // World and tweens are cleared before and after each test, so nothing from an earlier fight
    // keeps running in this one.
    engine::World::Reset();
    engine::Tweens::Reset();
    engine::Screen::SetSize({1280, 720});
    GlobalVars::MapStringEditor.clear();
    // The level has to be chosen before the scene is built from it.
    GlobalVars::CurrLevel = GetParam();
    GlobalVars::FightMode = FightMode::Normal;
    // The level's own data: as won before, so that no lesson builds or pauses.
    GlobalVars::levels_normal.assign(1000, 1);
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Tweens::Reset();
  }
};

// Builds the level's fight scene in the mode and checks that every start of the mode's search
// (the entries, or in escape the bases) has a path to one of its goals.
void ExpectEveryStartReachesAGoal(FightMode mode) {
  SCOPED_TRACE(static_cast<int>(mode));
  // Drops the scene of the previous mode. The scene built here is left standing, and the caller
  // goes on with the last one.
  engine::World::Reset();
  GlobalVars::FightMode = mode;
  ASSERT_TRUE(engine::Templates::BuildScene("1")) << engine::Templates::LastError();
  Map* map = Map::instance;
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->fight, nullptr);
  ASSERT_FALSE(map->aBazaObj.empty());
  ASSERT_FALSE(map->aStartNodes.empty());
  // A start without a way adds no path, so a shorter list means that one is cut off. The later
  // checks look only at paths that exist and would miss it.
  ASSERT_EQ(map->fight->aPathes.size(), map->aStartNodes.size()) << "a start reaches no goal";
  for (const Path& path : map->fight->aPathes) {
    ASSERT_FALSE(path.empty());
    EXPECT_NE(std::find(map->aBazaNodes.begin(), map->aBazaNodes.end(), path.back()), map->aBazaNodes.end());
  }
}

TEST_P(LessonFightTest, EveryEntryReachesABaseWithTheLessonPlatesBuiltAndTheFirstEnemiesDriveThere) {
  const Lesson& lesson =
      *std::find_if(kLessons.begin(), kLessons.end(), [](const Lesson& l) { return l.level == GetParam(); });
  // Normal comes last on purpose: its scene is the one the rest of the test blocks, restores and
  // plays.
  for (const FightMode mode : {FightMode::Escape, FightMode::Night, FightMode::Normal})
    ExpectEveryStartReachesAGoal(mode);
  Map* map = Map::instance;
  ASSERT_NE(map, nullptr);

  // Towers on all the lesson plates still leave every entry a way.
  for (const MapCell& cell : lesson.plates) {
    // Confirms that the cell is a free plate, which the restoring loop below relies on when it
    // writes Plate back.
    ASSERT_EQ(Map::aMap(cell.x, cell.y), MapObjType::Plate) << cell.x << "," << cell.y;
    Map::aMap(cell.x, cell.y) = MapObjType::Minigun;
    // The object map and the road graph are changed together, which stands for a tower without
    // creating one.
    Map::roadGraph(cell.x, cell.y) = false;
  }
  std::vector<Path> blocked;
  ASSERT_TRUE(PathLogic::CheckBuildPossible(blocked)) << "the lesson's towers close the road";
  // Besides existing, the paths found must go around the towers and cross none of their cells.
  for (const Path& path : blocked)
    for (const MapCell& cell : lesson.plates) EXPECT_FALSE(PathLogic::IsPointOnPath(path, cell.x, cell.y));
  // Reopens the plates so that the drive below meets an unblocked road.
  for (const MapCell& cell : lesson.plates) {
    Map::aMap(cell.x, cell.y) = MapObjType::Plate;
    Map::roadGraph(cell.x, cell.y) = true;
  }

  // With nothing built the first wave, called at once, drives in and hits the base.
  EXPECT_EQ(Fight::money, *ParseStrictInt(SplitKeepEmpty(Read(lesson.level), "&&&")[3]));
  StartPointManager* countdown = map->SPManger;
  ASSERT_NE(countdown, nullptr);
  const float armour = Baza::armor;
  int frames = 0;
  // Stops at the first loss of armour, or after 7200 frames, two minutes at sixty a second.
  for (; frames < 120 * kFramesPerSecond && Baza::armor >= armour; ++frames) {
    // Asked on each frame, so later waves are called early too if the first has not yet hit the
    // base.
    if (countdown->isActive && !countdown->IsReadyToWave()) countdown->OnClick();
    engine::World::RunFrame();
  }
  EXPECT_LT(Baza::armor, armour) << "no enemy reached the base in two minutes";
}

// These are the levels of kLessons written out again; a lesson added there is driven here only
// once its number joins this list.
INSTANTIATE_TEST_SUITE_P(Levels, LessonFightTest, testing::Values(1, 2, 3, 4, 5, 6, 7, 238),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
