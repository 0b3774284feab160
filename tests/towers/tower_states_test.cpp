/*
 * Plays short fights on a small map of plates and checks how a tower's state changes with
 * building, sale, freezing, fire, heroes and neighbours. A test starts the fight, places its
 * towers and then either runs frames or calls the tower's own counting method, so that it can look
 * just before and just after a change. Three frames make one battle tick and sixty make a second.
 * Where an awaited event must happen, RunUntil's result is checked to be below its limit. Balance
 * values, perks and achievements are static, so a test sets them before the code that reads them
 * runs.
 */
#include "battlefield/effects/booms.h"
#include "collections/achiv.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/pool.h"
#include "towers/kinds/azs.h"
#include "towers/projectiles/tyre.h"
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;

// Plates side by side for pairs, radars and pumps.
const std::vector<std::string> kPlateRow = {
    ".........B",
    " PPPP PP  ",
    "          ",
};

class TowerStatesTest : public TowerFixture {};

// The house needs 50 units and each tick adds the fight's speed, so at speed 2 it stands at 48
// after tick 24 and is finished by tick 25. A sale adds one step a tick whatever the speed: its 65
// steps take 65 ticks, where counting by speed would end it after 33.
TEST_F(TowerStatesTest, BuildingCountsBySpeedWhileASaleCountsSteps) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  fight->SpeedX2();
  ASSERT_TRUE(PlayerBuild(W::GHouse, {1, 1}));
  Weapon* house = Map::aWeaponPlace(1, 1);
  // 50 build units at speed 2: 25 battle ticks.
  RunFrames(3 * 24);
  EXPECT_TRUE(house->isBuilding);
  RunFrames(3);
  EXPECT_FALSE(house->isBuilding);
  house->StartRemoving();
  EXPECT_FLOAT_EQ(house->buildTotalTime, 65);
  RunFrames(3 * 64);
  EXPECT_TRUE(house->isRemoving) << "the sale ignores the speed";
  RunFrames(3);
  EXPECT_FALSE(house->isRemoving);
}

TEST_F(TowerStatesTest, ALongerFreezeRestartsTheCountAndAShorterOneNeverShortensIt) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  auto* house = Finished<GHouse>(W::GHouse, {1, 1});
  // SetFreeze(true, n) blocks the tower for n steps and each SetFreeze(false) counts one of them.
  // Ten steps into a freeze of 100, a new one of 15 keeps the total at 100 but puts the timer back
  // to 0, so the tower waits the full 100 again and not the 90 that were left.
  house->SetFreeze(true, 100);
  for (int i = 0; i < 10; ++i) house->SetFreeze(false);
  house->SetFreeze(true, 15);
  EXPECT_FLOAT_EQ(house->freezeTotalTime, 100);
  EXPECT_FLOAT_EQ(house->freezeTimer, 0);
  // The block goes with the step after the total: 100 calls leave it on, the 101st lifts it. That
  // call also clears the total, so a later short freeze is not held to the old length.
  for (int i = 0; i < 100; ++i) house->SetFreeze(false);
  EXPECT_TRUE(house->isBlocked);
  house->SetFreeze(false);
  EXPECT_FALSE(house->isBlocked);
  EXPECT_FLOAT_EQ(house->freezeTotalTime, 0);
  // The storm cloud's freeze ends at the next countdown after its reset.
  house->SetFreeze(true, 100000);
  house->ResetFreeze();
  house->SetFreeze(false);
  EXPECT_FALSE(house->isBlocked);
}

TEST_F(TowerStatesTest, RageDoublesDamageForItsTimeButNeverOnABaseTower) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  auto* house = Finished<GHouse>(W::GHouse, {1, 1});
  // With toRageTimer already at its total of 3, the very next CheckRage starts the rage and no
  // waiting has to be played through.
  house->toRageTotalTimer = 3;
  house->rageTotalTime = 4;
  house->toRageTimer = 3;
  const float damage = house->damage;
  house->CheckRage();
  EXPECT_TRUE(house->isRage);
  EXPECT_FLOAT_EQ(house->damage, 2 * damage);
  // The call that starts the rage counts as its first step. With a total of 4, three more calls
  // end it, put the damage back and begin the wait again from 0.
  EXPECT_EQ(house->rageTimer, 1);
  for (int i = 0; i < 3; ++i) house->CheckRage();
  EXPECT_FALSE(house->isRage);
  EXPECT_FLOAT_EQ(house->damage, damage);
  EXPECT_EQ(house->toRageTimer, 0);
  // The flag is set on a tower that has just shown it can rage, with the timer full again, so
  // isBase alone accounts for the different outcome.
  house->isBase = true;
  house->toRageTimer = 3;
  house->CheckRage();
  EXPECT_FALSE(house->isRage);
}

