/*
 * Checks how one hit is shared out between an enemy's dome, armour and life, and what is recorded
 * as damage earned. The table-driven cases set the three pools, call shootInEnemy once and compare
 * what is left. The single tests cover the road shield, the rage factor and the crawling soldier.
 */
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "enemies/kinds/ground_kinds.h"
#include "fight_ui/boosters.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {

struct Pools {
  float life, armor, dome;
};

struct HitCase {
  const char* what;
  Pools before;
  float damage, armorKoef, shieldKoef, through;
  Pools after;
};

class DamageIntakeTest : public testing::TestWithParam<HitCase> {
 protected:
  void SetUp() override { engine::World::Reset(); }
  void TearDown() override {
    engine::World::Reset();
    // The factor is static and outlives the world, so a changed value would leak into later tests.
    Boosters::rageKoef = 1;
  }
  Enemy* MakeEnemy(Pools pools) {
    Enemy* enemy = engine::Object::Create("Enemy")->AddComponent<Enemy>();
    enemy->life = pools.life;
    enemy->armor = pools.armor;
    enemy->shieldDome = pools.dome;
    return enemy;
  }
};

TEST_P(DamageIntakeTest, PoolsTakeTheHitInOrder) {
  const HitCase& c = GetParam();
  Enemy* enemy = MakeEnemy(c.before);
  enemy->shootInEnemy(c.damage, c.armorKoef, c.shieldKoef, c.through, 0.5f, true);
  EXPECT_NEAR(enemy->life, c.after.life, 1e-5f) << c.what;
  EXPECT_NEAR(enemy->armor, c.after.armor, 1e-5f) << c.what;
  EXPECT_NEAR(enemy->shieldDome, c.after.dome, 1e-5f) << c.what;
  // The total counts the whole hit, even where a dome swallowed it; the fifth argument scales only
  // damageEarn.
  EXPECT_FLOAT_EQ(enemy->damageEarnTotal, c.damage);
  EXPECT_FLOAT_EQ(enemy->damageEarn, c.damage * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, DamageIntakeTest,
    testing::Values(
        // The dome takes half its weighted share and passes only the through share; the armour
        // takes three quarters of what passes and lets a tenth reach life.
        HitCase{"dome and armour", {10, 10, 10}, 10, 1, 1, 0.15f, {9.85f, 8.875f, 5.75f}},
        HitCase{"bare", {10, 0, 0}, 10, 1, 1, 0.15f, {0, 0, 0}},
        HitCase{"dome without through share shields all", {10, 10, 10}, 4, 1, 1, 0, {10, 10, 8}},
        HitCase{"a breaking dome does not spill over", {10, 0, 1}, 10, 1, 1, 0, {10, 0, 0}},
        HitCase{"armour factors", {10, 4, 0}, 2, 0.5f, 1, 0, {9.8f, 3.25f, 0}},
        HitCase{"zero damage", {3, 2, 1}, 0, 1, 1, 0, {3, 2, 1}}));

TEST(DamageIntake, RoadShieldIgnoresAndRageDoubles) {
  engine::World::Reset();
  Enemy* enemy = engine::Object::Create("Enemy")->AddComponent<Enemy>();
  // Armour and dome stay at zero, so the whole hit reaches life.
  enemy->life = 20;
  enemy->isRoadShield = true;
  enemy->shootInEnemy(5, 1, 1, 0, 1, true);
  EXPECT_FLOAT_EQ(enemy->life, 20);
  EXPECT_FLOAT_EQ(enemy->damageEarnTotal, 0);
  enemy->isRoadShield = false;
  Boosters::rageKoef = 2;
  enemy->shootInEnemy(5, 1, 1, 0, 1, true);
  EXPECT_FLOAT_EQ(enemy->damageEarnTotal, 10);
  EXPECT_FLOAT_EQ(enemy->life, 10);
  Boosters::rageKoef = 1;
  engine::World::Reset();
}

}  // namespace

namespace {

TEST(DamageIntake, ACrawlingParatrooperTakesAFifthAfterTheRageFactor) {
  engine::World::Reset();
  Solder* soldier = engine::Object::Create("Solder")->AddComponent<Solder>();
  soldier->life = 20;
  soldier->isVDV = true;
  soldier->isCrawl = true;
  Boosters::rageKoef = 2;
  soldier->shootInEnemy(5, 1, 1, 0, 1, true);
  EXPECT_FLOAT_EQ(soldier->damageEarnTotal, 10);
  // The record holds the doubled hit of 10, while life loses only a fifth of it, 2.
  EXPECT_FLOAT_EQ(soldier->life, 18);
  Boosters::rageKoef = 1;
  engine::World::Reset();
}

}  // namespace
