#include <gtest/gtest.h>

#include <string>

#include "app/driver.h"
#include "app/lesson_player.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/scene/scene_manager.h"

namespace {

constexpr int kSettleFrames = 6;
// Frames of game time a lesson level may take to be played through.
constexpr int kFightFrames = 60 * 60 * 12;

class ResearchLessonTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayDriver::Options options;
    options.headless = true;
    ASSERT_TRUE(driver.Open(options)) << driver.error();
  }

  // A player back on the map from the first two wins, with `gold` and nothing researched.
  void StartAfterTheFirstTwoWins(int gold) {
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    GlobalVars::levels_normal[0] = GlobalVars::levels_normal[1] = 100;
    PrefsM::SaveLevels();
    GlobalVars::GoldNum = gold;
    PrefsM::SaveResources();
    PrefsM::SetINIT(2, '1');
    driver.RunFrames(1);
    ASSERT_TRUE(driver.Start()) << driver.error();
    WaitForTheMap();
  }

  void WaitForTheMap() {
    ASSERT_TRUE(driver.RunUntil(
        [this] {
          if (GlobalManager::instance && engine::SceneManager::ActiveName() == Preloader::kGlobalMapScene)
            return true;
          driver.Tap("Continue");
          return false;
        },
        "the global map", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
    driver.RunFrames(kSettleFrames);
  }

  // The player taps the lesson's highlighted frame.
  void TapHighlight() {
    ASSERT_TRUE(driver.Tap("Dim/Mask")) << driver.error() << " at step " << TutorManager::stepNum;
    driver.RunFrames(kSettleFrames);
  }

  static int FirstNodePrice(int tab) {
    GLUWindow* window = GLMainMenu::instance ? GLMainMenu::instance->gluw.TryGet() : nullptr;
    GLUPlayManager* tree = window && window->updateModule
                               ? window->updateModule->playManagers[static_cast<size_t>(tab - 1)]
                               : nullptr;
    return tree && tree->currSelected ? tree->currSelected->Price : -1;
  }

  // Taps through the lesson from its first highlight to the next sector's: the upgrade window,
  // the siege house's first node, the minigun's tab and first node, the close button.
  void FollowTheLessonToTheNextSector() {
    ASSERT_TRUE(TutorManager::isActive);
    ASSERT_EQ(TutorManager::stepNum, 0);
    TapHighlight();
    ASSERT_EQ(TutorManager::stepNum, 1);
    TapHighlight();
    EXPECT_EQ(GLU::updates.at(0).at(0), 1) << "the siege house's first node is bought";
    ASSERT_EQ(TutorManager::stepNum, 2);
    TapHighlight();
    EXPECT_EQ(GLUWindow::currTowerSelect, 2) << "the minigun's tab is open";
    TapHighlight();
    EXPECT_EQ(GLU::updates.at(1).at(0), 1) << "the minigun's first node is bought";
    ASSERT_EQ(TutorManager::stepNum, 4);
    TapHighlight();
    ASSERT_TRUE(driver.RunUntil([] { return TutorManager::stepNum == 6; }, "the camera over the next sector"))
        << driver.error();
    EXPECT_EQ(GLMainMenu::instance->currentState, "close");
  }

  PlayDriver driver;
};

// From an empty user folder: the privacy choices and the terms, the first two lessons won by taps,
// and on the map the research lesson buys the two first nodes and leads into the third level.
TEST_F(ResearchLessonTest, ANewPlayerWinsTwoLevelsAndIsLedByTapsToBuyTheFirstResearch) {
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.AnswerConsent()) << driver.error();
  ASSERT_TRUE(driver.RunUntil([this] { return driver.Shows("Accept and play"); }, "the privacy window"))
      << driver.error();
  ASSERT_TRUE(driver.Tap("Accept")) << driver.error();
  LessonPlayer player(driver);
  for (const int level : {1, 2}) {
    ASSERT_TRUE(driver.RunUntil(
        [this, level] {
          if (GlobalVars::CurrLevel == level &&
              engine::SceneManager::ActiveName() == Preloader::kFightScene && UIManager::instance &&
              TutorManager::instance)
            return true;
          driver.Tap("Continue");
          return false;
        },
        "the fight", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
    ASSERT_TRUE(player.PlayToTheEnd(kFightFrames)) << driver.error();
    ASSERT_EQ(UIManager::instance->openWindow, "win") << "level " << level;
  }
  WaitForTheMap();
  FollowTheLessonToTheNextSector();

  GSector* next = GlobalManager::instance->GetGSectorByLevel(3);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(TutorManager::iMapV, (MapCell{next->coordX, next->coordY}));
  TapHighlight();
  EXPECT_EQ(GlobalManager::currSelectedSector.TryGet(), next) << "the first tap selects the sector";
  TapHighlight();
  ASSERT_TRUE(driver.RunUntil(
      [] {
        return engine::SceneManager::ActiveName() == Preloader::kFightScene && GlobalVars::CurrLevel == 3;
      },
      "the third level's fight", 3 * PlayDriver::kDefaultWaitFrames))
      << driver.error();
}

// Short of gold, the lesson gives exactly what each node costs, so both purchases leave nothing;
// with gold to spare it adds none.
TEST_F(ResearchLessonTest, TheLessonTopsTheGoldUpToThePriceOnlyWhenItIsShort) {
  StartAfterTheFirstTwoWins(0);
  FollowTheLessonToTheNextSector();
  EXPECT_EQ(GlobalVars::GoldNum, 0);
}

TEST_F(ResearchLessonTest, WithGoldToSpareTheLessonPaysFromThePlayersGold) {
  constexpr int kGold = 50000;
  StartAfterTheFirstTwoWins(kGold);
  TapHighlight();
  const int first = FirstNodePrice(1);
  ASSERT_GT(first, 0);
  TapHighlight();
  TapHighlight();
  const int second = FirstNodePrice(2);
  ASSERT_GT(second, 0);
  TapHighlight();
  EXPECT_EQ(GlobalVars::GoldNum, kGold - first - second);
}

// The lesson comes back from the first two wins only, before the third, while nothing is
// researched; otherwise no lesson counts as running on the map.
TEST(ResearchLessonDue, OnlyAfterTheFirstTwoWinsWithNothingResearched) {
  struct Case {
    int currLevel;
    int wins;  // the first levels won
    bool researched;
    bool due;
  };
  const Case cases[] = {
      {2, 2, false, true},  {0, 2, false, true},  {1, 2, false, false},
      {2, 1, false, false}, {2, 3, false, false}, {2, 2, true, false},
  };
  for (const Case& c : cases) {
    GlobalVars::CurrLevel = c.currLevel;
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    for (int i = 0; i < c.wins; ++i) GlobalVars::levels_normal[static_cast<size_t>(i)] = 100;
    GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(PrefsM::kUpgradeFlagLength, 0));
    GLU::updates[0][0] = c.researched ? 1 : 0;
    EXPECT_EQ(TutorManager::IsGlobalLessonDue(), c.due)
        << "level " << c.currLevel << ", wins " << c.wins << ", researched " << c.researched;
  }
}

}  // namespace
