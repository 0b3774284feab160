/*
 * Kills units on the road and checks what their deaths leave behind. A test starts a wave with
 * StartWith, drives the unit until a chosen number of path nodes is left, writes zero to its life
 * and runs one frame, in which the death is handled. The units then on the road come from Living
 * or LivingOfKind, and their life is compared with the parent's totalLife. How much road is left
 * matters: ten nodes are enough for a school bus to let out its soldiers, three are not. The last
 * test also covers the way in, where a hunter collects soldiers before it dies.
 */
#include <cmath>

#include "enemies/enemy_kinds.h"
#include "enemies/kinds_fixture.h"

namespace {

class DeathChildrenTest : public KindsFixture {};

// One row of the table: lifeShare is the part of the vehicle's totalLife that one child gets, not
// a part split among them. Six soldiers at 0.1 from a bus of 500 have 50 each, 300 together.
struct ChildCase {
  const char* kind;
  EnemyName childKind;
  int count;
  float lifeShare;
  bool paratroopers;
};

TEST_F(DeathChildrenTest, VehiclesKilledWithRoadAheadLetOutTheirChildren) {
  const ChildCase cases[] = {
      {"school_bus", EnemyName::solder, 6, 0.1f, true}, {"bus", EnemyName::solder, 3, 0.1f, true},
      {"gruzovik", EnemyName::atv, 2, 0.2f, false},     {"fisher", EnemyName::solder, 1, 0.2f, false},
      {"hunter", EnemyName::solder, 1, 0.25f, false},
  };
  for (const ChildCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // Each row needs a fresh fight, so the fixture is restarted by hand. The framework has already
    // run SetUp before the body and runs TearDown again after it, so both must bear being called
    // twice in a row.
    SetUp();
    Enemy* vehicle = StartWith(std::string("1 ") + c.kind + " 1 1 40 0 0 0");
    ASSERT_NE(vehicle, nullptr);
    RunUntilNodesLeft(*vehicle, 10);
    const float total = vehicle->totalLife;
    vehicle->life = 0;
    RunFrames(1);
    const auto children = Living();
    ASSERT_EQ(static_cast<int>(children.size()), c.count);
    for (Enemy* child : children) {
      EXPECT_EQ(child->enemyName, c.childKind);
      EXPECT_EQ(child->isVDV, c.paratroopers);
      EXPECT_FLOAT_EQ(child->totalLife, total * c.lifeShare);
      EXPECT_FALSE(child->isArmor || child->isShieldDome);
      EXPECT_GE(child->path.size(), 2u);
      EXPECT_TRUE(child->tween.IsActive()) << "it drives on at once";
    }
    TearDown();
  }
}

TEST_F(DeathChildrenTest, NoChildrenWithThreeNodesAheadOrAfterTheEnergyStrike) {
  Enemy* bus = StartWith("1 school_bus 2 1 40 0 0 0");
  ASSERT_NE(bus, nullptr);
  RunUntilNodesLeft(*bus, 3);
  // Pins the exact limit: with more than three nodes left, the missing soldiers would prove
  // nothing about the rule.
  ASSERT_EQ(bus->path.size(), 3u);
  bus->life = 0;
  RunFrames(1);
  EXPECT_TRUE(LivingOfKind(EnemyName::solder).empty());

  Enemy* second = nullptr;
  // The first bus is dead and left no children, so the first unit to appear is the second bus of
  // the same wave. The assignment inside the condition keeps its pointer.
  RunUntil([&] { return !Living().empty() && (second = Living().front()) != nullptr; },
           30 * kFramesPerSecond);
  ASSERT_NE(second, nullptr);
  // Ten nodes are enough for children in the table test above, so the strike flag alone accounts
  // for the empty road.
  RunUntilNodesLeft(*second, 10);
  second->deadFromEnergyStrike = true;
  const int money = Fight::money;
  second->life = 0;
  RunFrames(1);
  EXPECT_TRUE(Living().empty());
  EXPECT_EQ(Fight::money - money, 40) << "paid in full, no damage share recorded";
}

// The shares differ within one vehicle: from a jeep of 400 the paratrooper gets 100 and the
// soldiers 80 each. The checks by index also fix the order, paratrooper first.
TEST_F(DeathChildrenTest, JeepLetsOutAParatrooperAndTwoSoldiers) {
  Enemy* jeep = StartWith("1 jeep 1 1 40 0 0 0");
  ASSERT_NE(jeep, nullptr);
  RunUntilNodesLeft(*jeep, 12);
  const float total = jeep->totalLife;
  jeep->life = 0;
  RunFrames(1);
  const auto soldiers = LivingOfKind(EnemyName::solder);
  ASSERT_EQ(soldiers.size(), 3u);
  EXPECT_TRUE(soldiers[0]->isVDV);
  EXPECT_FLOAT_EQ(soldiers[0]->totalLife, total * 0.25f);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_FALSE(soldiers[i]->isVDV);
    EXPECT_FLOAT_EQ(soldiers[i]->totalLife, total / 5);
  }
}

