/*
 * Checks which enemy a tower picks and when it fires. Enemies are placed beside a finished tower
 * with a chosen number of path nodes ahead, where fewer nodes means nearer the base. Tests then
 * call WeaponsManager::SearchTarget for one choice, or WeaponsManager::Iteration for a whole tower
 * tick, instead of running world frames, so ticks can be counted exactly. The order in which
 * enemies join the fight matters, since it settles ties.
 */
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;

class TargetChoiceTest : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  }
  // An enemy beside the tower with `nodes` path nodes still ahead.
  Enemy* Near(const Weapon& tower, const char* name, int nodes, glm::vec3 offset = {0.4f, 0.1f, 0}) {
    Enemy* enemy = EnemyAt(name, tower.position() + offset);
    // The search looks at the length of the path, so the nodes themselves can all be the same
    // filler.
    enemy->path.assign(static_cast<size_t>(nodes), GraphNode{0, 0});
    return enemy;
  }
};

TEST_F(TargetChoiceTest, GroundTowersTakeTheEnemyNearestTheBaseAndTheFirstOfATie) {
  auto* gun = Finished<Minigun>(W::Minigun, {4, 1});
  Enemy* first = Near(*gun, "jeep", 7);
  Near(*gun, "jeep", 7);
  Near(*gun, "jeep", 1000);
  WeaponsManager::SearchTarget(*gun);
  EXPECT_EQ(gun->currTarget.TryGet(), first);
  Enemy* nearer = Near(*gun, "jeep", 3);
  // Cleared before the new search, so that the result cannot be the target left from the last one.
  gun->currTarget.Reset();
  WeaponsManager::SearchTarget(*gun);
  EXPECT_EQ(gun->currTarget.TryGet(), nearer);
  // An enemy with a thousand nodes or more ahead is never taken.
  gun->currTarget.Reset();
  for (Enemy* enemy : Living()) enemy->path.assign(1000, GraphNode{0, 0});
  WeaponsManager::SearchTarget(*gun);
  EXPECT_FALSE(gun->currTarget);
}

TEST_F(TargetChoiceTest, ATankSkipsItsDeadZoneAndWithPriorityTakesTheHeavyOne) {
  auto* tank = Finished<Tank>(W::Tank, {4, 1});
  Near(*tank, "jeep", 2, {0.5f, 0, 0});  // inside the dead zone
  Enemy* light = Near(*tank, "jeep", 3, {1.8f, 0, 0});
  // Light and heavy stand 1.8 units away on opposite sides, so distance does not decide. Without
  // priority 3 nodes beat 9; with it the abrams wins in spite of its 9.
  Enemy* heavy = Near(*tank, "abrams", 9, {-1.8f, 0, 0});
  WeaponsManager::SearchTarget(*tank);
  EXPECT_EQ(tank->currTarget.TryGet(), light);
  GLU::tank_Prioritet = true;
  tank->currTarget.Reset();
  WeaponsManager::SearchTarget(*tank);
  EXPECT_EQ(tank->currTarget.TryGet(), heavy);
}

TEST_F(TargetChoiceTest, TheLauncherTakesFliersNotYetChasedAndWithPriorityTheFirstStealthOne) {
  auto* launcher = Finished<Pvo>(W::PVO, {4, 1});
  Near(*launcher, "jeep", 1);
  Enemy* chased = Near(*launcher, "fighter", 1);
  // Marks the fighter as already chased by a rocket. With 1 node it would otherwise beat the one
  // with 4.
  chased->isRocketTarget = true;
  Enemy* nearer = Near(*launcher, "fighter", 4);
  Enemy* stealth = Near(*launcher, "chameleon", 8);
  WeaponsManager::SearchTarget(*launcher);
  EXPECT_EQ(launcher->currTarget.TryGet(), nearer);
  GLU::pvo_Prioritet = true;
  launcher->currTarget.Reset();
  WeaponsManager::SearchTarget(*launcher);
  EXPECT_EQ(launcher->currTarget.TryGet(), stealth);
}

TEST_F(TargetChoiceTest, AnAirMindedSiegeHouseEndsWithTheLastFlierUnlessAGroundEnemyComesAfter) {
  GLU::ghouse_Is_air_attack = true;
  auto* house = Finished<GHouse>(W::GHouse, {4, 1});
  Near(*house, "fighter", 1);
  // The flier's single node does not hold off the jeep's five, because the jeep joins after it.
  Enemy* ground = Near(*house, "jeep", 5);
  WeaponsManager::SearchTarget(*house);
  EXPECT_EQ(house->currTarget.TryGet(), ground);
  for (Enemy* enemy : Living()) {
    fight->RemoveEnemy(*enemy);
    enemy->object().SetActive(false);
  }
  Near(*house, "jeep", 5);
  Enemy* flier = Near(*house, "fighter", 1);
  // This jeep also comes after the flier but does not replace it: its 7 nodes do not beat the 5 of
  // the jeep before.
  Near(*house, "jeep", 7);
  house->currTarget.Reset();
  WeaponsManager::SearchTarget(*house);
  EXPECT_EQ(house->currTarget.TryGet(), flier);
}

