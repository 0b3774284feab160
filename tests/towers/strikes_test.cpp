/*
 * Checks the strikes a player launches by hand (battery volleys, the merged heavy launcher, the
 * air strike, mines), the doomsday gun, and the loading of the tower templates. Charge lives in
 * static members such as Katana::currTime, shared by all batteries, so tests write it directly to
 * skip the wait and then fire through FreeBoosters or a map tap. Firing empties the charge and
 * returns the map to its main mode; the rockets then land over the following frames. Damage is
 * measured as life lost against a value saved before the shot.
 */
#include <filesystem>

#include "platform/scene/templates.h"
#include "towers/kinds/agerichon.h"
#include "towers/strikes/air_strike.h"
#include "towers/strikes/free_boosters.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;

// A road along row 0 to the base; plates under it, two of them side by side at (1, 1) and (2, 1).
const std::vector<std::string> kStrikeRoad = {
    "...............B",
    " PP  P  P       ",
    "                ",
};

// Starts each test on the strike road with 100000 money, two batteries allowed and merging
// switched off. A test that wants the heavy launcher turns other_Is_Topol on itself, before it
// builds the batteries.
class StrikesTest : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    StartTowerFight(kStrikeRoad, {0, 0}, {15, 0}, 100000);
    // The fight's start sets the balance constants: research is bought after it.
    GLU::other_Katana_Available_num = 2;
    // With merging on, two finished batteries side by side would turn into one launcher.
    GLU::other_Is_Topol = false;
  }

  Katana* Battery(MapCell cell) { return Finished<Katana>(W::Katana, cell); }

  // A ground enemy that no strike here can kill, at a road cell.
  Enemy* Sturdy(const std::string& kind, glm::vec3 at, bool armor = false, bool dome = false) {
    Enemy* enemy = EnemyAt(kind, at, armor, dome);
    // The totals are scaled first and the current values copied from them, so the enemy starts
    // full. A total of zero stays zero, so scaling gives no armour or dome to an enemy without
    // one.
    enemy->totalLife *= 1000;
    enemy->life = enemy->totalLife;
    enemy->totalArmor = enemy->armor = enemy->totalArmor * 1000;
    enemy->totalShieldDome = enemy->shieldDome = enemy->totalShieldDome * 1000;
    return enemy;
  }

  static glm::vec3 Target() { return CellPoint({10, 0}); }
};

TEST_F(StrikesTest, OnlyIdleBatteriesChargeAndFireAndTheMarkerIsTheFirstFiringOnes) {
  // The first battery of the list is still being built.
  ASSERT_TRUE(PlayerBuild(W::Katana, {5, 1}));
  auto* building = dynamic_cast<Katana*>(Map::aWeaponPlace(5, 1));
  ASSERT_NE(building, nullptr);
  ASSERT_TRUE(building->isBuilding);
  RunFrames(60);
  EXPECT_EQ(Katana::currTime, 0) << "a battery being built does not charge";

  Katana* ready = Battery({8, 1});
  // The unfinished battery is already in the list and counts towards the limit of two, which is
  // why the offer closes here.
  ASSERT_EQ(fight->aKatana->size(), 2u);
  EXPECT_FALSE(GlobalVars::aOpenWeapon[9]) << "no third battery is offered";
  RunFrames(60);
  EXPECT_GT(Katana::currTime, 0);
  Katana::currTime = Katana::totalTime;
  RunFrames(60);
  EXPECT_EQ(ready->headIndex, Katana::kHeadFrames - 1) << "a full charge opens the idle battery's head";
  EXPECT_EQ(building->headIndex, 0);
  EXPECT_FALSE(ready->close->enabled());

  // Both enemies stand on the same point, so a difference in damage can come only from their kind.
  Enemy* jeep = Sturdy("jeep", Target());
  Enemy* drone = Sturdy("drone", Target());
  const float jeepLife = jeep->life;
  const float droneLife = drone->life;
  FreeBoosters::KatanaShoot(Target());
  EXPECT_EQ(Katana::currTime, 0);
  EXPECT_EQ(building->katanaShootCount, 0);
  // katanaShootCount holds the rockets of the volley that have not landed yet: it starts at 2 and
  // reaches 0 with the last landing, which the wait below relies on.
  EXPECT_EQ(ready->katanaShootCount, 2);
  EXPECT_FALSE(building->selecter->activeSelf()) << "the marker belongs to the battery that fires";
  EXPECT_TRUE(ready->selecter->activeSelf());
  EXPECT_EQ(map->mode, "main");
  RunUntil([&] { return ready->katanaShootCount == 0; }, 60 * 8);
  ASSERT_EQ(ready->katanaShootCount, 0);
  EXPECT_FLOAT_EQ(jeepLife - jeep->life, 2 * GLU::other_Katana_rocket_damage) << "both rockets land on it";
  EXPECT_EQ(drone->life, droneLife) << "battery rockets never hit fliers";
  EXPECT_FALSE(ready->selecter->activeSelf());
  RunFrames(60);
  EXPECT_EQ(ready->headIndex, 0) << "the head closes once its last rocket is down";
}

