#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/privacy_policy_window.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/gl_top_panel.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace {

constexpr int kLongWait = 3 * PlayDriver::kDefaultWaitFrames;

bool InFight(int level) {
  return engine::SceneManager::ActiveName() == Preloader::kFightScene && UIManager::instance &&
         GlobalVars::CurrLevel == level;
}

bool OnMap() { return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(1); }

// A won fight as its level end leaves it: the result stored, the rewards in the wallet and waiting
// for the map's count-up; then the end window's way out to the map.
void WinAndLeave(int level, int crystals, int gold) {
  GlobalVars::levels_normal[static_cast<size_t>(level) - 1] = 100;
  GlobalVars::CrystalNum += crystals;
  GlobalVars::GoldNum += gold;
  WinBoxesManager::GetCrysNum = crystals;
  WinBoxesManager::GetGoldNum = gold;
  PrefsM::SaveLevels();
  PrefsM::SaveResources();
  UIManager::instance->InGlobalMenu();
}

// A new player plays the two lesson fights, comes to the map, watches the rewards fly in, follows
// the research lesson to the first upgrades, and enters level 3 from its sector; after a restart all of it is
// still there.
TEST(GlobalMapLoop, FromTheFirstFightsToLevelThreeAndBackAfterARestart) {
  const auto userDir = std::filesystem::temp_directory_path() / ("iron-loop-" + std::to_string(::getpid()));
  std::filesystem::remove_all(userDir);
  PlayDriver::Options options;
  options.userDir = userDir;
  PlayDriver driver;
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.AnswerConsent()) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return engine::World::FindComponent<PrivacyPolicyWindow>() != nullptr; },
                              "the privacy window"))
      << driver.error();
  ASSERT_TRUE(driver.Tap("Accept")) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return InFight(1); }, "the first fight", kLongWait)) << driver.error();
  const int fuel = GlobalVars::FuelNum;

  WinAndLeave(1, 100, 20);
  ASSERT_TRUE(driver.RunUntil([] { return InFight(2); }, "the second fight", kLongWait)) << driver.error();
  WinAndLeave(2, 100, 35);
  ASSERT_TRUE(driver.RunUntil(OnMap, "the global map", kLongWait)) << driver.error();

  // Level 2's rewards fly from its sector into the top panel.
  engine::Object* flying = engine::World::Find("Canvas/Rewards/Crystals");
  ASSERT_NE(flying, nullptr);
  EXPECT_TRUE(flying->activeSelf());
  EXPECT_EQ(GLTopPanel::instance->crystallTxt->text(), "100");
  driver.RunFrames(4 * 60);
  EXPECT_FALSE(flying->activeSelf());
  EXPECT_EQ(GLTopPanel::instance->crystallTxt->text(), "200");
  EXPECT_EQ(WinBoxesManager::GetCrysNum, 0);
  EXPECT_EQ(GlobalManager::instance->GetGSectorByLevel(3)->currState, SectorState::Red) << "the next sector";

  // The research lesson, by taps on its highlight: the upgrade window opens on the first tree
  // with the siege house's first node chosen and buys it, then the minigun's, closes the window
  // and points at level 3's sector, which the last two taps choose and enter.
  ASSERT_TRUE(TutorManager::isActive);
  ASSERT_TRUE(driver.RunUntil(
      [&driver] {
        if (!InFight(3) && driver.Tap("Dim/Mask")) driver.RunFrames(30);
        return InFight(3);
      },
      "level 3's fight", kLongWait))
      << driver.error();
  ASSERT_FALSE(GLU::updates.empty());
  EXPECT_EQ(GLU::updates[0][0], 1);
  EXPECT_EQ(GLU::updates[1][0], 1);
  EXPECT_EQ(GlobalVars::FuelNum, fuel - GlobalVars::FUEL_ON_LEVEL);
  const int gold = GlobalVars::GoldNum;

  // A new process over the same folder.
  driver.Close();
  Preloader::isGameStart = true;
  GlobalVars::levels_normal.clear();
  GLU::updates.clear();
  GlobalVars::isFight = false;
  GlobalVars::CurrLevel = 0;
  GlobalVars::CrystalNum = GlobalVars::GoldNum = GlobalVars::FuelNum = 0;
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.RunUntil(OnMap, "the global map after the restart", kLongWait)) << driver.error();
  EXPECT_EQ(GlobalVars::levels_normal[0], 100);
  EXPECT_EQ(GlobalVars::levels_normal[1], 100);
  EXPECT_EQ(GLU::updates[0][0], 1);
  EXPECT_EQ(GlobalVars::CrystalNum, 200);
  EXPECT_EQ(GlobalVars::GoldNum, gold);
  EXPECT_EQ(GlobalVars::FuelNum, fuel - GlobalVars::FUEL_ON_LEVEL);
  EXPECT_EQ(GlobalVars::CurrChapter, 1);
  EXPECT_EQ(GlobalManager::instance->GetGSectorByLevel(3)->currState, SectorState::Red);
  driver.Close();
  std::filesystem::remove_all(userDir);
}

}  // namespace
