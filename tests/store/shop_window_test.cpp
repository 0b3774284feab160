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
#include "store/recording_analytics.h"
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

// Gold packs are also sold for crystals, at once and without the store: too few crystals pay
// nothing and turn the shop to the crystal tab, which then is the one marked.
TEST_F(ShopByTaps, GoldIsSoldForCrystalsAndTooFewCrystalsTurnToTheCrystalTab) {
  Shop* shop = Shop::instance;
  ASSERT_NE(shop, nullptr);
  Tap("Tabs/gold");
  ASSERT_EQ(Shop::currTabPage, 2);
  const int gold = GlobalVars::GoldNum;
  Tap("gold1/ForCrystals");
  EXPECT_EQ(GlobalVars::CrystalNum, 40);
  EXPECT_EQ(GlobalVars::GoldNum, gold);
  EXPECT_EQ(Shop::currTabPage, Shop::kCrystalTab);
  for (size_t tab = 0; tab < Shop::kTabCount; ++tab) {
    SCOPED_TRACE(tab);
    const bool selected = tab == Shop::kCrystalTab - 1;
    EXPECT_EQ(shop->tabSelecters[tab]->activeSelf(), selected);
    EXPECT_EQ(shop->tabTexts[tab]->color, selected ? shop->tabColorON : shop->tabColorOFF);
  }

  GlobalVars::CrystalNum = 2500;
  Tap("Tabs/gold");
  Tap("gold2/ForCrystals");
  EXPECT_EQ(GlobalVars::CrystalNum, 500);
  EXPECT_EQ(GlobalVars::GoldNum, gold + 1000);
  EXPECT_EQ(Shop::currTabPage, 2);
  GetWindow* popup = shop->reward.TryGet();
  ASSERT_TRUE(popup && popup->object().activeSelf());
  EXPECT_EQ(popup->GoldTxt->text(), "1000");
  EXPECT_EQ(GlobalVars::PayNum, 0) << "crystals are no payment";
  EXPECT_TRUE(engine::Store::Ledger().empty());
}

// Each capsule's card shows the chances of the card levels inside it; closing the shop closes them.
TEST_F(ShopByTaps, ACapsulesCardShowsItsCardLevelChances) {
  Tap("Tabs/capsules");
  Tap("capsule2/Chances");
  CapsuleChanceInfoWindow* chances = Shop::instance->capsuleChanceInfoWindow.TryGet();
  ASSERT_NE(chances, nullptr);
  ASSERT_TRUE(chances->object().activeInHierarchy());
  std::vector<std::string> shown;
  for (const auto& text : chances->chTexts) shown.push_back(text->text());
  // The rare capsule's built-in weights 60, 20, 10, 7 and 3 out of 100.
  const std::vector<std::string> rare = {"60%", "20%", "10%", "7%", "3%"};
  EXPECT_EQ(shown, rare);
  Tap("ShopWindow/Panel/Close");
  EXPECT_FALSE(chances->object().activeSelf());
}

// A badge that comes with a free trial says so on its card until it is bought.
TEST_F(ShopByTaps, ABadgeWithAFreeTrialCarriesTheTrialLine) {
  Subscribes::subs->at(0).trial = 3;
  Shop::instance->SetNums();
  Tap("Tabs/badges");
  engine::Object* badges = Shop::instance->panels[Shop::kBadgeTab - 1].TryGet();
  ASSERT_NE(badges, nullptr);
  engine::Object* silver = badges->Find("com.morvik.silver_badge/Trial");
  engine::Object* gold = badges->Find("com.morvik.gold_badge/Trial");
  ASSERT_TRUE(silver && gold);
  EXPECT_TRUE(silver->activeInHierarchy());
  EXPECT_FALSE(gold->activeInHierarchy());
  EXPECT_EQ(silver->Find("Label")->GetComponent<engine::Text>()->text(),
            engine::Localization::Get("subs_btn_text1"));
  Buy("com.morvik.silver_badge");
  EXPECT_FALSE(silver->activeInHierarchy()) << "an active badge offers no trial";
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
  const auto events = RecordingAnalytics::Install();
  std::vector<std::string> capsuleEvents;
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
  for (const auto& event : *events)
    if (event.name == "Get_Capsule" || event.name == "Card_Get") capsuleEvents.push_back(event.Line());
  // Each bought capsule is reported with the shop's placement, and its card as taken in a capsule.
  ASSERT_EQ(capsuleEvents.size(), 6u);
  for (size_t kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(capsuleEvents[2 * kind],
              "Get_Capsule: Type=" + Capsules::TypeName(static_cast<int>(kind)) + " Placement=Shop");
    EXPECT_TRUE(capsuleEvents[2 * kind + 1].ends_with(" Placement=Level")) << capsuleEvents[2 * kind + 1];
  }
  engine::Analytics::SetCurrent(nullptr);
  EXPECT_EQ(GlobalVars::PayNum, 3);
  ExpectLedgerSettled(3);
}

}  // namespace
