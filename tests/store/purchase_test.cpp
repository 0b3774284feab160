/*
 * Runs purchases through the store and checks the balances, payment count and subscriptions they
 * leave behind. A purchase goes as a request, then a confirm or cancel, then a pass of the
 * main-thread queue that brings the completion to PurchaseChecker; a few tests call
 * PurchaseChecker or Shop directly instead. The store's ledger keeps what was paid, and both a
 * later start and the second delivery work from it. Balances, flags and the clock are
 * process-wide, so the fixture sets them before each test and the tests zero them again between
 * cases.
 */
#include <gtest/gtest.h>

#include "collections/capsules.h"
#include "core/global_vars.h"
#include "global_map/global_manager.h"
#include "platform/base/clock.h"
#include "platform/base/main_thread.h"
#include "platform/services/store.h"
#include "platform/storage/preferences.h"
#include "store/another_pay_manager.h"
#include "store/purchase_checker.h"
#include "store/shop.h"
#include "store/subscribes.h"

namespace {

using engine::Store;
// Purchases made before a test moves `now` happen at this moment, in seconds, so the
// subscription's week is counted from here.
constexpr int64_t kStart = 1800000000;

class Purchases : public testing::Test {
 protected:
  void SetUp() override {
    // The callback reads the member on each call, so a test moves time just by assigning `now`. It
    // holds the fixture's address, which is why TearDown has to remove it.
    engine::Clock::Override([this] { return now; });
    // While this flag is set, paid packs are held instead of granted, so it must be down for the
    // tests that expect a balance right after buying.
    GlobalManager::isPrewarm = false;
    GlobalVars::CrystalNum = 0;
    GlobalVars::GoldNum = 0;
    GlobalVars::FuelNum = 0;
    GlobalVars::PayNum = 0;
    // A sale raises crystal packs by half; the plain amounts below hold only without one.
    GlobalVars::isSale = false;
    GlobalVars::isFight = false;
    Subscribes::InitSubs();
    PurchaseChecker::Init();
  }
  void TearDown() override { engine::Clock::Override({}); }
  // Taps the buy button and the sheet's answer, then lets the frame loop deliver the result.
  void Buy(const std::string& id, bool confirm = true) {
    // A failed ASSERT leaves only this helper: the confirm is skipped, but the calling test goes
    // on.
    ASSERT_TRUE(Store::Request(id)) << id;
    confirm ? Store::Confirm() : Store::Cancel();
    // The completion waits in the main-thread queue; balances read before this pass would still be
    // the old ones.
    engine::MainThread::RunPending();
  }
  int64_t now = kStart;
};

TEST_F(Purchases, EveryProductGrantsWhatItSellsOnceAndItsVariantTheSame) {
  struct Case {
    const char* id;
    int crystals, gold, fuel;
  };
  // The `_b` variants stand among the plain ids: crys2_b must pay 3000, as crys2 does in the
  // cut-off test below.
  for (const Case& product :
       {Case{"crys1", 1000, 0, 0}, Case{"crys2_b", 3000, 0, 0}, Case{"crys3", 10000, 0, 0},
        Case{"crys4", 30000, 0, 0}, Case{"gold1", 0, 200, 0}, Case{"gold2", 0, 1000, 0},
        Case{"gold3_b", 0, 5000, 0}, Case{"gold4", 0, 10000, 0}, Case{"fuel4", 0, 0, 100}}) {
    SCOPED_TRACE(product.id);
    GlobalVars::CrystalNum = GlobalVars::GoldNum = GlobalVars::FuelNum = 0;
    // The payment count is not zeroed between products, so it is compared with its value before
    // the purchase: the first goes from 0 to 1, the ninth from 8 to 9.
    const int pays = GlobalVars::PayNum;
    // Cleared for each product, so that a date left by the one before cannot satisfy the check.
    GlobalVars::LastPayDate = kUnsetMoment;
    Buy(product.id);
    EXPECT_EQ(GlobalVars::CrystalNum, product.crystals);
    EXPECT_EQ(GlobalVars::GoldNum, product.gold);
    EXPECT_EQ(GlobalVars::FuelNum, product.fuel);
    EXPECT_EQ(GlobalVars::PayNum, pays + 1);
    EXPECT_NE(GlobalVars::LastPayDate, kUnsetMoment);
    // Delivering the ledger again grants nothing more.
    Store::DeliverUnfinished();
    engine::MainThread::RunPending();
    EXPECT_EQ(GlobalVars::CrystalNum, product.crystals);
  }
  EXPECT_NE(GlobalVars::InfLifeEndTime, kUnsetMoment);

  // Silver is subscription 1 and gold is 2; the `_b` id enables the same subscription as the plain
  // one.
  Buy("com.morvik.silver_badge_b");
  EXPECT_TRUE(Subscribes::IsEnabled(1));
  Buy("com.morvik.gold_badge");
  EXPECT_TRUE(Subscribes::IsSubInfinityFuelEnabled());
  for (int kind = 1; kind <= 3; ++kind) {
    Buy("capsule" + std::to_string(kind));
    EXPECT_EQ(Capsules::GetCurrCapsule(), kind);
  }
  // Granted records stay in the ledger with their flag set; one still unset would be delivered at
  // the next start.
  for (const auto& record : Store::Ledger()) EXPECT_TRUE(record.granted) << record.productId;
}

// A soft-offer product pays the gold of its own tier, not of the tier the offer shows now: a
// purchase delivered at a later start, after the player has reached further, pays what its price
// bought.
TEST_F(Purchases, ASoftOfferProductPaysItsOwnTiersGold) {
  for (const auto& [id, tier] : {std::pair{"soft_pay1", 1}, {"soft_pay4", 4}, {"soft_pay6_b", 6}}) {
    SCOPED_TRACE(id);
    GlobalVars::GoldNum = 0;
    PurchaseChecker::Work(id);
    EXPECT_EQ(GlobalVars::GoldNum, AnotherPayManager::SoftGold(tier));
  }
  // The loop compares the grant with SoftGold itself, so this fixed amount is what notices a
  // change in the table.
  EXPECT_EQ(AnotherPayManager::SoftGold(4), 7000);
}

TEST_F(Purchases, ACancelledOrUnknownPurchaseGrantsNothing) {
  Buy("crys4", false);
  EXPECT_EQ(GlobalVars::CrystalNum, 0);
  EXPECT_EQ(GlobalVars::PayNum, 0);
  EXPECT_TRUE(Store::Ledger().empty());
  // The store refuses this id and leaves no product pending, so there is no sheet to confirm.
  EXPECT_FALSE(Store::Request("repair1"));
  EXPECT_FALSE(Store::PendingProduct());
  // An id that no grant knows still counts as a payment.
  PurchaseChecker::Work("repair1");
  EXPECT_EQ(GlobalVars::CrystalNum + GlobalVars::GoldNum + GlobalVars::FuelNum, 0);
  EXPECT_EQ(GlobalVars::PayNum, 1);
}

TEST_F(Purchases, APurchaseCutOffBeforeItsGrantIsGrantedOnceAtTheNextStart) {
  ASSERT_TRUE(Store::Request("crys2"));
  Store::Confirm();
  // The game stops before the completion reaches it.
  Store::SetListeners(nullptr, nullptr);
  engine::MainThread::RunPending();
  // The payment is on record although no listener took its completion; this record is what the
  // next start grants from.
  ASSERT_EQ(Store::Ledger().size(), 1u);
  EXPECT_FALSE(Store::Ledger()[0].granted);
  EXPECT_EQ(GlobalVars::CrystalNum, 0);

  // Each round plays one start, and Init brings back the listeners cleared above. The first grants
  // 3000 and the second must add nothing, or the balance would be 6000.
  for (int start = 0; start < 2; ++start) {
    Store::Reset();
    PurchaseChecker::Init();
    engine::MainThread::RunPending();
  }
  EXPECT_EQ(GlobalVars::CrystalNum, 3000);
  EXPECT_TRUE(Store::Ledger()[0].granted);
}

TEST_F(Purchases, PacksPaidWhileTheMapPreparesAreHeldAndGrantedAfterwards) {
  GlobalManager::isPrewarm = true;
  Buy("gold2");
  Buy("com.morvik.gold_badge");
  EXPECT_EQ(GlobalVars::GoldNum, 0);
  // Only the pack waits: a subscription is enabled at once, even during the prewarm.
  EXPECT_TRUE(Subscribes::IsEnabled(2));
  GlobalManager::isPrewarm = false;
  PurchaseChecker::GrantHeld();
  // The first call must empty the held list; otherwise this one would bring the gold to 2000.
  PurchaseChecker::GrantHeld();
  EXPECT_EQ(GlobalVars::GoldNum, 1000);
  EXPECT_EQ(GlobalVars::PayNum, 2);
}

TEST_F(Purchases, ASubscriptionSurvivesARestartAndLapsesAfterItsWeek) {
  Buy("com.morvik.gold_badge_b");
  now += 3 * 24 * 3600;
  // Clears the enabled flags as a start does; RestoreSubscriptions then has to bring them back
  // from the purchase, three days into its week.
  Subscribes::InitSubs();
  EXPECT_FALSE(Subscribes::IsEnabled(2));
  PurchaseChecker::RestoreSubscriptions();
  EXPECT_TRUE(Subscribes::IsEnabled(2));
  EXPECT_FALSE(Subscribes::IsEnabled(1));
  // The limit is exclusive: exactly one week after the purchase the subscription is already over.
  now = kStart + Subscribes::kWeekSeconds;
  Subscribes::InitSubs();
  PurchaseChecker::RestoreSubscriptions();
  EXPECT_FALSE(Subscribes::IsEnabled(2));
}

TEST_F(Purchases, FuelForCrystalsPaysOnlyWhatIsHeldAndSalesAddHalf) {
  struct Case {
    int crystals, fuel, pack;
    int crystalsAfter, fuelAfter;
    bool noError;
  };
  // Pack 1 costs 30 crystals for 10 fuel, so 40 leave 10 and 29 buy nothing; pack 3 takes 200 for
  // 100 fuel. The result does not tell whether fuel was bought: the first case pays and returns
  // false, the last two change nothing and return true.
  for (const Case& c :
       {Case{40, 0, 1, 10, 10, false}, Case{29, 0, 1, 29, 0, false}, Case{500, 95, 3, 300, 195, true},
        Case{500, 120, 4, 500, 120, true}, Case{500, 0, 7, 500, 0, true}}) {
    SCOPED_TRACE(c.pack);
    GlobalVars::CrystalNum = c.crystals;
    GlobalVars::FuelNum = c.fuel;
    EXPECT_EQ(Shop::FuelBuy(c.pack), c.noError);
    EXPECT_EQ(GlobalVars::CrystalNum, c.crystalsAfter);
    EXPECT_EQ(GlobalVars::FuelNum, c.fuelAfter);
  }
  GlobalVars::CrystalNum = 0;
  GlobalVars::isSale = true;
  // Pack 2 is 3000 crystals, and the sale's half brings it to 4500. The recorded reward must carry
  // the raised amount too.
  Shop::CrystallBuy(2);
  EXPECT_EQ(GlobalVars::CrystalNum, 4500);
  ASSERT_FALSE(PurchaseChecker::lastRewards.empty());
  EXPECT_EQ(PurchaseChecker::lastRewards.back().item, Items::Crystal);
  EXPECT_EQ(PurchaseChecker::lastRewards.back().amount, 4500);
}

}  // namespace
