/*
 * Checks the shots that towers send out as objects of their own: rockets, RPGs, tank bullets and
 * grenades. A test starts a fight, changes GLU constants, sets down finished towers with enemies
 * in reach, then runs world frames until damage shows or the shots are gone. Results are read from
 * damageEarnTotal and from the number of pooled projectiles still spawned. The constants are
 * changed after StartTowerFight because starting a fight sets them anew.
 */
#include "collections/achiv.h"
#include "platform/scene/pool.h"
#include "towers/projectiles/grenade.h"
#include "towers/projectiles/rocket.h"
#include "towers/projectiles/rpg.h"
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;
constexpr float kPool = 100000;
// 1800 frames, or 30 seconds at 60 frames a second. RunUntil gives up there, so a result below
// kLimit means its condition came true.
constexpr int kLimit = 60 * 30;

class ProjectilesTest : public TowerFixture {
 protected:
  // Life and its total are raised together, far above the damage of these shots, so a hit does not
  // kill and damageEarnTotal can be compared exactly.
  Enemy* Tough(const std::string& name, glm::vec3 at) {
    Enemy* enemy = EnemyAt(name, at);
    enemy->life = enemy->totalLife = kPool;
    return enemy;
  }
  template <typename T>
  static int Spawned(const std::string& path) {
    int count = 0;
    for (auto* found : engine::World::FindComponents<T>(false))
      count += engine::Pool::IsSpawned(&found->object());
    (void)path;
    return count;
  }
};

TEST_F(ProjectilesTest, RpgHitsByCategoryAndFlierFully) {
  GLU::SetStartParams();
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  GLU::ghouse_Is_rpg = true;
  GLU::ghouse_Firerate = 100000;  // only the RPG hurts
  auto* house = Finished<GHouse>(W::GHouse, {4, 1});
  struct Case {
    const char* enemy;
    float damage;
  };
  // The base damage of 12.5 is scaled by target: 37.5 on the jeep, 25 on the abrams, 0.25 on the
  // gruzovik, and the plain 12.5 on the fighter.
  for (const Case& c : {Case{"jeep", 12.5f * 3}, Case{"abrams", 12.5f * 2}, Case{"gruzovik", 12.5f / 50},
                        Case{"fighter", 12.5f}}) {
    SCOPED_TRACE(c.enemy);
    Enemy* enemy = Tough(c.enemy, house->position() + glm::vec3(0.6f, 0.2f, 0));
    ASSERT_LT(RunUntil([&] { return enemy->damageEarnTotal > 0; }, kLimit), kLimit);
    EXPECT_NEAR(enemy->damageEarnTotal, c.damage, 1e-3f);
    // The old target has to leave both the fight and the scene, or the house could go on shooting
    // at it instead of the next case's enemy.
    fight->RemoveEnemy(*enemy);
    enemy->object().SetActive(false);
    RunFrames(200);
  }
}

TEST_F(ProjectilesTest, AFastRpgReachesItsPointInsteadOfCirclingIt) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  GLU::ghouse_Is_rpg = true;
  GLU::ghouse_Firerate = 100000;
  GLU::ghouse_Rpg_speed = 60;  // three units a physics step
  auto* house = Finished<GHouse>(W::GHouse, {4, 1});
  // The enemy is about 0.71 units away, so one three-unit step would carry the shot far past it.
  Enemy* enemy = Tough("jeep", house->position() + glm::vec3(0.7f, 0.1f, 0));
  EXPECT_LT(RunUntil([&] { return enemy->damageEarnTotal > 0; }, kLimit), kLimit);
  EXPECT_EQ(Spawned<Rpg>("towers/rpg"), 0);
}

TEST_F(ProjectilesTest, ARocketOrRpgWhoseTargetDiedOnTheWayHurtsNothingAndCountsNoKill) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  GLU::ghouse_Is_rpg = true;
  GLU::ghouse_Firerate = 100000;
  GLU::ghouse_Rpg_speed = 0.5f;
  GLU::pvo_Rocket_speed = 0.5f;
  Achiv::SetAchivs();
  Achiv::collectedAchivs = {};
  auto* house = Finished<GHouse>(W::GHouse, {1, 1});
  auto* launcher = Finished<Pvo>(W::PVO, {7, 1});
  Enemy* ground = Tough("jeep", house->position() + glm::vec3(1.2f, 0.3f, 0));
  Enemy* flier = Tough("fighter", launcher->position() + glm::vec3(1.5f, 0.4f, 0));
  ASSERT_LT(RunUntil([&] { return Spawned<Rpg>("") > 0 && Spawned<Rocket>("") > 0; }, kLimit), kLimit);
  // Killed by something else while the shots fly: the fight driver takes them off the map.
  ground->life = 0;
  flier->life = 0;
  RunUntil([&] { return Spawned<Rpg>("") == 0 && Spawned<Rocket>("") == 0; }, kLimit);
  EXPECT_EQ(Spawned<Rpg>(""), 0);
  EXPECT_EQ(Spawned<Rocket>(""), 0);
  // Setting life to 0 by hand adds nothing to damageEarnTotal, so a value above zero here would
  // have to come from a shot.
  EXPECT_FLOAT_EQ(ground->damageEarnTotal, 0);
  EXPECT_FLOAT_EQ(flier->damageEarnTotal, 0);
  EXPECT_EQ(Achiv::Collected(AA::GHouseKiller), 0);
  EXPECT_EQ(Achiv::Collected(AA::PVOKiller), 0);
}

