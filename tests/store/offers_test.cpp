/*
 * Checks which special offer a player gets and what buying it pays. The first tests call the
 * choice directly with made-up players; the rest start the map with saved progress and buy by taps
 * through the offer window and the purchase sheet. AnotherPayManager holds the running offer in
 * currAction and its window; a purchase pays the bundle, shows it as a row of reward popups and
 * ends the offer. Wallet, cards and payment count are static, so the tests compare them with
 * values read before the purchase.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "collections/card.h"
#include "collections/glu_cards.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/time_manager.h"
#include "platform/services/store.h"
#include "platform/ui/text.h"
#include "store/another_pay_manager.h"
#include "store/get_window.h"
#include "store/on_the_map.h"
#include "store/rate_manager.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

// The facts that the choice of an offer is tested against.
struct Player {
  int levels;
  int payNum;
  int daysSincePay;
  int fuel;
};

void Become(const Player& player) {
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  // The number of levels must not exceed ALL_LEVEL_NUM, the size of the list.
  for (int i = 0; i < player.levels; ++i) GlobalVars::levels_normal[static_cast<size_t>(i)] = 100;
  GlobalVars::PayNum = player.payNum;
  // Counted back from the current time, so the clock has to be fixed before this is called.
  GlobalVars::LastPayDate = TimeManager::Now() - hours(24 * player.daysSincePay);
  GlobalVars::FuelNum = player.fuel;
}

TEST(OfferChoice, FromProgressPaymentsAndFuel) {
  // A fixed clock makes the days since the last payment exact, however long the test runs.
  engine::Clock::Override([] { return int64_t{1'800'000'000}; });
  struct Case {
    const char* name;
    Player player;
    std::optional<ActionType> offer;
  };
  // The last two rows differ by one unit of fuel: 39 still brings the offer and 40 no longer does.
  // An empty optional means that no offer is made.
  const Case cases[] = {
      {"six won, never paid", {6, 0, 100, 30}, ActionType::FirstPay},
      {"six won, paid once", {6, 1, 100, 30}, ActionType::LosePay},
      {"fifth level not won", {4, 0, 100, 0}, std::nullopt},
      {"paid a week ago, 23 won", {23, 1, 7, 30}, std::nullopt},
      {"never paid, 18 won", {18, 0, 100, 20}, ActionType::SoftPay},
      {"never paid, 24 won", {24, 0, 100, 50}, ActionType::DoublePay},
      {"never paid, 12 won, little fuel", {12, 0, 100, 39}, ActionType::LosePay},
      {"never paid, 12 won, fuel enough", {12, 0, 100, 40}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Become(c.player);
    EXPECT_EQ(AnotherPayManager::ChooseOffer(), c.offer);
  }
  // The override is global and would otherwise stay in force for the tests that follow.
  engine::Clock::Override({});
}

TEST(OfferChoice, TheSoftOfferGrowsWithTheHighestLevel) {
  // The pairs 49 and 50, and 349 and 350, stand on both sides of a step, so a limit moved by one
  // level fails.
  const std::pair<int, int> tiers[] = {{18, 1}, {49, 1}, {50, 2}, {80, 3}, {100, 4}, {349, 5}, {350, 6}};
  for (const auto& [level, tier] : tiers) EXPECT_EQ(AnotherPayManager::SoftTier(level), tier) << level;
  EXPECT_EQ(AnotherPayManager::SoftGold(3), 5000);
}

class Offers : public OnTheMap {
 protected:
  static SpecialOffer* Window(ActionType type) { return AnotherPayManager::instance->WindowOf(type); }
  // Buys through the window's button and the purchase sheet.
  void Buy(const std::string& window, const std::string& product) {
    // The product's id is also the name of its button under the window.
    Tap(window + "/" + product);
    Tap("Offers/Sheet/Panel/Confirm");
  }
  // The card the popup's card view shows, by level and id ("L3 1021"), or "none".
  static std::string CardShown(const GetWindow& popup) {
    const Card* view = popup.card.TryGet();
    // A popup may have no card view, or a view with no card set in it.
    if (!view || !view->shown) return "none";
    return "L" + std::to_string(view->shown->level) + " " + view->shown->Id();
  }
  // The reward popups shown one after another as each is closed.
  std::vector<std::string> Popups() {
    std::vector<std::string> shown;
    GetWindow* popup = AnotherPayManager::instance->getWindow.TryGet();
    // At most six rounds, so a popup that never closes fails the comparison instead of hanging the
    // test. One popup object serves all rewards, which is why its content is read again each time.
    for (int i = 0; i < 6 && popup->object().activeSelf(); ++i) {
      // Exactly one kind is named for each popup, the first that is active in this order; fuel is
      // what remains when none of the others is.
      std::string item = popup->CrystalsItem->activeSelf() ? "crystals " + popup->CrystalsTxt->text()
                         : popup->GoldItem->activeSelf()   ? "gold " + popup->GoldTxt->text()
                         : popup->CardItem->activeSelf()   ? "card " + CardShown(*popup)
                                                           : "fuel " + popup->FuelTxt->text();
      shown.push_back(item);
      Tap("Offers/Reward/Panel/Ok");
      // Gives the next reward time to open before the loop asks whether the popup is still up.
      driver.RunFrames(2);
    }
    return shown;
  }
};

TEST_F(Offers, TheFirstPurchaseOfferGreetsCountsDownAndPaysOnce) {
  Reach(6);
  SpecialOffer* window = Window(ActionType::FirstPay);
  ASSERT_TRUE(window->object().activeSelf());
  EXPECT_EQ(window->timerTxt->text(), "24:00:00");
  // 185 frames are a little over three seconds, so the timer has surely passed 23:59:57 but is not
  // yet at 23:59:56.
  driver.RunFrames(3 * 60 + 5);
  EXPECT_EQ(window->timerTxt->text(), "23:59:57");
  const int crystals = GlobalVars::CrystalNum, gold = GlobalVars::GoldNum;
  const size_t cards = GLUCards::MyCards.size();
  Buy("FirstPay", "first_pay1");
  EXPECT_EQ(GlobalVars::CrystalNum - crystals, 1000);
  EXPECT_EQ(GlobalVars::GoldNum - gold, 500);
  ASSERT_EQ(GLUCards::MyCards.size(), cards + 1);
  EXPECT_EQ(GLUCards::MyCards.back().level, 3);
  // The order matters: gold, then crystals, then the card.
  EXPECT_EQ(Popups(), (std::vector<std::string>{"gold 500", "crystals 1000",
                                                "card L3 " + GLUCards::MyCards.back().Id()}));
  EXPECT_FALSE(AnotherPayManager::currAction);
  // The end of the offer is stored too, with -1 for none, so that a restart does not bring it
  // back.
  EXPECT_EQ(ExtPrefs::GetInt("curr_action", 0), -1);
  EXPECT_TRUE(Shown("Canvas/Settings"));
  // The store's ledger says it is granted: a second delivery pays nothing.
  engine::Store::DeliverUnfinished();
  driver.RunFrames(2);
  EXPECT_EQ(GlobalVars::CrystalNum - crystals, 1000);
}

TEST_F(Offers, AStoredOfferResumesWithWhatIsLeftAndAnExpiredOneMakesRoomForANewChoice) {
  // The function prepares the stored state that the map's start then reads, which is why the fuel
  // is saved and not just assigned.
  Reach(18, [] {
    PrefsM::SetHelpStep(RateManager::kRatedHelpStep);
    GlobalVars::FuelNum = 20;
    PrefsM::SaveResources();
    ExtPrefs::SetInt("curr_action", static_cast<int>(ActionType::SoftPay));
    ExtPrefs::SetString("last_action_timer",
                        std::to_string(TimeManager::TimeToStamp(TimeManager::Now() - minutes(30))));
  });
  EXPECT_EQ(AnotherPayManager::currAction->type, ActionType::SoftPay);
  // The offer lasts an hour and began 30 minutes ago, so 1800 seconds are left, give or take what
  // the start itself uses.
  EXPECT_NEAR(AnotherPayManager::instance->timerCounter, 1800, 2);
  EXPECT_FALSE(Window(ActionType::SoftPay)->object().activeSelf())
      << "a resumed offer waits behind its button";
  EXPECT_TRUE(Shown("Canvas/StockBtn"));
  Tap("Canvas/StockBtn");
  EXPECT_TRUE(Window(ActionType::SoftPay)->object().activeSelf());
  EXPECT_EQ(Window(ActionType::SoftPay)->amountTxt->text(), "1000");

  // An hour is more than the 1800 seconds left, so the stored offer has run out by the restart.
  clockNow += 3600;
  Restart();
  // Run out: the choice is made again, and 18 levels still bring the soft offer, anew.
  EXPECT_EQ(AnotherPayManager::currAction->type, ActionType::SoftPay);
  // A full hour on the timer tells the new offer from the old one resumed.
  EXPECT_NEAR(AnotherPayManager::instance->timerCounter, 3600, 1);
}

TEST_F(Offers, TheLoseOfferPaysItsBundleAsFourPopups) {
  Reach(12, [] {
    // Twelve levels won and fuel below 40 are what bring this offer.
    GlobalVars::FuelNum = 10;
    PrefsM::SaveResources();
  });
  ASSERT_TRUE(Window(ActionType::LosePay)->object().activeSelf());
  const Moment before = GlobalVars::InfLifeEndTime;
  Buy("LosePay", "lose_pay1");
  EXPECT_EQ(GLUCards::MyCards.back().level, 4);
  EXPECT_GT(GlobalVars::InfLifeEndTime, before);
  EXPECT_EQ(GlobalVars::FuelNum, 10) << "the fuel itself stays";
  const auto popups = Popups();
  // Fatal on a mismatch, because the lines below index into the list.
  ASSERT_EQ(popups.size(), 4u);
  EXPECT_EQ(popups[0], "gold 10000");
  EXPECT_EQ(popups[1], "crystals 10000");
  EXPECT_EQ(popups[2], "card L4 1021") << "the offer's fixed card";
}

// The offers not covered above, bought from their windows by taps: each pays its bundle once; a
// purchase cancelled on the sheet pays nothing and leaves the offer running.
struct OfferPurchase {
  // One purchase to try: the progress and fuel that bring the offer, where to tap, and what it
  // must pay. A cardLevel of 0 means no card; otherwise the last popup is a bare "card", completed
  // once the card is known.
  const char* name;
  int levels, fuel;
  ActionType type;
  const char* window;
  const char* product;
  int crystals, gold, cardLevel;
  std::vector<std::string> popups;
};

// gtest finds this by its name and argument type, and prints the product in messages instead of
// the bytes of the struct.
void PrintTo(const OfferPurchase& offer, std::ostream* out) { *out << offer.product; }

// Offers already is a gtest fixture, so only the parameter interface is added; TestWithParam would
// bring in testing::Test a second time.
class OfferPurchases : public Offers, public testing::WithParamInterface<OfferPurchase> {};

TEST_P(OfferPurchases, PayTheirBundleOnceAndNothingWhenCancelled) {
  const OfferPurchase& offer = GetParam();
  Reach(offer.levels, [&offer] {
    PrefsM::SetHelpStep(RateManager::kRatedHelpStep);
    GlobalVars::FuelNum = offer.fuel;
    PrefsM::SaveResources();
  });
  // Fatal when empty, since the next line dereferences it.
  ASSERT_TRUE(AnotherPayManager::currAction);
  ASSERT_EQ(AnotherPayManager::currAction->type, offer.type);
  ASSERT_TRUE(Window(offer.type)->object().activeSelf());
  const int crystals = GlobalVars::CrystalNum, gold = GlobalVars::GoldNum, pays = GlobalVars::PayNum;
  const size_t cards = GLUCards::MyCards.size();

  // The cancelled try comes first, on the same offer that is bought afterwards, so the later
  // differences also prove that it left nothing behind.
  Tap(std::string(offer.window) + "/" + offer.product);
  Tap("Offers/Sheet/Panel/Cancel");
  EXPECT_EQ(GlobalVars::CrystalNum, crystals);
  EXPECT_EQ(GlobalVars::GoldNum, gold);
  EXPECT_EQ(GlobalVars::PayNum, pays);
  EXPECT_EQ(GLUCards::MyCards.size(), cards);
  ASSERT_TRUE(AnotherPayManager::currAction) << "a cancelled purchase leaves the offer running";

  Buy(offer.window, offer.product);
  EXPECT_EQ(GlobalVars::CrystalNum - crystals, offer.crystals);
  EXPECT_EQ(GlobalVars::GoldNum - gold, offer.gold);
  EXPECT_EQ(GlobalVars::PayNum, pays + 1);
  ASSERT_EQ(GLUCards::MyCards.size(), cards + (offer.cardLevel > 0 ? 1 : 0));
  std::vector<std::string> popups = offer.popups;
  if (offer.cardLevel > 0) {
    EXPECT_EQ(GLUCards::MyCards.back().level, offer.cardLevel);
    // The card is known only after the purchase, so its level and id are added here: "card"
    // becomes "card L2" and the id, the form that Popups gives.
    popups.back() += " L" + std::to_string(offer.cardLevel) + " " + GLUCards::MyCards.back().Id();
  }
  EXPECT_EQ(Popups(), popups);
  EXPECT_FALSE(AnotherPayManager::currAction);

  // A repeated delivery is measured against the amounts from before the purchase, so a second
  // payment would show as a doubled difference.
  engine::Store::DeliverUnfinished();
  driver.RunFrames(2);
  EXPECT_EQ(GlobalVars::CrystalNum - crystals, offer.crystals);
  EXPECT_EQ(GlobalVars::GoldNum - gold, offer.gold);
  EXPECT_EQ(GlobalVars::PayNum, pays + 1);
}

// 18 levels with 20 fuel bring the soft offer, 24 with 50 the double one. The double offer has two
// products and ends with one purchase, so each product has its own row. The names become part of
// the test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    ByTaps, OfferPurchases,
    testing::Values(
        OfferPurchase{"Gold", 18, 20, ActionType::SoftPay, "SoftPay", "soft_pay1", 0, 1000, 0, {"gold 1000"}},
        OfferPurchase{"DoubleSmall",
                      24,
                      50,
                      ActionType::DoublePay,
                      "DoublePay",
                      "double_pay1",
                      10000,
                      0,
                      2,
                      {"crystals 10000", "card"}},
        OfferPurchase{"DoubleLarge",
                      24,
                      50,
                      ActionType::DoublePay,
                      "DoublePay",
                      "double_pay2",
                      15000,
                      0,
                      3,
                      {"crystals 15000", "card"}}),
    [](const testing::TestParamInfo<OfferPurchase>& info) { return std::string(info.param.name); });

}  // namespace
