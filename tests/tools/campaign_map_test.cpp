#include <gtest/gtest.h>

#include "app/driver.h"
#include "app/won_levels.h"
#include "campaign_map.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/small_windows_class.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "store/rate_manager.h"

namespace {

bool AnyWindowShown() {
  for (const SmallWindowsClass* window : engine::World::FindComponents<SmallWindowsClass>())
    if (window->object().activeInHierarchy()) return true;
  return false;
}

// The tenth win brings the rating question, and a player of some days a timed offer: a tap beside
// them does not close them, and while one is up the map's top panel is hidden and counts no fuel
// refilled in the player's absence. The campaign's player declines them by their own buttons and
// then finds the tank filled after the wait (the full campaign once stopped here, tapping a
// sector with 2 fuel and landing in the shop).
TEST(CampaignMap, DeclinesTheWindowsThatWantAnAnswerSoThatTheWaitForFuelFillsTheTank) {
  PlayDriver driver;
  PlayDriver::Options options;
  options.headless = true;
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  CampaignClock::Install();
  PrefsM::LoadAll();
  WinLevelsBefore(12);
  GlobalVars::FuelNum = 2;
  PrefsM::SaveFuel();
  GlobalVars::isFight = false;
  ASSERT_TRUE(driver.LoadScene(Preloader::kGlobalMapScene)) << driver.error();
  MapPlayer player(driver);
  ASSERT_TRUE(player.Settle()) << "the map is up";
  ASSERT_EQ(engine::Preferences::GetInt(RateManager::IS_SHOWN, 0), 0);
  ASSERT_TRUE(AnyWindowShown()) << "the new tower kind's window, and the rating question queued behind it";

  EXPECT_GE(player.CloseGreetings(), 3) << "the new kind, the question and the review offer behind it";
  EXPECT_FALSE(AnyWindowShown());
  player.WaitForFuel();
  EXPECT_EQ(GlobalVars::FuelNum, GlobalVars::FUEL_ON_LEVEL);
  CampaignClock::Restore();
}

}  // namespace
