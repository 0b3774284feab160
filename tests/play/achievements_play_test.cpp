/*
 * Plays the claim of an achievement's reward through the real screens, then restarts the game on
 * the same user folder to see that the claim was kept. The driver opens the game, the player's
 * state is saved while it is open, and only then does the start lead to the map. The second half
 * runs in the same process, so the statics are cleared between the two runs; otherwise the checks
 * could pass on values left in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver.h"
#include "collections/achiv.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "global_map/global_manager.h"
#include "platform/scene/world.h"
#include "play/fresh_process.h"

namespace {

constexpr int kLongWait = 3 * PlayDriver::kDefaultWaitFrames;
constexpr int kSettle = 20;

// The manager alone is not enough: the map counts as ready once its first sector can be found too.
bool OnMap() { return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(1); }

// An object that does not exist counts as not shown, so a false answer covers both a hidden badge
// and a missing one.
bool Shown(const char* path) {
  engine::Object* object = engine::World::Find(path);
  return object && object->activeInHierarchy();
}

// A player past the lessons with 150 kills counted: the first grade of the kill achievement waits.
void PlayerWithKills(int gold) {
  PrefsM::SetINIT(2, '1');
  for (auto* results : {&GlobalVars::levels_normal, &GlobalVars::levels_escape, &GlobalVars::levels_night,
                        &GlobalVars::levels_survive})
    results->assign(GlobalVars::ALL_LEVEL_NUM, 0);
  GlobalVars::levels_normal[0] = GlobalVars::levels_normal[1] = 100;
  PrefsM::SaveLevels();
  // Every category gets its full row of zero flags, so the single flag set next has a place to go.
  GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(PrefsM::kUpgradeFlagLength, 0));
  GLU::updates[0][0] = 1;
  PrefsM::SaveUpdates();
  GlobalVars::GoldNum = gold;
  PrefsM::SaveResources();
  ExtPrefs::SetString(pref_keys::kAchivProgress, "150");
}

// The player opens the achievements from the map, takes the kill achievement's gold, taps again to
// no effect, and after a restart the gold and the grade are both still there and nothing is due.
TEST(AchievementsPlay, AClaimedGradePaysOnceAndSurvivesARestart) {
  // The process number keeps test runs at the same time out of each other's folders; the removal
  // clears what an earlier process with the same number may have left.
  const auto userDir = std::filesystem::temp_directory_path() / ("iron-achiv-" + std::to_string(::getpid()));
  std::filesystem::remove_all(userDir);
  PlayDriver::Options options;
  options.userDir = userDir;
  PlayDriver driver;
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  PlayerWithKills(7);
  driver.RunFrames(1);
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.RunUntil(OnMap, "the global map", kLongWait)) << driver.error();
  driver.RunFrames(kSettle);
  EXPECT_TRUE(Shown("Canvas/Achievements/Badge"));

  ASSERT_TRUE(driver.Tap("Canvas/Achievements")) << driver.error();
  driver.RunFrames(kSettle);
  ASSERT_TRUE(driver.Shows("Exterminator")) << "the kill achievement is not on the screen";
  ASSERT_TRUE(driver.Tap("Row1/Frame/Take")) << driver.error();
  driver.RunFrames(kSettle);
  // The first grade pays 50 on top of the 7 the player began with.
  EXPECT_EQ(GlobalVars::GoldNum, 57);
  // The row has moved on to the next grade, whose goal is 500; the 150 kills still count towards
  // it.
  EXPECT_TRUE(driver.Shows("150/500"));
  EXPECT_FALSE(driver.Tap("Row1/Frame/Take")) << "the take button stays after the grade was paid";
  EXPECT_EQ(GlobalVars::GoldNum, 57);
  ASSERT_TRUE(driver.Tap("AchievementsWindow/Panel/Close")) << driver.error();
  driver.RunFrames(kSettle);
  EXPECT_FALSE(Shown("Canvas/Achievements/Badge"));

  driver.Close();
  // Forgetting the run and emptying the list make the second start read its state from the folder,
  // as a new process would.
  ForgetTheRun();
  Achiv::achivs.clear();
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.RunUntil(OnMap, "the global map after the restart", kLongWait)) << driver.error();
  driver.RunFrames(kSettle);
  EXPECT_EQ(GlobalVars::GoldNum, 57);
  ASSERT_NE(Achiv::FindAchivByAlias(AA::Killer), nullptr);
  // One grade was claimed, so the achievement stands at level 2, with its progress not used up by
  // the claim.
  EXPECT_EQ(Achiv::FindAchivByAlias(AA::Killer)->currLevel, 2);
  EXPECT_EQ(Achiv::FindAchivByAlias(AA::Killer)->currProgress, 150);
  EXPECT_FALSE(Shown("Canvas/Achievements/Badge"));
  ASSERT_TRUE(driver.Tap("Canvas/Achievements")) << driver.error();
  driver.RunFrames(kSettle);
  EXPECT_FALSE(driver.Tap("Row1/Frame/Take")) << "a paid grade is offered again after the restart";
  EXPECT_EQ(GlobalVars::GoldNum, 57);
  driver.Close();
  std::filesystem::remove_all(userDir);
}

}  // namespace
