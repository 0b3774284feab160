#include <gtest/gtest.h>

#include "app/driver.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "global_map/global_manager.h"
#include "platform/base/clock.h"
#include "platform/scene/world.h"
#include "platform/services/store.h"
#include "platform/ui/text.h"
#include "store/get_window.h"
#include "store/shop.h"
#include "store/subscribes.h"

namespace {

constexpr int kSettle = 10;
constexpr int64_t kStartClock = 1'800'000'000;

// A returning player on the global map who buys through the shop's buttons and its sheet.
class ShopByTaps : public testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::Override([] { return kStartClock; });
    ASSERT_TRUE(driver.Open({})) << driver.error();
    PrefsM::SetINIT(2, '1');
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    for (size_t i = 0; i < 4; ++i) GlobalVars::levels_normal[i] = 100;
    PrefsM::SaveLevels();
    GlobalVars::CrystalNum = 40;
    PrefsM::SaveResources();
    driver.RunFrames(1);
    ASSERT_TRUE(driver.Start()) << driver.error();
    ASSERT_TRUE(driver.RunUntil([] { return GlobalManager::instance && !GlobalManager::isPrewarm; },
                                "the global map", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
    driver.RunFrames(kSettle);
    ASSERT_TRUE(driver.Tap("Canvas/ShopBtn")) << driver.error();
    driver.RunFrames(kSettle);
  }
  void TearDown() override { engine::Clock::Override({}); }
  void Tap(const std::string& path) {
    ASSERT_TRUE(driver.Tap(path)) << driver.error();
    driver.RunFrames(kSettle);
  }
  PlayDriver driver;
};

TEST_F(ShopByTaps, AConfirmedPackGrantsOnceAndACancelledOneNothing) {
  ASSERT_NE(Shop::instance, nullptr);
  Tap("crys2/Buy");
  ASSERT_EQ(engine::Store::PendingProduct(), std::optional<std::string>("crys2"));
  Tap("Sheet/Panel/Cancel");
  EXPECT_EQ(GlobalVars::CrystalNum, 40);
  EXPECT_FALSE(engine::Store::PendingProduct());
  Tap("crys2/Buy");
  Tap("Sheet/Panel/Confirm");
  EXPECT_EQ(GlobalVars::CrystalNum, 3040);
  EXPECT_EQ(GlobalVars::PayNum, 1);
  // The popup shows the pack over the shop, and closing it leaves the shop open.
  GetWindow* popup = Shop::instance->reward.TryGet();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->object().activeSelf());
  EXPECT_EQ(popup->CrystalsTxt->text(), "3000");
  EXPECT_FALSE(popup->GoldItem->activeSelf());
  Tap("Reward/Panel/Ok");
  EXPECT_FALSE(popup->object().activeSelf());
  EXPECT_TRUE(Shop::instance->object().activeInHierarchy());
  ASSERT_EQ(engine::Store::Ledger().size(), 1u);
  EXPECT_TRUE(engine::Store::Ledger()[0].granted);
}

TEST_F(ShopByTaps, TheBadgeTabSellsAWeekAndFuelIsPaidWithCrystals) {
  Tap("Tabs/badges");
  Tap("com.morvik.gold_badge/Buy");
  Tap("Sheet/Panel/Confirm");
  EXPECT_TRUE(Subscribes::IsSubInfinityFuelEnabled());
  Tap("Tabs/fuel");
  const int fuel = GlobalVars::FuelNum;
  Tap("fuel1/Buy");
  EXPECT_EQ(GlobalVars::FuelNum, fuel + 10);
  EXPECT_EQ(GlobalVars::CrystalNum, 10);
  // Fewer crystals left than the pack's price: the shop turns to the crystal tab.
  EXPECT_EQ(Shop::currTabPage, Shop::kCrystalTab);
}

}  // namespace