TEST_F(TowerStatesTest, AFreezePutsOutAFlameTowersFlameAndItsSniperLine) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  auto* flame = Finished<Azs>(W::AZS, {1, 1});
  flame->startShoot();
  ASSERT_TRUE(flame->isShoot);
  engine::LineRenderer* line = flame->sniperLine.TryGet();
  ASSERT_NE(line, nullptr);
  // The line is switched on by hand: the check after the freeze would prove nothing if it were
  // hidden already.
  line->object().SetActive(true);
  flame->SetFreeze(true, 100);
  EXPECT_FALSE(flame->isShoot) << "the flame dies down";
  EXPECT_FALSE(line->object().activeSelf());
  // isShoot drops at once, but the fire takes about a second to go out; 70 frames cover that
  // second with ten to spare.
  RunFrames(70);
  EXPECT_FALSE(flame->azsFire->isPlaying()) << "and is out a second later";
}

// A pause holds a burning jet where it stands; resuming puts it out, and the tower lights it again
// at its next target instead of going on from a flame-out wait that ran through the pause.
TEST_F(TowerStatesTest, APauseHoldsAFlameTowersJetAndResumingPutsItOut) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  auto* flame = Finished<Azs>(W::AZS, {1, 1});
  flame->startShoot();
  ASSERT_TRUE(flame->azsFire->isPlaying());
  fight->SetPause(true);
  EXPECT_FALSE(flame->isShoot);
  EXPECT_TRUE(flame->azsFire->isPaused());
  fight->SetPause(false);
  EXPECT_FALSE(flame->azsFire->isPlaying());
  EXPECT_FALSE(flame->isShoot);
  flame->startShoot();
  EXPECT_TRUE(flame->azsFire->isPlaying()) << "the next shot lights it again";
  // The fight is already running, so there is no pause to leave. If every SetPause(false) put the
  // jet out, the one just lit would die here.
  fight->SetPause(false);
  EXPECT_TRUE(flame->azsFire->isPlaying()) << "a resume that changes nothing leaves it burning";
}

TEST_F(TowerStatesTest, PlantingAndRemovingAHeroRestoresRangeAndDamage) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  Heroes::heroes[0].level = 1;
  Heroes::heroes[0].perks[0].isBuy = true;
  Heroes::heroes[0].perks[2].isBuy = true;
  Heroes::heroes[0].perks[7].isBuy = true;
  auto* house = Finished<GHouse>(W::GHouse, {1, 1});
  // These values are the measure for both halves of the test: planting multiplies them and taking
  // the hero off must give them back. A factor left behind would pile up at the next planting, a
  // range of 1.5 times becoming 2.25 times.
  const float range = house->range, damage = house->damage;
  house->SetHero(true);
  EXPECT_FLOAT_EQ(house->heroDamageKoef, 1.09f);
  EXPECT_FLOAT_EQ(house->range, range * 1.5f);
  EXPECT_FLOAT_EQ(house->damage, damage * 1.09f);
  EXPECT_FLOAT_EQ(house->kHeroGrenadeFireRate, 0.5f);
  house->SetHero(false);
  EXPECT_FLOAT_EQ(house->range, range);
  EXPECT_FLOAT_EQ(house->damage, damage);
  EXPECT_FLOAT_EQ(house->kHeroGrenadeFireRate, 1);
}