TEST_F(TargetChoiceTest, AFrozenTowerStillCountsItsReloadAndADeadTargetIsDropped) {
  auto* house = Finished<GHouse>(W::GHouse, {4, 1});
  // A fresh tower's freeze lasts at least its first total of 5.
  house->SetFreeze(true, 3);
  EXPECT_FLOAT_EQ(house->freezeTotalTime, 5);
  house->SetFreeze(true, 20);
  const int counter = house->timeCounter;
  Enemy* enemy = Near(*house, "jeep", 3);
  int frozenTicks = 0;
  // The bound of 100 turns a freeze that does not end into a failed count instead of an endless
  // loop.
  while (house->isBlocked && frozenTicks < 100) {
    WeaponsManager::Iteration();
    ++frozenTicks;
  }
  // Twenty ticks of freeze and the one in which it lifts. The reload counted through all 21, so
  // the house can shoot in the very next tick.
  EXPECT_EQ(frozenTicks, 21);
  EXPECT_EQ(house->timeCounter, counter + 21);
  EXPECT_FLOAT_EQ(enemy->damageEarnTotal, 0);
  WeaponsManager::Iteration();
  EXPECT_EQ(house->currTarget.TryGet(), enemy) << "fires in its first working tick";
  EXPECT_GT(enemy->damageEarnTotal, 0);
  enemy->life = 0;
  WeaponsManager::Iteration();
  EXPECT_FALSE(house->currTarget);
}

TEST_F(TargetChoiceTest, TheMinigunOverheatsAfterItsShotsAndCoolsBeforeFiringAgain) {
  auto* gun = Finished<Minigun>(W::Minigun, {4, 1});
  Enemy* enemy = Near(*gun, "jeep", 3);
  enemy->life = enemy->totalLife = 100000;
  gun->warmingTime = 5;
  float damage = 0;
  int shots = 0;
  for (int tick = 0; tick < 200 && gun->warming < gun->warmingTime; ++tick) {
    WeaponsManager::Iteration();
    // A shot is recognised by a rise in total damage since the last tick; five shots fill a
    // warmingTime of 5.
    if (enemy->damageEarnTotal > damage) ++shots;
    damage = enemy->damageEarnTotal;
  }
  EXPECT_EQ(shots, 5);
  EXPECT_TRUE(gun->warming >= gun->warmingTime);
  // Full: no shot until the cooling has run down from its top.
  int silent = 0;
  while (gun->warming >= gun->warmingTime && silent < 1000) {
    WeaponsManager::Iteration();
    ++silent;
  }
  // The count includes the tick in which the cooled gun fires again, worth 2.3 * 8 = 18.4 damage.
  EXPECT_EQ(silent, static_cast<int>(gun->coolTime));
  // Its one shot came in the tick in which the barrel was cool again.
  EXPECT_NEAR(enemy->damageEarnTotal, damage + 2.3f * 8, 1e-3f);
  EXPECT_TRUE(WeaponsManager::minigunSound);
}

TEST_F(TargetChoiceTest, TheLauncherWaitsForItsRocketToLoadEvenWhenItsReloadIsShorter) {
  auto* launcher = Finished<Pvo>(W::PVO, {4, 1});
  Enemy* flier = Near(*launcher, "fighter", 3);
  flier->life = flier->totalLife = 100000;
  int launches = 0;
  // The ticks of the two launches; their difference must be at least 100, the time the rocket
  // takes to load.
  int firstLaunch = -1, secondLaunch = -1;
  for (int tick = 0; tick < 400; ++tick) {
    WeaponsManager::Iteration();
    // The launcher passes over a flier that is already chased, so the mark is cleared every tick
    // to keep this one available for a second launch.
    flier->isRocketTarget = false;
    // Only a launch sets the reload counter back to 0 after the tick's step.
    if (launcher->timeCounter == 0) {
      (launches++ == 0 ? firstLaunch : secondLaunch) = tick;
      if (launches == 2) break;
    }
  }
  ASSERT_EQ(launches, 2);
  EXPECT_GE(secondLaunch - firstLaunch, 100);
}

}  // namespace