TEST_F(StrikesTest, TwoIdleBatteriesFireTwoVolleysOnOneTapAndEachClosesOnItsOwnLanding) {
  Katana* first = Battery({5, 1});
  Katana* second = Battery({8, 1});
  // One full charge serves every idle battery: the single shot below sends off four rockets, two
  // from each, and leaves the charge at zero.
  Katana::currTime = Katana::totalTime;
  FreeBoosters::KatanaShoot(Target());
  EXPECT_EQ(first->katanaShootCount, 2);
  EXPECT_EQ(second->katanaShootCount, 2);
  EXPECT_EQ(Katana::currTime, 0);
  // The rockets leave 0.3 s apart: one of each battery is in the air before the second leaves.
  RunFrames(6);
  // Rockets are children of their battery and are told apart from its other parts by name; an
  // active one is in flight.
  auto flying = [](const Katana& battery) {
    int shown = 0;
    for (size_t i = 0; i < battery.object().childCount(); ++i) {
      const engine::Object* rocket = battery.object().child(i);
      shown += rocket->name() == "katana_rocket" && rocket->activeSelf();
    }
    return shown;
  };
  EXPECT_EQ(flying(*first), 1);
  // Now 24 frames, or 0.4 s, have passed since the shot, beyond the 0.3 s gap; after the first 6
  // frames, or 0.1 s, one rocket was up.
  RunFrames(18);
  EXPECT_EQ(flying(*first), 2);
  RunUntil([&] { return first->katanaShootCount + second->katanaShootCount == 0; }, 60 * 8);
  EXPECT_EQ(first->katanaShootCount + second->katanaShootCount, 0);
}

TEST_F(StrikesTest, ChargesFollowFightTimeAndSpeedStopAtFullAndStayEmptyUntilUnlocked) {
  // Level 0 mines and an air strike with no planes count as locked, so two seconds of fight must
  // leave both timers at exactly zero.
  Mines::globalLevel = 0;
  GLU::baza_Num_air_attack = 0;
  RunFrames(120);
  EXPECT_EQ(Mines::globalTimer, 0);
  EXPECT_EQ(AirStrike::currTime, 0);

  GLU::baza_Num_air_attack = 1;
  // Set far above what the test can gather, so that the cap does not distort the two speed
  // measurements.
  AirStrike::totalTime = 1000;
  RunFrames(120);
  const float atSpeedOne = AirStrike::currTime;
  // Two seconds of fight time, give or take the tick that the frames cut.
  EXPECT_NEAR(atSpeedOne, 2.0f, 0.25f);
  AirStrike::currTime = 0;
  Fight::kTime = 2;
  // The same 120 frames now hold about four seconds of fight time instead of two.
  RunFrames(120);
  EXPECT_NEAR(AirStrike::currTime, 2 * atSpeedOne, 0.05f);
  Fight::kTime = 1;

  // Two more seconds would take the air strike from 0.5 to 2.5 and the mines from 0 to 2; both
  // must stop at exactly their total of 1.
  AirStrike::totalTime = 1;
  AirStrike::currTime = 0.5f;
  Mines::globalLevel = 2;
  Mines::globalTotalTimer = 1;
  RunFrames(120);
  EXPECT_EQ(AirStrike::currTime, 1.0f);
  EXPECT_EQ(Mines::globalTimer, 1.0f);
}

