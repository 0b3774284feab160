#include <gtest/gtest.h>

#include "app/driver.h"
#include "collections/capsule_windows.h"
#include "collections/capsules.h"
#include "collections/glu_cards.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "global_map/global_manager.h"
#include "platform/base/clock.h"
#include "platform/scene/world.h"
#include "platform/services/store.h"
#include "platform/text/localization.h"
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
    ASSERT_TRUE(driver.Open({.headless = true})) << driver.error();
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
  // The product's buy button, then the sheet's answer.
  void Buy(const std::string& product, bool confirm = true) {
    Tap(product + "/Buy");
    Tap(confirm ? "Sheet/Panel/Confirm" : "Sheet/Panel/Cancel");
  }
  void WaitForControl(const std::string& tail) {
    ASSERT_TRUE(driver.RunUntil(
        [this, tail] {
          for (const auto& control : driver.Layout().controls)
            if (control.path.ends_with(tail) && control.interactable && control.onScreen) return true;
          return false;
        },
        tail, 4 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
  }
  // Every purchase in the ledger is granted, and delivering it again, as the next start does,
  // pays nothing more.
  void ExpectLedgerSettled(size_t purchases) {
    ASSERT_EQ(engine::Store::Ledger().size(), purchases);
    for (const auto& record : engine::Store::Ledger()) EXPECT_TRUE(record.granted) << record.productId;
    const int crystals = GlobalVars::CrystalNum, gold = GlobalVars::GoldNum, pays = GlobalVars::PayNum;
    const size_t cards = GLUCards::MyCards.size();
    engine::Store::DeliverUnfinished();
    driver.RunFrames(kSettle);
    EXPECT_EQ(GlobalVars::CrystalNum, crystals);
    EXPECT_EQ(GlobalVars::GoldNum, gold);
    EXPECT_EQ(GlobalVars::PayNum, pays);
    EXPECT_EQ(GLUCards::MyCards.size(), cards);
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

// Each crystal and gold pack, cancelled on the sheet first, pays nothing; confirmed, it pays its
// amount once, counts one payment and shows the amount in the popup.
TEST_F(ShopByTaps, EveryPackPaysItsAmountOnceAndNothingWhenCancelled) {
  struct Pack {
    const char* tab;
    const char* id;
    int crystals, gold;
  };
  const Pack packs[] = {{"crystals", "crys1", 1000, 0},  {"crystals", "crys2", 3000, 0},
                        {"crystals", "crys3", 10000, 0}, {"crystals", "crys4", 30000, 0},
                        {"gold", "gold1", 0, 200},       {"gold", "gold2", 0, 1000},
                        {"gold", "gold3", 0, 5000},      {"gold", "gold4", 0, 10000}};
  ASSERT_FALSE(GlobalVars::isSale);
  GetWindow* popup = Shop::instance->reward.TryGet();
  ASSERT_NE(popup, nullptr);
  for (const Pack& pack : packs) {
    SCOPED_TRACE(pack.id);
    Tap(std::string("Tabs/") + pack.tab);
    const int crystals = GlobalVars::CrystalNum, gold = GlobalVars::GoldNum, pays = GlobalVars::PayNum;
    Buy(pack.id, false);
    EXPECT_EQ(GlobalVars::CrystalNum, crystals);
    EXPECT_EQ(GlobalVars::GoldNum, gold);
    EXPECT_EQ(GlobalVars::PayNum, pays);
    EXPECT_FALSE(popup->object().activeSelf());
    Buy(pack.id);
    EXPECT_EQ(GlobalVars::CrystalNum - crystals, pack.crystals);
    EXPECT_EQ(GlobalVars::GoldNum - gold, pack.gold);
    EXPECT_EQ(GlobalVars::PayNum, pays + 1);
    ASSERT_TRUE(popup->object().activeSelf());
    EXPECT_EQ(pack.crystals ? popup->CrystalsTxt->text() : popup->GoldTxt->text(),
              std::to_string(pack.crystals + pack.gold));
    Tap("Reward/Panel/Ok");
  }
  ExpectLedgerSettled(std::size(packs));
}

// The day of unlimited fuel raises the fuel to 100 and runs a day from now; each badge is enabled
// by its purchase and its button then says so and takes no second purchase.
TEST_F(ShopByTaps, TheDayOfFuelAndEachBadgeAreGrantedOnce) {
  Tap("Tabs/fuel");
  const Moment before = GlobalVars::InfLifeEndTime;
  Buy("fuel4", false);
  EXPECT_EQ(GlobalVars::InfLifeEndTime, before);
  const int fuel = GlobalVars::FuelNum;
  Buy("fuel4");
  EXPECT_EQ(GlobalVars::FuelNum, std::max(fuel, 100));
  EXPECT_GT(GlobalVars::InfLifeEndTime, before);
  EXPECT_EQ(Shop::instance->reward->FuelTxt->text(), engine::Localization::Get("Бесконечное 24 часа"));
  Tap("Reward/Panel/Ok");

  Tap("Tabs/badges");
  const char* badges[] = {"com.morvik.silver_badge", "com.morvik.gold_badge"};
  for (int id = 1; id <= 2; ++id) {
    const std::string badge = badges[id - 1];
    SCOPED_TRACE(badge);
    Buy(badge, false);
    EXPECT_FALSE(Subscribes::IsEnabled(id));
    Buy(badge);
    EXPECT_TRUE(Subscribes::IsEnabled(id));
    EXPECT_EQ(Subscribes::IsSubInfinityFuelEnabled(), id == 2);
    EXPECT_FALSE(driver.Tap(badge + "/Buy")) << "a badge held is not sold again";
  }
  EXPECT_EQ(GlobalVars::PayNum, 3);
  ExpectLedgerSettled(3);
}

// Each capsule, bought by taps, is opened at once by the opening window, whose two buttons give
// one card; a cancelled capsule gives nothing.
TEST_F(ShopByTaps, EachCapsuleIsOpenedAtOnceAndGivesOneCard) {
  for (int kind = 1; kind <= 3; ++kind) {
    const std::string capsule = "capsule" + std::to_string(kind);
    SCOPED_TRACE(capsule);
    // The opening window closes the shop; it is opened again for each capsule.
    if (!Shop::instance || !Shop::instance->object().activeInHierarchy()) Tap("Canvas/ShopBtn");
    Tap("Tabs/capsules");
    const size_t cards = GLUCards::MyCards.size();
    Buy(capsule, false);
    EXPECT_EQ(Capsules::GetCurrCapsule(), 0);
    Buy(capsule);
    EXPECT_EQ(Capsules::GetCurrCapsule(), kind);
    // The capsule flies in before its button can be tapped, and opens before the card is given.
    WaitForControl("CapsuleOpenWindow/Open");
    Tap("CapsuleOpenWindow/Open");
    WaitForControl("CapsuleOpenWindow/Take");
    Tap("CapsuleOpenWindow/Take");
    // The card flies to its menu button before the window goes.
    ASSERT_TRUE(driver.RunUntil(
        [] {
          auto* window = engine::World::FindComponent<CapsulesOpenWindow>();
          return !window || !window->object().activeInHierarchy();
        },
        "the opening window to close"))
        << driver.error();
    EXPECT_EQ(GLUCards::MyCards.size(), cards + 1);
    EXPECT_EQ(Capsules::GetCurrCapsule(), 0);
  }
  EXPECT_EQ(GlobalVars::PayNum, 3);
  ExpectLedgerSettled(3);
}

}  // namespace