TEST_F(ProjectilesTest, SellingTowersWithTheirShotsInTheAirIsClean) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  GLU::ghouse_Is_rpg = GLU::ghouse_Is_grenade = true;
  GLU::pvo_Rocket_speed = 1;
  auto* house = Finished<GHouse>(W::GHouse, {1, 1});
  auto* launcher = Finished<Pvo>(W::PVO, {4, 1});
  auto* tank = Finished<Tank>(W::Tank, {7, 1});
  Enemy* ground = Tough("jeep", house->position() + glm::vec3(0.8f, 0.2f, 0));
  Enemy* flier = Tough("fighter", launcher->position() + glm::vec3(1.5f, 0.4f, 0));
  Enemy* heavy = Tough("abrams", tank->position() + glm::vec3(1.9f, 0, 0));
  // Each tower is sold the moment its shot leaves it.
  const int money = Fight::money;
  int sold = 0;
  const auto sellWhenFired = [&](Weapon* tower, int inAir) {
    // A shot stays in the air for many frames, so the isRemoving and activeSelf checks keep a
    // tower from being sold and counted twice.
    if (inAir == 0 || tower->isRemoving || !tower->object().activeSelf()) return;
    tower->buildTotalTime = 0;
    tower->StartRemoving();
    ++sold;
  };
  const float before = ground->damageEarnTotal + flier->damageEarnTotal + heavy->damageEarnTotal;
  for (int frame = 0; frame < kLimit && sold < 3; ++frame) {
    engine::World::RunFrame();
    sellWhenFired(house, Spawned<Rpg>(""));
    sellWhenFired(launcher, Spawned<Rocket>(""));
    sellWhenFired(tank, Spawned<TankBullet>(""));
  }
  ASSERT_EQ(sold, 3);
  // Grenades are waited for too, since ghouse_Is_grenade lets the house throw them beside its
  // RPGs.
  RunUntil(
      [&] {
        return Spawned<Rpg>("") + Spawned<Rocket>("") + Spawned<TankBullet>("") + Spawned<Grenade>("") == 0;
      },
      kLimit);
  EXPECT_EQ(Spawned<Rpg>("") + Spawned<Rocket>("") + Spawned<TankBullet>("") + Spawned<Grenade>(""), 0);
  EXPECT_GT(Fight::money, money);
  EXPECT_TRUE(fight->aWeap->empty());
  // The shots flew on by themselves and burst on their targets.
  EXPECT_GT(ground->damageEarnTotal + flier->damageEarnTotal + heavy->damageEarnTotal, before);
  // The fight ends with the scene; nothing dangles.
  engine::World::Reset();
}

TEST_F(ProjectilesTest, GrenadeBurstHurtsGroundEnemiesAroundItButNeverAFlier) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  GLU::minigun_Is_grenade = true;
  GLU::minigun_Firerate = 100000;
  auto* gun = Finished<Minigun>(W::Minigun, {4, 1});
  const glm::vec3 spot = gun->position() + glm::vec3(0.8f, 0.2f, 0);
  Enemy* soldier = Tough("solder", spot);
  Enemy* jeep = Tough("jeep", spot + glm::vec3(0.1f, 0, 0));
  // Placed on the soldier's exact spot, so distance cannot be what spares it.
  Enemy* flier = Tough("drone", spot);
  flier->flying = true;
  // Stops at the first damage, so the sums below are those of one burst: 23 * 4 = 92 on the
  // soldier and 23 * 2 = 46 on the jeep 0.1 units away.
  ASSERT_LT(RunUntil([&] { return soldier->damageEarnTotal > 0; }, kLimit), kLimit);
  const float grenade = 2.3f * 10;
  EXPECT_NEAR(soldier->damageEarnTotal, grenade * 4, 1e-3f);
  EXPECT_NEAR(jeep->damageEarnTotal, grenade * 2, 1e-3f);
  EXPECT_FLOAT_EQ(flier->damageEarnTotal, 0);
}

}  // namespace
