/*
 * Drives the flame tower and the hologram through staged fights on one small block of plates
 * beside a road. A test sets the shared GLU values it depends on, has the fixture finish its
 * towers, and then runs frames or calls a tower's own method to reach one exact moment. The flame
 * tests cover burning, pairs, neighbour factors and the turret's frames. The hologram tests rest
 * on one split: its damage field is the time scale laid on enemies, while teslaDamage is what its
 * lightning takes from their life.
 */
#include "collections/achiv.h"
#include "platform/tween/tween.h"
#include "towers/kinds/azs.h"
#include "towers/kinds/hologram.h"
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;
using Mode = Hologram::HoloMode;

// A road along row 0 with a block of plates under it.
const std::vector<std::string> kPlateBlock = {
    ".........B",
    " PPPP PP  ",
    " PPPP     ",
};

// Both groups of tests in this file stand on this fixture, the hologram's through inheritance.
class FlameTowerTest : public TowerFixture {
 protected:
  // An enemy standing in the tower's range, with a deep pool of life.
  Enemy* Standing(const std::string& kind, const Weapon& tower, glm::vec3 offset = {0.5f, 0.1f, 0}) {
    // Life and totalLife are raised together, so the enemy counts as unhurt and survives long
    // enough for its fields to be read after the hit.
    Enemy* enemy = EnemyAt(kind, tower.position() + offset);
    enemy->life = enemy->totalLife = 100000;
    return enemy;
  }
};

TEST_F(FlameTowerTest, AShotLightsTheTargetWithThePairAndNeighbourFactorsAndNeverAViper) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  // Set before the two towers are finished, because the pair factor is read straight after with no
  // frame in between.
  GLU::azs_Unity_2_plus_damage = 2;
  auto* flame = Finished<Azs>(W::AZS, {2, 1});
  Finished<Azs>(W::AZS, {3, 1});
  ASSERT_NE(flame, nullptr);
  EXPECT_FLOAT_EQ(flame->AZS2FireDamageKoef, 2);
  // No radar stands on this map, so its factor is written in by hand to show that it multiplies
  // with the pair's.
  flame->fromRadarDamageKoef = 1.5f;
  // The viper is made before the jeep, which leaves the jeep last in the list and therefore first
  // to be aimed at.
  Enemy* viper = Standing("viper", *flame, {0.4f, 0.05f, 0});
  Enemy* jeep = Standing("jeep", *flame);
  // The flame tower aims at the last unburnt ground enemy: the jeep first, then the viper.
  ASSERT_LT(RunUntil([&] { return jeep->isFire; }, 60 * 10), 60 * 10);
  // The burn is 3 for a lone tower, times 2 for the pair, times 1.5 for the radar factor, which
  // makes 9.
  EXPECT_FLOAT_EQ(jeep->fireDamage, 3 * 2 * 1.5f);
  EXPECT_FLOAT_EQ(jeep->fireEarn, 0.4f);
  EXPECT_FLOAT_EQ(jeep->fireDuration, GLU::azs_Burn_time);
  EXPECT_TRUE(flame->isShoot);
  // With the jeep alight the viper is the unburnt enemy left over, and 300 more frames give the
  // tower time to turn to it.
  RunFrames(60 * 5);
  EXPECT_FALSE(viper->isFire) << "a viper is aimed at but never lit";
}

TEST_F(FlameTowerTest, ManyEnemiesLightsTheTargetAndTheFirstOthersInListOrder) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  // The limit of 3 includes the target itself, so two places remain for others.
  GLU::azs_Many_enemies = 3;
  auto* flame = Finished<Azs>(W::AZS, {2, 1});
  std::vector<Enemy*> four;
  for (int i = 0; i < 4; ++i) four.push_back(Standing("jeep", *flame, {0.3f + 0.1f * i, 0.05f, 0}));
  // The first of the list burns already and still counts among the lit.
  four[0]->fireEnemy("", 1, 1, 1000);
  // The wait ends on the frame the target, last in the list, is seen burning, before a later shot
  // can reach the rest. The three places then belong to four[3], four[0] and four[1], and four[2]
  // stays unlit.
  ASSERT_LT(RunUntil([&] { return four[3]->isFire; }, 60 * 10), 60 * 10);
  EXPECT_TRUE(four[1]->isFire);
  EXPECT_FALSE(four[2]->isFire);
}