// The tank hero's blast: perk 0 widens it by a fifth, perk 5 by two fifths in its place; the
// range perks follow the same rule, and taking the hero off gives every value back.
TEST_F(TowerStatesTest, AHeroTanksLaterPerkReplacesTheEarlierBlastAndRangeFactor) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0}, 10000);
  Hero& hero = Heroes::heroes[3];
  hero.level = 1;
  auto* tank = Finished<Tank>(W::Tank, {3, 1});
  const float blast = tank->shootRange, range = tank->range;
  // Each case lists the perks bought and the factors expected for blast and range. Perks 0 and 5
  // together give 1.4, not 1.2 * 1.4 = 1.68.
  const struct {
    std::vector<int> perks;
    float blast, range;
  } cases[] = {{{}, 1, 1}, {{0}, 1.2f, 1}, {{0, 5}, 1.4f, 1}, {{5}, 1.4f, 1}, {{1, 3, 5}, 1.4f, 1.25f}};
  for (const auto& c : cases) {
    // The perks belong to the static hero table and outlast a round, so they are cleared first;
    // otherwise the case of perk 5 alone would still own perk 0 from the case before. They are
    // bought before SetHero(true), which applies them.
    for (auto& perk : hero.perks) perk.isBuy = false;
    for (int perk : c.perks) hero.perks[static_cast<size_t>(perk)].isBuy = true;
    tank->SetHero(true);
    EXPECT_FLOAT_EQ(tank->shootRange, blast * c.blast) << c.perks.size();
    EXPECT_FLOAT_EQ(tank->range, range * c.range) << c.perks.size();
    tank->SetHero(false);
    // The same tank serves all the cases, so a value not restored here would spoil the next one.
    EXPECT_FLOAT_EQ(tank->shootRange, blast);
    EXPECT_FLOAT_EQ(tank->range, range);
  }
}

TEST_F(TowerStatesTest, AnInstantLevelUpStopsAtTheTopLevel) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  // Build takes its cell from currIMapClick, so the click is set before each call.
  map->currIMapClick = {1, 1};
  // Nine levels are more than the tower has: the build must still succeed and stop at MAX_LEVEL.
  ASSERT_TRUE(BuildingManager::Build(1, "", nullptr, 9, false, true));
  Weapon* house = Map::aWeaponPlace(1, 1);
  EXPECT_EQ(house->level, Weapon::MAX_LEVEL);
  // The first level's 1.7 is multiplied by one factor for each step up: 3.315 after two steps,
  // about 17.4 after all four.
  EXPECT_FLOAT_EQ(house->damage, 1.7f * 1.3f * 1.5f * 2.1f * 2.5f);
  EXPECT_EQ(house->cost, 100) << "the sale value stays";
  // Three levels take the factors of the first two steps.
  map->currIMapClick = {2, 1};
  ASSERT_TRUE(BuildingManager::Build(1, "", nullptr, 3, false, true));
  EXPECT_EQ(Map::aWeaponPlace(2, 1)->level, 3);
  EXPECT_FLOAT_EQ(Map::aWeaponPlace(2, 1)->damage, 1.7f * 1.3f * 1.5f);
}

TEST_F(TowerStatesTest, RadarsWidenTheirNeighboursOnceAndTheBonusGoesWithTheLastOne) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0}, 100000);
  // The tank stands between the two radar cells, so both radars are its neighbours. Its range must
  // grow by 1.2 once, not by 1.2 * 1.2 = 1.44.
  auto* tank = Finished<Tank>(W::Tank, {2, 1});
  const float range = tank->range;
  Weapon* first = Finished<Radar>(W::Radar, {1, 1});
  EXPECT_FLOAT_EQ(tank->range, range * 1.2f);
  Weapon* second = Finished<Radar>(W::Radar, {3, 1});
  EXPECT_FLOAT_EQ(tank->range, range * 1.2f);
  EXPECT_FLOAT_EQ(tank->fromRadarDamageKoef, 1);
  // After the first sale the other radar still covers the tank and the range holds; only the
  // second sale takes the bonus away. Dividing by 1.2 at each sale would already fail in the first
  // round.
  for (Weapon* radar : {first, second}) {
    radar->StartRemoving();
    RunUntil([&] { return !radar->isRemoving; }, 60 * 10);
    EXPECT_FALSE(radar->object().activeSelf());
    EXPECT_FLOAT_EQ(tank->range, radar == first ? range * 1.2f : range);
  }
}

