#include <gtest/gtest.h>

#include <algorithm>

#include "app/driver.h"
#include "app/lesson_player.h"
#include "app/won_levels.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "enemies/baza.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/scene/scene_manager.h"
#include "towers/weapon.h"

namespace {

// Frames of game time a lesson level may take to be played through.
constexpr int kFightFrames = 60 * 60 * 12;

class LessonsPlayTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayDriver::Options options;
    options.headless = true;
    ASSERT_TRUE(driver.Open(options)) << driver.error();
  }

  // A new player starts the game, closes the privacy choices and accepts the terms by taps.
  void StartAsNewPlayer() {
    ASSERT_TRUE(driver.Start()) << driver.error();
    ASSERT_TRUE(driver.AnswerConsent()) << driver.error();
    ASSERT_TRUE(driver.RunUntil([this] { return driver.Shows("Accept and play"); }, "the privacy window"))
        << driver.error();
    ASSERT_TRUE(driver.Tap("Accept")) << driver.error();
    WaitForFight();
  }

  // A player who has won the levels before `level` enters it from the map.
  void StartAtLevel(int level) {
    PrefsM::LoadAll();
    WinLevelsBefore(level);
    GlobalVars::CurrLevel = level;
    GlobalVars::FightMode = FightMode::Normal;
    GlobalVars::isFight = true;
    ASSERT_TRUE(driver.LoadScene(Preloader::kFightScene)) << driver.error();
    WaitForFight();
  }

  void WaitForFight() {
    ASSERT_TRUE(driver.RunUntil(
        [] {
          return engine::SceneManager::ActiveName() == Preloader::kFightScene && Map::instance &&
                 TutorManager::instance;
        },
        "the fight", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
  }

  std::string Log() const {
    std::string text;
    for (const auto& line : player.log) text += line + "\n";
    return text;
  }

  int TowersOf(Weapon::WName kind) const {
    int count = 0;
    for (const auto& tower : *Fight::instance->aWeap)
      if (tower && tower->buildName == kind) ++count;
    return count;
  }

  PlayDriver driver;
  LessonPlayer player{driver};
};

// The first fight of a new player is the first level's lesson: the story opening, a siege house
// and a minigun on their plates, more towers and upgrades after the early waves, and closing words
// before the win window.
TEST_F(LessonsPlayTest, ANewPlayerWinsTheFirstLevelByFollowingItsLesson) {
  StartAsNewPlayer();
  EXPECT_EQ(GlobalVars::CurrLevel, 1);
  ASSERT_TRUE(TutorManager::isActive);
  EXPECT_EQ(TutorManager::stepNum, -2);
  ASSERT_TRUE(player.PlayToTheEnd(kFightFrames)) << driver.error() << "\n" << Log();
  EXPECT_EQ(UIManager::instance->openWindow, "win")
      << Log() << " wave " << WaveManager::waveCount << " towers " << Fight::instance->aWeap->size();
  EXPECT_GT(Baza::armor, 0);
  EXPECT_EQ(TutorManager::stepNum, 777) << "the closing words came before the win window";
  EXPECT_EQ(Map::aMap(2, 12), MapObjType::GHouse) << "the first tower stands where the lesson said";
  EXPECT_EQ(Map::aMap(4, 12), MapObjType::Minigun);
}

// Taps beside the highlight, on the dimmed field and on the HUD, change nothing: the lesson waits
// for its cell. A second attempt at the level starts the lesson from its opening again.
TEST_F(LessonsPlayTest, StrayTapsAndARetryNeverStrandTheFirstLesson) {
  StartAsNewPlayer();
  while (TutorManager::stepNum != 1) {
    ASSERT_TRUE(player.Step()) << driver.error();
    ASSERT_LT(player.log.size(), 10u) << Log();
  }
  for (const MapCell cell : {MapCell{4, 12}, MapCell{6, 6}, MapCell{5, 9}}) {
    ASSERT_TRUE(driver.TapCell(cell.x, cell.y)) << driver.error();
    driver.RunFrames(4);
  }
  EXPECT_FALSE(UIManager::instance->weaponPanel->object().activeSelf()) << "no menu on another plate";
  EXPECT_EQ(TutorManager::stepNum, 1);
  EXPECT_FALSE(driver.Tap("Hud/Pause")) << "the dimming keeps the HUD's taps";
  EXPECT_FALSE(Map::IsPause);
  ASSERT_TRUE(player.Step()) << driver.error();
  EXPECT_TRUE(UIManager::instance->weaponPanel->object().activeSelf()) << Log();

  // The level again from its start: the opening, not the step the first attempt stood at.
  ASSERT_TRUE(driver.LoadScene(Preloader::kFightScene)) << driver.error();
  WaitForFight();
  EXPECT_TRUE(TutorManager::isActive);
  EXPECT_EQ(TutorManager::stepNum, -2);
  ASSERT_TRUE(player.PlayToTheEnd(kFightFrames)) << driver.error() << "\n" << Log();
  EXPECT_EQ(UIManager::instance->openWindow, "win") << Log();
}

// The first two fights in a row, by taps alone: the first level's lesson with its upgrades, the
// win window's way on, and the second level's lesson up to its free energy strike and the win.
TEST_F(LessonsPlayTest, ANewPlayerWinsTheFirstTwoLevelsByFollowingTheirLessons) {
  StartAsNewPlayer();
  ASSERT_TRUE(player.PlayToTheEnd(kFightFrames)) << driver.error() << "\n" << Log();
  ASSERT_EQ(UIManager::instance->openWindow, "win") << Log();
  const auto upgraded = [this](const char* what) {
    return std::find_if(player.log.begin(), player.log.end(), [what](const std::string& line) {
             return line.starts_with("upgrade") && line.ends_with(what);
           }) != player.log.end();
  };
  EXPECT_TRUE(upgraded("at step 7")) << "the minigun's upgrade lesson ran\n" << Log();

  ASSERT_TRUE(driver.RunUntil(
      [this] {
        if (GlobalVars::CurrLevel == 2 && engine::SceneManager::ActiveName() == Preloader::kFightScene)
          return true;
        driver.Tap("Continue");
        return false;
      },
      "the second fight", 3 * PlayDriver::kDefaultWaitFrames))
      << driver.error();
  WaitForFight();
  ASSERT_EQ(GlobalVars::CurrLevel, 2);
  ASSERT_TRUE(TutorManager::isActive);
  player.log.clear();
  ASSERT_TRUE(player.PlayToTheEnd(kFightFrames)) << driver.error() << "\n" << Log();
  EXPECT_EQ(UIManager::instance->openWindow, "win") << Log();
  EXPECT_GE(TutorManager::stepNum, 23) << "the energy-strike lesson ended by its free use\n" << Log();
  EXPECT_TRUE(GlobalVars::aOpenBoosters[2]);
}

// Each later lesson by taps alone, from its opening to what ends it: the flame tower and the free
// rage (3), the hologram and the free money (4), the air-defence hint (5), the doomsday gun's
// activation through its panel (238); then the fight is played
// to its end. The player's own towers go beside the road meanwhile (winning is the bot's to show).
struct LaterLesson {
  int level;
  // The tower the lesson asks for on its cell (none for level 5).
  Weapon::WName kind;
  MapCell cell;
  // The step a finished lesson leaves.
  int lastStep;
};

void PrintTo(const LaterLesson& lesson, std::ostream* out) { *out << "level " << lesson.level; }

class LaterLessons : public LessonsPlayTest, public testing::WithParamInterface<LaterLesson> {};

TEST_P(LaterLessons, AreFollowedByTapsToTheirEnd) {
  const LaterLesson lesson = GetParam();
  StartAtLevel(lesson.level);
  ASSERT_EQ(GlobalVars::CurrLevel, lesson.level);
  ASSERT_TRUE(TutorManager::isActive) << "the lesson of an unwon level runs";
  ASSERT_TRUE(driver.RunUntil(
      [this] {
        if (!TutorManager::isActive || (UIManager::instance && !UIManager::instance->openWindow.empty()))
          return true;
        EXPECT_TRUE(player.Step()) << driver.error();
        return false;
      },
      "the lesson's end", kFightFrames))
      << driver.error() << "\n"
      << Log();
  EXPECT_FALSE(TutorManager::isActive) << "the lesson ended before the fight\n" << Log();
  EXPECT_EQ(TutorManager::stepNum, lesson.lastStep) << Log();
  EXPECT_FALSE(TutorManager::isFlyLevel);
  if (lesson.kind != Weapon::WName::none) {
    const Weapon* tower = Map::aWeaponPlace(lesson.cell.x, lesson.cell.y);
    ASSERT_NE(tower, nullptr) << "the lesson's tower stands on its cell\n" << Log();
    EXPECT_EQ(tower->buildName, lesson.kind);
    EXPECT_GE(tower->level, 1);
  }
  EXPECT_TRUE(player.PlayToTheEnd(kFightFrames)) << driver.error() << "\n" << Log();
}

INSTANTIATE_TEST_SUITE_P(Levels, LaterLessons,
                         testing::Values(LaterLesson{3, Weapon::WName::AZS, {1, 8}, 23},
                                         LaterLesson{4, Weapon::WName::Hologram, {3, 8}, 3},
                                         LaterLesson{5, Weapon::WName::none, {0, 0}, 11},
                                         LaterLesson{238, Weapon::WName::Agerichon, {6, 1}, 3}),
                         [](const testing::TestParamInfo<LaterLesson>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