TEST_F(FlameTowerTest, PairsShowLinksOnTheFartherTowerAndPayRoundedToEven) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  GLU::azs_Unity_2_plus_damage = 1.5f;
  GLU::azs_Unity_2_plus_money = 2.5f;
  GLU::azs_Plus_money = 5;
  // The two stand in one column, rows 1 and 2, and the links are expected on the tower in row 2
  // alone so that a pair is not drawn twice.
  auto* near = Finished<Azs>(W::AZS, {2, 1});
  auto* far = Finished<Azs>(W::AZS, {2, 2});
  const auto shown = [](const engine::Ref<engine::Object>& link) { return link->activeSelf(); };
  EXPECT_TRUE(shown(far->rightDamageLink) && shown(far->rightMoneyLink));
  EXPECT_FALSE(shown(far->leftDamageLink) || shown(near->rightDamageLink) || shown(near->leftDamageLink));
  EXPECT_FLOAT_EQ(near->AZS2MoneyPlus, 2.5f);
  const int before = Fight::money;
  near->StartMoneyPlus();
  EXPECT_EQ(Fight::money - before, 8) << "7.5 goes to the even 8";
  // The first sum cannot tell rounding to even from rounding up, since 7.5 gives 8 both ways. 5 +
  // 1.5 = 6.5 can: rounding up would pay 7.
  near->AZS2MoneyPlus = 1.5f;
  near->StartMoneyPlus();
  EXPECT_EQ(Fight::money - before, 8 + 6) << "6.5 goes to the even 6";
  // Selling one partner unpairs the other.
  far->StartRemoving();
  // Called directly so that the sale ends at once. The partner must fall back to neutral values, 1
  // for a factor and 0 for an added sum.
  far->RemovingComplete();
  EXPECT_FLOAT_EQ(near->AZS2FireDamageKoef, 1);
  EXPECT_FLOAT_EQ(near->AZS2MoneyPlus, 0);
}

TEST_F(FlameTowerTest, NeighboursGainTheFlameBonusExceptBaseTowersAndNonTeslaHolograms) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  GLU::azs_To_neghbors_damage = 1.3f;
  Finished<Azs>(W::AZS, {2, 1});
  // The gun and the hologram each touch the flame tower's cell, while the second gun is two
  // columns away and serves as the control.
  auto* gun = Finished<Minigun>(W::Minigun, {3, 1});
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 2});
  auto* far = Finished<Minigun>(W::Minigun, {4, 2});
  EXPECT_FLOAT_EQ(gun->fromAZSDamageKoef, 1.3f);
  EXPECT_FLOAT_EQ(hologram->fromAZSDamageKoef, 1);
  EXPECT_FLOAT_EQ(far->fromAZSDamageKoef, 1);
  hologram->SetMode(Mode::Tesla);
  // What a hologram may receive depends on its mode, so the factors are worked out again after the
  // change.
  BuildingManager::RecomputeNeighbourBonuses();
  EXPECT_FLOAT_EQ(hologram->fromAZSDamageKoef, 1.3f);
}

TEST_F(FlameTowerTest, TheTurretTakesTheLongWayAroundAndWrapsAtSpeedTwo) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  auto* flame = Finished<Azs>(W::AZS, {2, 1});
  // Frames form a ring from 1 to 24. From 2 to 20, going down through 1 and 24 takes 6 steps and
  // going up takes 18; the three calls step down to 1, 24 and 23.
  flame->_currFrame = 2;
  std::vector<int> frames;
  for (int i = 0; i < 3; ++i) {
    flame->setTowerFrame(20);
    frames.push_back(flame->_currFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 24, 23}));
  EXPECT_FLOAT_EQ(flame->bCoords[2], Azs::frameToBulletXY(23)[2]);
  // kTime is the number of frames moved per call. 24 + 2 = 26 passes the end of the ring and lands
  // on 1, not on 2.
  Fight::kTime = 2;
  flame->_currFrame = 24;
  flame->setTowerFrame(4);
  EXPECT_EQ(flame->_currFrame, 1) << "two frames up from 24 give 1";
  // kTime is static and would carry the double speed into later tests.
  Fight::kTime = 1;
}

class HologramTest : public FlameTowerTest {};