TEST_F(DeathChildrenTest, DroidSplitsTwiceAndBossChildrenWearTheStar) {
  Enemy* droid = StartWith("1 droid 1 1 40 0 0 1");
  ASSERT_NE(droid, nullptr);
  EXPECT_EQ(droid->droidLevel, 3);
  RunUntilNodesLeft(*droid, 16);
  droid->life = 0;
  RunFrames(1);
  auto level2 = LivingOfKind(EnemyName::droid);
  ASSERT_EQ(level2.size(), 2u);
  for (Enemy* d : level2) {
    EXPECT_EQ(d->droidLevel, 2);
    EXPECT_FLOAT_EQ(d->transform().localScale().x, 0.75f);
    EXPECT_TRUE(d->bossStar) << "a boss's child wears a star";
    EXPECT_EQ(d->cost, KindOf(EnemyName::droid).cost) << "the kind's reward, no boss doubling";
  }
  level2[0]->life = 0;
  RunFrames(1);
  auto after = LivingOfKind(EnemyName::droid);
  ASSERT_EQ(after.size(), 3u);
  // New units are expected at the end of the list. The count goes 1, 2, 3, 2: one split of level
  // 3, one of level 2, then a death without a split, which leaves one droid of level 2 and one of
  // level 1.
  Enemy* level1 = after.back();
  EXPECT_EQ(level1->droidLevel, 1);
  EXPECT_FLOAT_EQ(level1->transform().localScale().x, 0.5f);
  level1->life = 0;
  RunFrames(1);
  EXPECT_EQ(LivingOfKind(EnemyName::droid).size(), 2u) << "a level-1 droid does not split";
}

TEST_F(DeathChildrenTest, ABurningUnitGivesItsFlameBackToThePoolWhenItDies) {
  Enemy* atv = StartWith("1 atv 1 1 40 0 0 0");
  ASSERT_NE(atv, nullptr);
  atv->fireEnemy("towers/azs_fire", 0, 1, 1000);
  // The plain pointer is taken before the death because the unit's own reference is empty
  // afterwards, while the pooled object still exists and can be asked whether it is active.
  engine::Object* flame = atv->fire.TryGet();
  ASSERT_NE(flame, nullptr);
  atv->life = 0;
  RunFrames(1);
  EXPECT_FALSE(atv->isFire);
  EXPECT_FALSE(atv->fire);
  EXPECT_FALSE(flame->activeSelf()) << "back in the pool, not left burning on the hidden wreck";
}

TEST_F(DeathChildrenTest, HunterPicksUpOneLoneSoldierAWaypointButNoParatrooper) {
  StartWith("1 solder 3 1 9 0 0 0, 1 solder2 1 1 9 0 0 0, 1 hunter 1 1 40 0 0 0");
  RunUntil([&] { return Living().size() == 4; }, 30 * kFramesPerSecond);
  const auto standing = Living();
  ASSERT_EQ(standing.size(), 4u);
  // Three soldiers and a paratrooper stand on the road ahead, each at a cell's centre.
  const int cells[] = {4, 7, 10, 13};
  for (size_t i = 0; i < standing.size(); ++i) {
    // Without the pause the running tween would carry the soldier away from the cell it is put on.
    standing[i]->tween.Pause();
    standing[i]->transform().SetPosition(Map::iMapToStage(static_cast<float>(cells[i]), 0, Map::ST));
  }
  const int money = Fight::money;
  Hunter* hunter = nullptr;
  // The four standing soldiers keep the list from being empty, and the cast gives null until the
  // last unit in it is the hunter.
  RunUntil([&] { return (hunter = dynamic_cast<Hunter*>(Living().back())) != nullptr; },
           10 * kFramesPerSecond);
  ASSERT_NE(hunter, nullptr);
  EXPECT_EQ(hunter->solderCount, 1);
  RunUntilNodesLeft(*hunter, 5);
  EXPECT_EQ(hunter->solderCount, 3) << "two of the three lone soldiers: it carries three at most";
  EXPECT_EQ(LivingOfKind(EnemyName::solder).size(), 1u) << "the paratrooper is left";
  EXPECT_TRUE(LivingOfKind(EnemyName::solder2).size() == 1u);
  EXPECT_EQ(Fight::money, money) << "a soldier taken aboard pays nothing";
  const float total = hunter->totalLife;
  hunter->life = 0;
  RunFrames(1);
  const auto released = LivingOfKind(EnemyName::solder);
  ASSERT_EQ(released.size(), 4u);
  // Index 0 is the soldier left on the road, who keeps his own life. The other three are those the
  // hunter carried, its first one included.
  for (size_t i = 1; i < released.size(); ++i) EXPECT_FLOAT_EQ(released[i]->totalLife, total * 0.25f);
}

}  // namespace
