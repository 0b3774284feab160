/*
 * Checks the factors, expiry and win bonus of Subscribes under a clock moved by hand. The
 * overridden clock reads the fixture's `now`, so adding seconds to that field is how a badge's
 * time passes. The badge table and the won levels are static state, so SetUp resets both before
 * each test. TearDown removes the clock override because its lambda captures the fixture, which is
 * destroyed right after.
 */
#include <gtest/gtest.h>

#include "core/global_vars.h"
#include "platform/base/clock.h"
#include "store/subscribes.h"

namespace {

constexpr int64_t kStart = 1800000000;

class Subscriptions : public testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::Override([this] { return now; });
    Subscribes::subs.reset();
    GlobalVars::levels_normal.assign(20, 0);
  }
  void TearDown() override { engine::Clock::Override({}); }
  // Levels count from 1 and the vector from 0; SetUp makes 20 entries, so `level` must lie in
  // 1..20.
  void WinNormalLevel(int level) { GlobalVars::levels_normal[static_cast<size_t>(level - 1)] = 100; }
  int64_t now = kStart;
};

TEST_F(Subscriptions, FactorsMultiplyOverTheActiveBadgesAndAnswerOneBeforeTheTableExists) {
  EXPECT_EQ(Subscribes::GetGoldKoef(), 1);
  EXPECT_FALSE(Subscribes::IsSubInfinityFuelEnabled());

  Subscribes::InitSubs();
  Subscribes::Activate(1);
  EXPECT_FLOAT_EQ(Subscribes::GetBaseArmorKoef(), 1);
  EXPECT_FLOAT_EQ(Subscribes::GetBoostChargeKoef(), 0.9f);
  EXPECT_FLOAT_EQ(Subscribes::GetCrysKoef(), 1);
  EXPECT_FALSE(Subscribes::IsSubInfinityFuelEnabled());

  Subscribes::Activate(2);
  EXPECT_FLOAT_EQ(Subscribes::GetCrysKoef(), 1.2f);
  EXPECT_FLOAT_EQ(Subscribes::GetGoldKoef(), 1.32f);
  // Badge 1 alone gave 0.9, so the product 0.675 means badge 2 brings 0.75.
  EXPECT_FLOAT_EQ(Subscribes::GetBoostChargeKoef(), 0.675f);
  EXPECT_FLOAT_EQ(Subscribes::GetHeroExpKoef(), 1.32f);
  EXPECT_FLOAT_EQ(Subscribes::GetBaseArmorKoef(), 1.2f);
  EXPECT_TRUE(Subscribes::IsSubInfinityFuelEnabled());
  // Damage waits for normal level 9.
  WinNormalLevel(8);
  EXPECT_EQ(Subscribes::GetDamageKoef(), 1);
  WinNormalLevel(9);
  EXPECT_FLOAT_EQ(Subscribes::GetDamageKoef(), 1.155f);
}

TEST_F(Subscriptions, ABadgeLapsesWhenItsWeekIsOver) {
  Subscribes::Activate(2);
  // The end is exclusive: one second short of the week the badge still holds, at exactly
  // kWeekSeconds it is gone.
  now += Subscribes::kWeekSeconds - 1;
  EXPECT_TRUE(Subscribes::IsSubInfinityFuelEnabled());
  now += 1;
  EXPECT_FALSE(Subscribes::IsSubInfinityFuelEnabled());
  EXPECT_FALSE(Subscribes::IsAnyActive());
  EXPECT_EQ(Subscribes::GetGoldKoef(), 1);
  // A restored purchase whose week is already over enables nothing; a later end keeps the later.
  Subscribes::ActivateUntil(1, now - 5);
  EXPECT_FALSE(Subscribes::IsEnabled(1));
  Subscribes::ActivateUntil(1, now + 100);
  Subscribes::ActivateUntil(1, now + 50);
  // 99 seconds on, the end at +50 has passed and the one at +100 has not, so the badge is enabled
  // only if the second call did not shorten it.
  now += 99;
  EXPECT_TRUE(Subscribes::IsEnabled(1));
}

TEST_F(Subscriptions, TheWinBonusRoundsHalvesToEven) {
  Subscribes::Activate(2);
  // The bonus is the extra part alone, not the new total: 7 * (1.2 - 1) = 1.4, rounded to 1. The
  // factor 1.25 below is exact in binary, so 2.5 and 3.5 are true halves.
  EXPECT_EQ(Subscribes::BonusOnWon(Subscribes::GetCrysKoef(), 7), 1);  // 1.4
  EXPECT_EQ(Subscribes::BonusOnWon(1.25f, 10), 2);                     // 2.5 -> 2
  EXPECT_EQ(Subscribes::BonusOnWon(1.25f, 14), 4);                     // 3.5 -> 4
  EXPECT_EQ(Subscribes::BonusOnWon(1.0f, 1000), 0);
}

}  // namespace