TEST_F(TowerStatesTest, TwoPumpsSideBySideMergeAndThePumpPaysEveryHundredAndTwentyFirstPass) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0}, 10000);
  GLU::other_Oil_unity = true;
  Achiv::SetAchivs();
  // The collected totals are static, so they are emptied for the exact 14 and 1 expected below.
  Achiv::collectedAchivs = {};
  // No pump stands next to (6, 1), so this one stays single although merging is switched on.
  auto* lone = Finished<Oilpump>(W::Oilpump, {6, 1});
  EXPECT_EQ(lone->cost, 250);
  const int money = Fight::money;
  // 121 passes of the building manager: every second battle tick.
  RunFrames(3 * 2 * 120);
  // A pass comes every 6 frames. After 120 passes, or 720 frames, nothing has been paid; the next
  // 6 frames bring pass 121 and its 14, which the achievement counts too.
  EXPECT_EQ(Fight::money, money);
  RunFrames(3 * 2);
  EXPECT_EQ(Fight::money, money + 14);
  EXPECT_EQ(Achiv::Collected(AA::Magnate), 14);

  ASSERT_TRUE(PlayerBuild(W::Oilpump, {1, 1}));
  ASSERT_TRUE(PlayerBuild(W::Oilpump, {2, 1}));
  // The merged pair counts as one pump, so with the lone one the list holds two.
  RunUntil([&] { return fight->aOilpump->size() == 2; }, 60 * 30);
  ASSERT_EQ(fight->aOilpump->size(), 2u);
  auto* big = dynamic_cast<Oilpump*>(Map::aWeaponPlace(1, 1));
  ASSERT_NE(big, nullptr);
  EXPECT_TRUE(big->isBig);
  // Both cells lead to the same object, so looking up either one finds the big pump.
  EXPECT_EQ(Map::aWeaponPlace(2, 1), big);
  EXPECT_EQ(Map::aMap(1, 1), MapObjType::BigOil);
  EXPECT_EQ(Map::aMap(2, 1), MapObjType::BigOil);
  // The pair yields 36, more than twice the 14 of a single pump, while its cost stays that of one.
  EXPECT_EQ(big->resPlus, 36);
  EXPECT_EQ(big->cost, 250);
  EXPECT_EQ(Achiv::Collected(AA::CombineOils), 1);
  // Its sale frees both cells.
  RunUntil([&] { return !big->isBuilding; }, 60 * 30);
  big->StartRemoving();
  RunUntil([&] { return !big->isRemoving; }, 60 * 60);
  EXPECT_EQ(Map::aMap(1, 1), MapObjType::Plate);
  EXPECT_EQ(Map::aMap(2, 1), MapObjType::Plate);
  EXPECT_TRUE(Map::roadGraph(2, 1));
}

TEST_F(TowerStatesTest, TanksSideBySideGetThePairFactor) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0}, 10000);
  GLU::tank_Unity_2_plus_damage = 1.3f;
  auto* left = Finished<Tank>(W::Tank, {3, 1});
  // A tank alone has a factor of 1. When its neighbour arrives, the tank already standing must be
  // updated as well as the new one.
  EXPECT_FLOAT_EQ(left->Tank2DamageKoef, 1);
  auto* right = Finished<Tank>(W::Tank, {4, 1});
  EXPECT_FLOAT_EQ(left->Tank2DamageKoef, 1.3f);
  EXPECT_FLOAT_EQ(right->Tank2DamageKoef, 1.3f);
  // The pair shows a single link, drawn by the left tank towards its right; the right tank has no
  // partner on that side.
  EXPECT_TRUE(left->damageLinkRight->activeSelf());
  EXPECT_FALSE(right->damageLinkRight->activeSelf());
  right->StartRemoving();
  RunUntil([&] { return !right->isRemoving; }, 60 * 20);
  EXPECT_FLOAT_EQ(left->Tank2DamageKoef, 1);
}

