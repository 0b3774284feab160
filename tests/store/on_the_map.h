#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/driver.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "global_map/global_manager.h"
#include "platform/base/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

// A returning player on the global map, with the first levels won in normal mode and a wall clock
// the test moves. The map's start runs whole: menu, window queue and all.
class OnTheMap : public testing::Test {
 protected:
  static constexpr int kSettle = 10;
  // Noon of a fixed day, by the device's clock.
  static constexpr int64_t kNoon = 1'800'000'000 - 1'800'000'000 % 86400 + 12 * 3600;
  static inline int64_t clockNow = kNoon;

  // Starts the game to the map with `levelsWon` normal levels won; `beforeStart` sets up the
  // stored state the boot reads.
  template <typename Setup>
  void Reach(int levelsWon, Setup beforeStart) {
    clockNow = kNoon - engine::Clock::LocalOffsetSeconds(kNoon);
    engine::Clock::Override([] { return clockNow; });
    ASSERT_TRUE(driver.Open({.headless = true})) << driver.error();
    PrefsM::SetINIT(2, '1');
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    for (int i = 0; i < levelsWon; ++i) GlobalVars::levels_normal[static_cast<size_t>(i)] = 100;
    PrefsM::SaveLevels();
    // Towers already at their highest level: no announcement joins the window queue.
    GlobalVars::WeaponCurrLevel = 5;
    PrefsM::SaveWeaponAndBoosters();
    beforeStart();
    driver.RunFrames(1);
    ASSERT_TRUE(driver.Start()) << driver.error();
    ASSERT_TRUE(driver.RunUntil([] { return GlobalManager::instance && !GlobalManager::isPrewarm; },
                                "the global map", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
    driver.RunFrames(kSettle);
  }
  void Reach(int levelsWon) {
    Reach(levelsWon, [] {});
  }
  // The map starts again, as after a fight.
  void Restart() {
    ASSERT_TRUE(driver.LoadScene("GlobalMenu")) << driver.error();
    ASSERT_TRUE(driver.RunUntil([] { return GlobalManager::instance != nullptr; }, "the global map again"))
        << driver.error();
    driver.RunFrames(kSettle);
  }
  void TearDown() override { engine::Clock::Override({}); }
  void Tap(const std::string& path) {
    ASSERT_TRUE(driver.Tap(path)) << driver.error();
    driver.RunFrames(kSettle);
  }
  static bool Shown(const char* path) {
    engine::Object* found = engine::World::Find(path);
    return found && found->activeInHierarchy();
  }
  PlayDriver driver;
};