TEST_F(HologramTest, TheFieldSlowsToItsFactorButNeverSpeedsUpAStrongerSlow) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
  Enemy* first = EnemyOnRoad("jeep", {1, 0});
  Enemy* second = EnemyOnRoad("jeep", {3, 0});
  // Already slower than the field's 0.8. Writing the field's factor over it would speed this jeep
  // up.
  second->tween.SetTimeScale(0.5f);
  RunFrames(3);
  EXPECT_FLOAT_EQ(first->tween.timeScale(), hologram->damage);
  EXPECT_FLOAT_EQ(hologram->damage, 0.8f);
  EXPECT_TRUE(first->isFreeze);
  EXPECT_FLOAT_EQ(second->tween.timeScale(), 0.5f);
  EXPECT_TRUE(hologram->isHoloPlaying());
}

TEST_F(HologramTest, TeslaDischargesAtTheTickAfterItsPeriodAtEveryEnemyInRange) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
  hologram->SetMode(Mode::Tesla);
  std::vector<Enemy*> struck;
  // More enemies than bolts: all of them are struck.
  for (int i = 0; i < 7; ++i) struck.push_back(Standing("jeep", *hologram, {0.1f * i, 0, 0}));
  const float pool = struck[0]->life;
  // Ticks are called by hand so they can be counted: 40 leave life untouched and the 41st
  // discharges.
  for (int tick = 1; tick <= 40; ++tick) WeaponsManager::Iteration();
  EXPECT_FLOAT_EQ(struck[0]->life, pool);
  WeaponsManager::Iteration();
  for (size_t i = 0; i < struck.size(); ++i) EXPECT_FLOAT_EQ(struck[i]->life, pool - 10) << i;
  // All the bolts are in use, yet the seven enemies each lost 10, so damage does not depend on
  // having a bolt to draw.
  EXPECT_EQ(hologram->currLightingIndex, static_cast<int>(hologram->lightings.size()));
}

TEST_F(HologramTest, NeighboursGetDamageFromAnyHologramAndMoneyOnlyFromDollar) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  GLU::holo_Neighbors_damage = 1.2f;
  GLU::holo_Neighbors_earn_plus = 1.5f;
  GLU::holo_Unity_2_plus_money = 0.5f;
  auto* scull = Finished<Hologram>(W::Hologram, {1, 1});
  auto* gun = Finished<Minigun>(W::Minigun, {2, 1});
  EXPECT_FLOAT_EQ(gun->fromHoloDamageKoef, 1.2f);
  EXPECT_FLOAT_EQ(gun->fromHoloEarnKoef, 1);
  scull->SetMode(Mode::Dollar);
  auto* dollar = Finished<Hologram>(W::Hologram, {1, 2});
  dollar->SetMode(Mode::Dollar);
  BuildingManager::RecomputeNeighbourBonuses();
  // The modes were changed after the towers were finished, so the pair is checked again for its
  // money link and share. That share adds 0.5 to a payment of 5.
  dollar->CheckHoloAround(*fight->aWeap);
  EXPECT_FLOAT_EQ(gun->fromHoloEarnKoef, 1.5f);
  // The pair at (1, 1) and (1, 2): the lower y shows the link towards y + 1.
  EXPECT_TRUE(scull->leftMoneyLink->activeSelf());
  EXPECT_FALSE(dollar->leftMoneyLink->activeSelf());
  const int before = Fight::money;
  scull->StartMoneyPlus();
  EXPECT_EQ(Fight::money - before, 6) << "5.5 goes to the even 6";
}

TEST_F(HologramTest, TheLightningDamageTakesTheUpgradesAndTheSlowFactorKeepsItsTable) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
  const float slow = hologram->damage, lightning = hologram->teslaDamage;
  hologram->LevelUp();
  // The two values grow by different tables: the slow factor by updDamage, the lightning by
  // updRange.
  EXPECT_FLOAT_EQ(hologram->damage, slow * hologram->updDamage[0]);
  EXPECT_FLOAT_EQ(hologram->teslaDamage, lightning * hologram->updRange[0]);
}

TEST_F(HologramTest, OnlyATeslaHologramRagesAndThenWithItsLightningNotItsSlowFactor) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
  const float slow = hologram->damage, lightning = hologram->teslaDamage;
  // The waiting time is set as already served, so the mode alone decides whether the next check
  // starts a rage.
  hologram->toRageTotalTimer = 3;
  hologram->rageTotalTime = 4;
  hologram->toRageTimer = 3;
  hologram->CheckRage();
  EXPECT_FALSE(hologram->isRage) << "a field without lightning never rages";
  hologram->SetMode(Mode::Tesla);
  hologram->CheckRage();
  EXPECT_TRUE(hologram->isRage);
  EXPECT_TRUE(hologram->rageIco->activeSelf());
  EXPECT_FLOAT_EQ(hologram->teslaDamage, 2 * lightning);
  EXPECT_FLOAT_EQ(hologram->damage, slow);
  // The rage lasts 4 checks, and the one that started it counts as the first, so three more end
  // it.
  for (int i = 0; i < 3; ++i) hologram->CheckRage();
  EXPECT_FALSE(hologram->isRage);
  EXPECT_FLOAT_EQ(hologram->teslaDamage, lightning);
}

