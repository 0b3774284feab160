/*
 * Shows and takes enemy gifts and compares what they held with what was paid. InitShow draws an
 * amount into plusCrys or plusGold, and Take adds it to the static sums CSumm and GSumm, which
 * SetUp clears. One gift object serves a whole test, so it must be taken before InitShow can fill
 * it again.
 */
#include "enemies/enemy_gift.h"

#include <gtest/gtest.h>

#include "core/global_vars.h"
#include "platform/base/random.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace {

class EnemyGiftTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Tweens::Reset();
    // A fixed seed repeats the same draws in each run, so the checks on random counts below give a
    // steady result.
    engine::Random::Seed(11);
    GlobalVars::FightMode = FightMode::Normal;
    EnemyGift::CSumm = EnemyGift::GSumm = 0;
    engine::Object* made = engine::Templates::Instantiate("enemies/gift", nullptr);
    ASSERT_NE(made, nullptr);
    gift = made->GetComponent<EnemyGift>();
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Tweens::Reset();
    GlobalVars::FightMode = FightMode::Normal;
  }

  // Shows and picks up one gift; the amounts it held.
  std::pair<int, int> ShowAndTake() {
    gift->InitShow({1, 2, 3});
    const std::pair<int, int> held{gift->plusCrys, gift->plusGold};
    gift->Take();
    // Gives the pick-up time to finish, since a gift that still lies there makes the next InitShow
    // do nothing.
    for (int i = 0; i < 70; ++i) engine::World::RunFrame();
    return held;
  }

  EnemyGift* gift = nullptr;
};

TEST_F(EnemyGiftTest, AmountsStayUnderTheLevelCapAndEachGiftPaysOnlyItsOwn) {
  struct Case {
    int level;
    int cap;
  };
  for (const Case c : {Case{10, 30}, Case{25, 25}, Case{45, 22}}) {
    GlobalVars::CurrLevel = c.level;
    int crystals = 0;
    for (int i = 0; i < 300; ++i) {
      const int paidBefore = EnemyGift::CSumm + EnemyGift::GSumm;
      const auto [crys, gold] = ShowAndTake();
      // True when exactly one of the two is above zero.
      EXPECT_TRUE((crys > 0) != (gold > 0)) << "one prize, the other cleared";
      // Normal fights pay ten times the draw: the cap of 30 at level 10 allows up to 300, the cap
      // of 22 at level 45 up to 220.
      EXPECT_LT(std::max(crys, gold), c.cap * 10 + 1);
      EXPECT_EQ(EnemyGift::CSumm + EnemyGift::GSumm - paidBefore, crys + gold);
      crystals += crys > 0;
    }
    // Four fifths of 300 gifts are 240, and the bounds leave 40 on either side.
    EXPECT_GT(crystals, 200) << "four in five are crystals";
    EXPECT_LT(crystals, 280);
  }
}

TEST_F(EnemyGiftTest, ASecondGiftIsLostWhileOneLiesAndTheTapWorksOnce) {
  GlobalVars::CurrLevel = 10;
  gift->InitShow({1, 2, 3});
  const int crys = gift->plusCrys;
  const int gold = gift->plusGold;
  gift->InitShow({5, 5, 5});
  EXPECT_EQ(gift->plusCrys, crys);
  EXPECT_EQ(gift->plusGold, gold);
  // The gift stays at the first call's x, while its depth is -5 whatever z was passed in.
  EXPECT_FLOAT_EQ(gift->transform().localPosition().x, 1);
  EXPECT_FLOAT_EQ(gift->transform().localPosition().z, -5);
  gift->Take();
  gift->Take();
  EXPECT_EQ(EnemyGift::CSumm, crys);
  EXPECT_EQ(EnemyGift::GSumm, gold);
  EXPECT_EQ(gift->popupText(), "+" + std::to_string(crys + gold));
}

TEST_F(EnemyGiftTest, SurvivalGiftsAreUnmultipliedCrystalsAndClearOrCraftFightsDropNone) {
  GlobalVars::CurrLevel = 10;
  GlobalVars::FightMode = FightMode::Survival;
  for (int i = 0; i < 2000; ++i) {
    const auto [crys, gold] = ShowAndTake();
    ASSERT_EQ(gold, 0);
    ASSERT_GE(crys, 1);
    // The same cap of 30 without the factor of ten, so 29 is the highest amount.
    ASSERT_LE(crys, 29);
  }
  for (const FightMode mode : {FightMode::Clear, FightMode::Craft}) {
    GlobalVars::FightMode = mode;
    gift->InitShow({1, 2, 3});
    EXPECT_FALSE(gift->isActive);
  }
}

}  // namespace