TEST_F(StrikesTest, TwoFinishedBatteriesMergeIntoTheHeavyLauncherWhoseRocketIgnoresArmourAndHitsFliers) {
  GLU::other_Is_Topol = true;
  // The merge happens while the second battery is completed, so the pointers Battery returns are
  // not kept; the launcher is read from fight->currTopol instead.
  Battery({1, 1});
  Battery({2, 1});
  auto* topol = static_cast<Katana*>(fight->currTopol.TryGet());
  ASSERT_NE(topol, nullptr);
  EXPECT_TRUE(topol->isBig);
  EXPECT_TRUE(fight->aKatana->empty());
  // The launcher takes over both plates, and each cell must lead to the same object, so that a tap
  // on either one finds it.
  for (const MapCell cell : {MapCell{1, 1}, MapCell{2, 1}}) {
    EXPECT_EQ(Map::aMap(cell.x, cell.y), MapObjType::Topol);
    EXPECT_EQ(Map::aWeaponPlace(cell.x, cell.y), topol);
  }
  EXPECT_EQ(topol->cost, Weapon::aCurrPrices[9]) << "it sells for a whole battery's price";
  EXPECT_TRUE(topol->isBuilding);
  map->currIMapClick = {5, 1};
  EXPECT_FALSE(BuildingManager::Build(10, "", nullptr, 1, false, true)) << "no battery beside the launcher";

  topol->BuildingComplete(true);
  // Five seconds short of full, followed by six seconds of frames: enough to raise the erector and
  // to show that the charge stops at its total.
  Katana::currTime = Katana::totalTime - 5;
  RunFrames(60 * 6);
  EXPECT_EQ(topol->headIndex, Katana::kStandFrames - 1) << "the erector stands in the charge's last seconds";
  EXPECT_EQ(Katana::currTime, Katana::totalTime);

  Enemy* armoured = Sturdy("jeep", Target(), true, true);
  Enemy* drone = Sturdy("drone", Target());
  // Ten cells from the target, to show that the blast has a limit.
  Enemy* far = Sturdy("jeep", CellPoint({0, 0}));
  const float armour = armoured->armor;
  const float lives[] = {armoured->life, drone->life, far->life};
  FreeBoosters::KatanaShoot(Target());
  EXPECT_TRUE(topol->selecter->activeSelf());
  RunUntil([&] { return armoured->life < lives[0]; }, 60 * 6);
  EXPECT_FLOAT_EQ(lives[0] - armoured->life, topol->katanaDamage) << "straight through armour and dome";
  EXPECT_EQ(armoured->armor, armour);
  EXPECT_EQ(armoured->shieldDome, 0);
  EXPECT_FLOAT_EQ(lives[1] - drone->life, topol->katanaDamage);
  EXPECT_EQ(far->life, lives[2]);
  // Read at the landing, not at the launch: no charge gathered during the flight is left.
  EXPECT_EQ(Katana::currTime, 0);
  EXPECT_FALSE(topol->selecter->activeSelf());

  // Selling it frees both cells and empties the charge.
  Katana::currTime = 10;
  // The charge was set to 10 just before, so that its reset by the sale can be seen.
  topol->StartRemoving();
  RunUntil([&] { return !topol->IsStanding(); }, 60 * 60);
  EXPECT_FALSE(fight->currTopol);
  EXPECT_EQ(Map::aMap(1, 1), MapObjType::Plate);
  EXPECT_EQ(Map::aMap(2, 1), MapObjType::Plate);
  EXPECT_EQ(Katana::currTime, 0);
  EXPECT_FALSE(Katana::isEnabledKatana);
}

TEST_F(StrikesTest, TheAirStrikeHitsGroundEnemiesAroundThePointOnceAndClimbsAway) {
  // The fixture's fight has no formation, so the test makes one from its template and hands it to
  // the fight before shooting.
  engine::Object* formation = engine::Templates::Instantiate("towers/air_strike", &map->object());
  ASSERT_NE(formation, nullptr) << engine::Templates::LastError();
  fight->airStrike = formation->GetComponent<AirStrike>();
  GLU::baza_Num_air_attack = 2;
  GLU::baza_Air_rocket_num = 2;
  // Entering the strike mode first gives the shot something to undo: afterwards the map must be
  // back in main mode with the pause lifted.
  map->switchMode("air_strike");
  Enemy* jeep = Sturdy("jeep", Target());
  Enemy* drone = Sturdy("drone", Target());
  Enemy* far = Sturdy("jeep", CellPoint({3, 0}));
  const float lives[] = {jeep->life, drone->life, far->life};
  AirStrike::currTime = AirStrike::totalTime;
  FreeBoosters::AirStrikeShoot(Target());
  AirStrike& strike = *fight->airStrike;
  EXPECT_TRUE(formation->activeSelf());
  EXPECT_FLOAT_EQ(strike.realRadius, 0.48f);
  EXPECT_EQ(AirStrike::currTime, 0);
  EXPECT_EQ(WinWindow::StatAirStrike, 1);
  EXPECT_EQ(map->mode, "main");
  EXPECT_FALSE(Fight::isGlobalPause);
  // The planes are counted from zero, so two bought planes are airs[0] and airs[1], and airs[2]
  // must stay hidden.
  EXPECT_TRUE(strike.airs[1]->activeSelf());
  EXPECT_FALSE(strike.airs[2]->activeSelf()) << "as many planes as research bought";
  RunUntil([&] { return !formation->activeSelf(); }, 60 * 9);
  EXPECT_FALSE(formation->activeSelf());
  // Two planes with two rockets each make four hits on the jeep.
  EXPECT_FLOAT_EQ(lives[0] - jeep->life, 4 * GLU::baza_Air_attack_damage)
      << "every rocket lands near the point";
  EXPECT_EQ(drone->life, lives[1]);
  EXPECT_EQ(far->life, lives[2]);
  EXPECT_EQ(strike.index, AirStrike::kClimbFrames);
  EXPECT_LT(AirStrike::currTime, 6.0f) << "the approach's charge is dropped over the target";
}