TEST_F(HologramTest, TheHeroTanksAuraRaisesAHologramsLightningAndLeavesItsSlowFactor) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0}, 10000);
  // The perk table is shared between fights, which is why the last line of the test takes the perk
  // back.
  Heroes::heroes[3].perks[6].isBuy = true;
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
  auto* tank = Finished<Tank>(W::Tank, {3, 1});
  const float slow = hologram->damage, lightning = hologram->teslaDamage, shell = tank->damage;
  tank->SetHero(true);
  EXPECT_FLOAT_EQ(hologram->damage, slow);
  EXPECT_FLOAT_EQ(hologram->teslaDamage, lightning * 1.1f);
  // The hero tank receives its own aura as well, on top of its hero factor.
  EXPECT_FLOAT_EQ(tank->damage, shell * tank->heroDamageKoef * 1.1f);
  // Losing the hero must bring back the exact earlier values, with no factor left behind.
  tank->SetHero(false);
  EXPECT_FLOAT_EQ(hologram->teslaDamage, lightning);
  EXPECT_FLOAT_EQ(hologram->damage, slow);
  Heroes::heroes[3].perks[6].isBuy = false;
}

TEST_F(HologramTest, AnAircraftInTheFieldSlowsWithItsLookAheadPointForTwentyFrames) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  GLU::holo_Is_ON_Other_air = true;
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
  Enemy* plane = Standing("fighter", *hologram);
  ASSERT_FALSE(plane->onRoad);
  // The body and the point it steers by, each on its own long flight.
  plane->tween = engine::Tweens::MoveX(plane->transform(), 100, 1000).SetTarget(*plane);
  engine::Object* pivot = engine::Object::Create("FlyPivot", &plane->object());
  plane->tweenFP = engine::Tweens::MoveX(pivot->transform(), 100, 1000).SetTarget(*plane);
  hologram->Iteration();
  EXPECT_FLOAT_EQ(plane->tween.timeScale(), hologram->damage);
  EXPECT_FLOAT_EQ(plane->tweenFP.timeScale(), hologram->damage);
  EXPECT_FLOAT_EQ(plane->timeScaleTimer, 0);
  EXPECT_FLOAT_EQ(plane->timeScaleTimerTotal, 20);
  GLU::holo_Is_ON_Other_air = false;
}

TEST_F(HologramTest, ABoltStrikesAFlyersVisibleCopyAndNotItsGroundShadow) {
  StartTowerFight(kPlateBlock, {0, 0}, {9, 0});
  GLU::holo_Is_ON_Other_air = true;
  auto* hologram = Finished<Hologram>(W::Hologram, {2, 1});
  hologram->SetMode(Mode::Tesla);
  Enemy* plane = Standing("fighter", *hologram);
  // The pool's set-up gives a flyer its visible copy, above its own picture as a ground shadow.
  WavePiece piece;
  piece.naim = "fighter";
  map->enemyPool->EnemyInit(*plane, piece);
  // Set again after EnemyInit, so the deep pool holds whatever life the set-up wrote.
  plane->life = plane->totalLife = 100000;
  ASSERT_TRUE(plane->shadow);
  // Counting from 0 through 40 makes 41 calls, the number that brings the first discharge.
  for (int tick = 0; tick <= 40; ++tick) hologram->Iteration();
  ASSERT_FALSE(hologram->lightings.empty());
  // The field called shadow holds the craft the player sees, and the enemy's own object is the
  // picture on the ground. No frame runs between the strike and this reading, so both positions
  // belong to the same moment.
  const glm::vec3 seen = plane->shadow->transform().position();
  EXPECT_NEAR(hologram->lightings[0]->endPosition.x, seen.x, 1e-4f);
  EXPECT_NEAR(hologram->lightings[0]->endPosition.y, seen.y, 1e-4f) << "the craft flies above its shadow";
  GLU::holo_Is_ON_Other_air = false;
}

}  // namespace