TEST_F(TowerStatesTest, AShellLeavesACraterAndBurstsOverWhatWouldHideIt) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0}, 10000);
  auto* tank = Finished<Tank>(W::Tank, {3, 1});
  // Puts a pooled shell at the given spot and hands it straight to the tank, so the burst is
  // tested without aiming or flight.
  const auto burstAt = [&](glm::vec3 at) {
    engine::Object* made = engine::Pool::Spawn("towers/tank_bullet", at, &map->object());
    auto* shell = made->GetComponent<TankBullet>();
    shell->explosionCounter = 1;
    tank->TankShootComplete(*shell);
  };
  const size_t craters = engine::World::FindComponents<Voronka>(false).size();
  // currBoomIndex moves when the tank uses a burst of its own and ExtendedBoomsIndex when the
  // fight's is used, so together they tell which of the two was drawn.
  const int ownBurst = tank->currBoomIndex;
  // The road at (7, 0) is open: the tank's own burst, and a crater.
  burstAt(CellPoint({7, 0}));
  EXPECT_NE(tank->currBoomIndex, ownBurst);
  EXPECT_EQ(fight->ExtendedBoomsIndex, 0u);
  EXPECT_EQ(engine::World::FindComponents<Voronka>(false).size(), craters + 1);
  // Just behind the tank, where its picture covers the ground, the fight's burst is drawn instead.
  const int next = tank->currBoomIndex;
  burstAt(CellPoint({3, 1}) + glm::vec3(0, 0.14f, 0));
  EXPECT_EQ(tank->currBoomIndex, next);
  EXPECT_EQ(fight->ExtendedBoomsIndex, 1u);
}

}  // namespace

namespace {

TEST_F(TowerStatesTest, ABurnOfTwelveHitsTenTimesAtSpeedOneAndFiveAtSpeedTwo) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  for (const int speed : {1, 2}) {
    // kTime is static, so the current speed is looked at first and SpeedX2 is called only when it
    // differs from the one wanted.
    if (Fight::kTime != speed) fight->SpeedX2();
    Enemy* enemy = EnemyAt("jeep", CellPoint({5, 2}));
    // A life of 1000 outlasts the burn, so death cannot cut the count of hits short.
    enemy->life = enemy->totalLife = 1000;
    enemy->fireEnemy("", 1, 1, 12);
    enemy->fireEnemy("", 50, 1, 100);  // a burning unit keeps its first burn
    RunUntil([&] { return !enemy->isFire; }, 60 * 10);
    EXPECT_FALSE(enemy->isFire);
    // Each hit takes 1, so the total is also the number of hits. A single hit of the refused burn
    // of 50 would show at once.
    EXPECT_FLOAT_EQ(enemy->damageEarnTotal, speed == 1 ? 10 : 5) << "speed " << speed;
  }
  Enemy* viper = EnemyAt("viper", CellPoint({5, 2}));
  viper->fireEnemy("", 1, 1, 12);
  EXPECT_FALSE(viper->isFire);
}

TEST_F(TowerStatesTest, ABaseSiegeHouseIsInvisibleReachesOneAndAHalfAndIsNotThePlayers) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0}, 1000);
  GLU::ghouse_Radius = 3;
  map->currIMapClick = {5, 2};
  ASSERT_TRUE(BuildingManager::Build(1, "ghouse", baza, 0, false, false));
  auto* house = dynamic_cast<GHouse*>(Map::aWeaponPlace(5, 2));
  ASSERT_NE(house, nullptr);
  EXPECT_TRUE(house->isBase);
  // The base's house is ready at once, on a cell without a plate, and the money stays at the 1000
  // the fight began with.
  EXPECT_FALSE(house->isBuilding);
  EXPECT_FLOAT_EQ(house->range, 1.5f);
  EXPECT_EQ(Fight::money, 1000);
  for (auto* renderer : house->object().GetComponentsInChildren<engine::SpriteRenderer>(true))
    EXPECT_FALSE(renderer->enabled());
}

}  // namespace