TEST_F(StrikesTest, TheStrikeButtonsEnterTheirModesAndAMapTapLaunches) {
  map->OnKatanaSuperHitBtn();
  EXPECT_EQ(map->mode, "main") << "no battery stands";
  Battery({5, 1});
  Katana::currTime = Katana::totalTime;
  map->OnKatanaSuperHitBtn();
  EXPECT_EQ(map->mode, "katana");
  EXPECT_TRUE(Fight::isGlobalPause);
  // A second press of the same button cancels the mode and lifts the pause without firing, so the
  // full charge is still there for the tap below.
  map->OnKatanaSuperHitBtn();
  EXPECT_EQ(map->mode, "main");
  EXPECT_FALSE(Fight::isGlobalPause);
  map->OnKatanaSuperHitBtn();
  map->onMap(10, 0);
  EXPECT_EQ(map->mode, "main");
  EXPECT_FALSE(Fight::isGlobalPause);
  auto* battery = dynamic_cast<Katana*>(Map::aWeaponPlace(5, 1));
  EXPECT_EQ(battery->katanaShootCount, 2) << "the tap fired the volley";

  Mines::globalLevel = 2;
  // One short of the price is refused, while the exact price is accepted and leaves 0.
  Fight::money = Mines::cost - 1;
  map->OnMinesBtn();
  EXPECT_EQ(map->mode, "main") << "the stack is not affordable";
  Fight::money = Mines::cost;
  map->OnMinesBtn();
  EXPECT_EQ(map->mode, "mines");
  // A tap off the road keeps the mode, so the player can try another cell.
  map->onMap(3, 2);
  EXPECT_EQ(map->mode, "mines") << "no road there";
  map->onMap(3, 0);
  EXPECT_EQ(map->mode, "main");
  EXPECT_EQ(Fight::money, 0);
  EXPECT_EQ(fight->aMines->size(), 1u);
}

TEST_F(StrikesTest, ATapOnAFinishedTowerSelectsItAndABusyOneOnlyResumes) {
  Weapon* house = Finished<Weapon>(W::GHouse, {5, 1});
  ASSERT_TRUE(PlayerBuild(W::Minigun, {8, 1}));
  map->onMap(5, 1);
  EXPECT_EQ(map->currSelectedObj.TryGet(), house);
  EXPECT_TRUE(Fight::isGlobalPause);
  // The first tap left the fight paused, which gives this one a pause to lift.
  map->onMap(8, 1);
  EXPECT_FALSE(Fight::isGlobalPause) << "a tower being built is not selected";
}

TEST_F(StrikesTest, TheDoomsdayGunStandsIdleUntilItsFirstUpgradeThenCharges) {
  map->AgerichonOriginal = engine::TemplateRef{"towers/agerichon"};
  map->aAgerichons = {{12, 1, 0}};
  map->PlaceLevelTowers();
  auto* gun = dynamic_cast<Agerichon*>(Map::aWeaponPlace(12, 1));
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(fight->aWeap->back().TryGet(), gun);
  EXPECT_EQ(gun->level, 0);
  EXPECT_EQ(gun->fight, fight);
  // Four seconds is longer than the 3 s charge, so a gun that did charge at level 0 would show it
  // here.
  RunFrames(60 * 4);
  EXPECT_FALSE(gun->isCharge || gun->isChargeEnd) << "a level-0 gun never charges";
  EXPECT_FALSE(gun->gunPump->activeSelf());

  // LevelUp works on the map's selected object, so the gun has to be selected first.
  map->currSelectedObj = gun;
  const int before = Fight::money;
  BuildingManager::LevelUp();
  EXPECT_EQ(before - Fight::money, gun->updCost[0]);
  EXPECT_EQ(gun->level, 1);
  EXPECT_TRUE(gun->gunPump->activeSelf());
  // The upgrade puts the gun back under construction; finishing it by hand lets the charge start
  // at once.
  gun->BuildingComplete(true);
  RunFrames(60 * 4);
  EXPECT_TRUE(gun->isChargeEnd) << "charged after 3 s, waiting for the ship";
}

}  // namespace

namespace {

// Runs without a fixture, so the templates must load with no fight present. The file's stem gives
// the template name, and EXPECT rather than ASSERT lets one run list every template that fails.
TEST(TowerTemplates, EveryTowerStrikeAndProjectileTemplateLoads) {
  engine::World::Reset();
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(IRON_SOURCE_DATA_DIR) /
                                                               "templates/towers")) {
    const std::string name = "towers/" + entry.path().stem().string();
    engine::Object* made = engine::Templates::Instantiate(name);
    EXPECT_NE(made, nullptr) << name << ": " << engine::Templates::LastError();
  }
  engine::World::Reset();
}

}  // namespace