namespace {

TEST_F(TowerStatesTest, AHeroMinigunThrowsABurningTyreThatLightsTheGroundEnemiesOnIt) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  Heroes::heroes[1].level = 1;
  Heroes::heroes[1].perks[3].isBuy = true;
  auto* gun = Finished<Minigun>(W::Minigun, {4, 1});
  gun->SetHero(true);
  Enemy* target = EnemyAt("gruzovik", gun->position() + glm::vec3(0.6f, 0.2f, 0));
  // The target has to outlive the gun's fire until the tyre has landed and lit it.
  target->life = target->totalLife = 100000;
  ASSERT_LT(RunUntil([&] { return !fight->aTyre->empty(); }, 60 * 12), 60 * 12);
  const Tyre* tyre = (*fight->aTyre)[0].TryGet();
  EXPECT_LT(glm::distance(glm::vec2(tyre->object().transform().position()),
                          glm::vec2(target->object().transform().position())),
            0.05f);
  EXPECT_FLOAT_EQ(tyre->damage, gun->damage / 10);
  EXPECT_TRUE(tyre->fire->activeSelf());
  ASSERT_LT(RunUntil([&] { return target->isFire; }, 60), 60);
  // It lies for 6 s, then goes back to the pool; the next tyre comes every 5 s.
  RunFrames(60 * 6 + 5);
  const auto& lying = *fight->aTyre;
  // The next tyre, thrown 5 s after this one, may be lying by now, so the list is searched for
  // this tyre and not expected to be empty.
  EXPECT_TRUE(std::none_of(lying.begin(), lying.end(), [&](const auto& handle) { return handle == tyre; }));
  EXPECT_FALSE(engine::Pool::IsSpawned(&tyre->object()));
}

}  // namespace

TEST_F(TowerStatesTest, AHeroLaunchersGunHitsAFiftiethOfItsDamageEverySixUnitsAndBlinksItsFlash) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  GLU::pvo_Rocket_plus = 0;  // an empty magazine: only the gun hurts
  auto* launcher = Finished<Pvo>(W::PVO, {2, 1});
  launcher->heroAAgunKoef = 1.5f;
  ASSERT_TRUE(launcher->gunPvo);
  constexpr float kPool = 100000;
  Enemy* flier = EnemyAt("fighter", launcher->position() + glm::vec3(1.5f, 0.4f, 0));
  flier->life = flier->totalLife = kPool;
  fight->SetPause(false);
  ASSERT_LT(RunUntil([&] { return flier->life < kPool; }, 60 * 10), 60 * 10);
  // With a damage of 100, one burst would take 1.5 * 100 / 50 = 3.
  const float burst = 1.5f * launcher->damage / 50;
  // Near 100000 a float moves in steps of about 0.008, so the difference is compared with a
  // tolerance of 0.01.
  EXPECT_NEAR(kPool - flier->life, burst, 1e-2f);
  int shownFrames = 0;
  // These 18 frames are the six ticks up to the next burst. They run one at a time because the
  // flash shows for only some of them, and a single look at the end could miss it.
  for (int frame = 0; frame < 3 * 6; ++frame) {
    RunFrames(1);
    shownFrames += launcher->gunPvo->activeSelf();
  }
  EXPECT_GT(shownFrames, 0) << "the flash blinks";
  EXPECT_NEAR(kPool - flier->life, 2 * burst, 1e-2f) << "the next burst six battle ticks later";
  RunFrames(3 * 5);
  EXPECT_FALSE(launcher->gunPvo->activeSelf()) << "each blink ends hidden";
}

TEST_F(TowerStatesTest, AHeroMinigunsCageFollowsItsLevelAndGoesWithTheHero) {
  StartTowerFight(kPlateRow, {0, 0}, {9, 0});
  auto* gun = Finished<Minigun>(W::Minigun, {2, 1});
  ASSERT_TRUE(gun->heroWireMesh);
  // Reads the sprite anew at each call, so the same check serves before and after the upgrade.
  const auto cage = [gun] { return gun->heroWireMesh->GetComponent<engine::SpriteRenderer>()->sprite; };
  EXPECT_FALSE(gun->heroWireMesh->activeSelf());
  gun->SetHero(true);
  EXPECT_TRUE(gun->heroWireMesh->activeSelf());
  EXPECT_EQ(cage(), gun->meshSprites[0]);
  // LevelUp works on the selected object, so the gun is selected first.
  map->currSelectedObj = gun;
  BuildingManager::LevelUp();
  RunUntil([gun] { return !gun->isBuilding; }, 60 * 60);
  ASSERT_EQ(gun->level, 2);
  EXPECT_EQ(cage(), gun->meshSprites[1]) << "the cage of the new level once the upgrade is done";
  gun->SetHero(false);
  EXPECT_FALSE(gun->heroWireMesh->activeSelf());
}
