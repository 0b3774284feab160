/*
 * Checks mine stacks on the road and the hatches that carry towers from one cell to another. The
 * mine tests call BuildingManager::Interview themselves, so arming and blasts can be counted in
 * passes. The hatch tests call WeaponTeleport::Change, which rewrites the map's tables at once and
 * pauses the fight if something moves. They then run frames until moveCounter is back at 0, when
 * the towers have arrived and the fight goes on.
 */
#include "battlefield/path_logic.h"
#include "platform/scene/templates.h"
#include "towers/kinds/azs.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"
#include "towers/tower_fixture.h"
#include "towers/weapon_teleport.h"

namespace {

using W = Weapon::WName;

// A road along row 0; plates under it, and a plate at (4, 0) that closes the road when built on.
const std::vector<std::string> kRoadWithPlates = {
    "....P....B",
    " PPPP PP  ",
    "          ",
};

class MinesTest : public TowerFixture {
 protected:
  // Handles whose stack is gone are skipped, so null means that no live stack lies on the cell.
  Mines* StackAt(int x, int y) {
    for (const auto& handle : *fight->aMines)
      if (Mines* stack = handle.TryGet(); stack && stack->mapX == x && stack->mapY == y) return stack;
    return nullptr;
  }
  // Stands at the very centre of the stack, well inside its blast, with life deep enough to read
  // the damage from.
  Enemy* OnStack(const std::string& kind, const Mines& stack) {
    Enemy* enemy = EnemyAt(kind, stack.object().transform().position());
    enemy->life = enemy->totalLife = 100000;
    return enemy;
  }
  // One pass is one step of a stack's clock. Eight of them arm it, and the eighth already sets it
  // off under an enemy.
  static void Passes(int count) {
    for (int i = 0; i < count; ++i) BuildingManager::Interview();
  }
};

TEST_F(MinesTest, OnlyThePlayersOwnStackIsPaidForAndBadCellsAreRefused) {
  StartTowerFight(kRoadWithPlates, {0, 0}, {9, 0});
  Mines::globalLevel = 3;
  Mines::globalTimer = 50;
  Fight::money = 1000;
  // A count of 0 stands for the player's own stack: it takes its number of mines from globalLevel,
  // here 3, costs 1000 - 700 = 300 and restarts globalTimer. The other calls bring their own count
  // and pay nothing.
  ASSERT_TRUE(BuildingManager::StandMines(2, 0, 0, 1, false));
  EXPECT_EQ(Fight::money, 700);
  EXPECT_EQ(Mines::globalTimer, 0);
  EXPECT_EQ(StackAt(2, 0)->numOfMines, 3);
  // A base stack whose damage factor research has raised to exactly 1 stays free.
  ASSERT_TRUE(BuildingManager::StandMines(3, 0, 1, 1, false));
  EXPECT_EQ(Fight::money, 700);
  EXPECT_FALSE(BuildingManager::StandMines(2, 0, 1, 0.5f, false)) << "a stack lies there";
  EXPECT_FALSE(BuildingManager::StandMines(3, 2, 1, 0.5f, false)) << "no road";
  // The map is 10 cells wide, so -1 and 10 are the first columns outside it on either side.
  EXPECT_FALSE(BuildingManager::StandMines(-1, 0, 1, 0.5f, false));
  EXPECT_FALSE(BuildingManager::StandMines(10, 0, 1, 0.5f, false));
  // The refused calls must leave no entry behind, so just the two accepted stacks are listed.
  EXPECT_EQ(fight->aMines->size(), 2u);
}

TEST_F(MinesTest, AnArmedStackHurtsEveryGroundEnemyInTheBlastByItsFactorAndUsesOneMine) {
  StartTowerFight(kRoadWithPlates, {0, 0}, {9, 0});
  ASSERT_TRUE(BuildingManager::StandMines(2, 0, 2, 1, false));
  Mines* stack = StackAt(2, 0);
  Enemy* solder = OnStack("solder", *stack);
  Enemy* flyer = OnStack("drone", *stack);
  Enemy* middle = nullptr;
  // The vehicle is picked by its category and not by a fixed name, so the test survives a kind
  // changing category. The other candidates stay in the blast too.
  for (const char* kind : {"jeep", "gruzovik", "abrams", "atv"}) {
    Enemy* candidate = OnStack(kind, *stack);
    if (candidate->category == Enemy::CategoryList::Middle) middle = candidate;
  }
  ASSERT_NE(middle, nullptr);
  Passes(7);
  EXPECT_FLOAT_EQ(solder->life, 100000) << "still arming";
  Passes(1);
  // A mine's base damage is 100: the soldier takes it four times over, 400, and the middle vehicle
  // twice, 200. The drone flies and loses nothing.
  EXPECT_FLOAT_EQ(solder->life, 100000 - 4 * 100);
  EXPECT_FLOAT_EQ(middle->life, 100000 - 2 * 100);
  EXPECT_FLOAT_EQ(flyer->life, 100000);
  // Several enemies were hit by this blast, but it costs a single mine.
  EXPECT_EQ(stack->numOfMines, 1);
  // The second mine needs a full eight passes of its own. The spent stack stays in the list until
  // the pass after that, so its count can still be read here.
  Passes(8);
  EXPECT_EQ(stack->numOfMines, 0);
  Passes(1);
  EXPECT_EQ(StackAt(2, 0), nullptr) << "the empty stack is dropped";
}

TEST_F(MinesTest, ABelazClearsAFullStackUnhurt) {
  StartTowerFight(kRoadWithPlates, {0, 0}, {9, 0});
  // Five mines tell clearing from an ordinary blast, which would leave four.
  ASSERT_TRUE(BuildingManager::StandMines(2, 0, 5, 1, false));
  Mines* stack = StackAt(2, 0);
  Enemy* belaz = OnStack("belaz", *stack);
  Passes(8);
  EXPECT_FLOAT_EQ(belaz->life, 100000);
  EXPECT_EQ(stack->numOfMines, 0);
}

TEST_F(MinesTest, ACriticalBlastMultipliesEveryHitAndAFlameTowerLaysFreeStacks) {
  StartTowerFight(kRoadWithPlates, {0, 0}, {9, 0});
  // High enough to make the blast critical for certain, which the factor of 3 below relies on.
  GLU::other_Mines_KRIT_koef = 1000;
  GLU::azs_Is_mines = true;
  ASSERT_TRUE(PlayerBuild(W::AZS, {2, 1}));
  // Read after the build order, so the tower's price is already out of the sum and a paid stack
  // would show as a difference.
  const int before = Fight::money;
  Weapon* flame = Map::aWeaponPlace(2, 1);
  RunUntil([&] { return !flame->isBuilding; }, 60 * 10);
  Mines* stack = StackAt(2, 0);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(Fight::money, before);
  EXPECT_EQ(stack->numOfMines, 1);
  EXPECT_EQ(StackAt(1, 1), nullptr) << "plates take no mines";
  Enemy* truck = OnStack("gruzovik", *stack);
  // The stack has been ageing while the frames ran, so only the rest of its eight passes is added:
  // at time 3, five more.
  Passes(8 - stack->time);
  // 100 * 0.5 * 3 = 150 leaves 99850.
  EXPECT_FLOAT_EQ(truck->life, 100000 - 100 * 0.5f * 3);
}

class HatchesTest : public MinesTest {
 protected:
  // The cell and the place in the world are set separately and must agree, as the tests compare
  // towers with both. The hatch is also entered by hand in the static list of hatches.
  WeaponTeleport* HatchAt(MapCell cell) {
    engine::Object* made = engine::Templates::Instantiate("map/markers/weapon_teleport", &map->object());
    auto* hatch = made->GetComponent<WeaponTeleport>();
    hatch->coord = cell;
    made->transform().SetPosition(CellPoint(cell));
    WeaponTeleport::aTeleportsObj.emplace_back(hatch);
    return hatch;
  }
};

TEST_F(HatchesTest, TwoTowersOnTwoHatchesSwapAndBothKindsGetTheirPairCheck) {
  StartTowerFight(kRoadWithPlates, {0, 0}, {9, 0});
  GLU::azs_Unity_2_plus_damage = 2;
  GLU::tank_Unity_2_plus_damage = 1.5f;
  HatchAt({1, 1});
  HatchAt({6, 1});
  // The swap brings each tower next to one of its own kind: the flame tower from (1, 1) to (6, 1)
  // beside (7, 1), the tank from (6, 1) to (1, 1) beside (2, 1).
  auto* flame = Finished<Azs>(W::AZS, {1, 1});
  auto* tank = Finished<Tank>(W::Tank, {6, 1});
  auto* otherFlame = Finished<Azs>(W::AZS, {7, 1});
  auto* otherTank = Finished<Tank>(W::Tank, {2, 1});
  // Rebuild the pair state as if the partners had come later.
  flame->AZS2FireDamageKoef = otherFlame->AZS2FireDamageKoef = 1;
  tank->Tank2DamageKoef = otherTank->Tank2DamageKoef = 1;
  WeaponTeleport::Change();
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_EQ(Map::aWeaponPlace(6, 1), flame);
  EXPECT_EQ(Map::aWeaponPlace(1, 1), tank);
  // A cell with a tower holds the tower's kind number plus one.
  EXPECT_EQ(Map::aMap(6, 1), static_cast<MapObjType>(static_cast<int>(W::AZS) + 1));
  RunUntil([] { return WeaponTeleport::moveCounter == 0; }, 60 * 5);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_NEAR(flame->position().x, CellPoint({6, 1}).x, 1e-4f);
  EXPECT_FLOAT_EQ(flame->AZS2FireDamageKoef, 2) << "the flame tower's pair check ran";
  EXPECT_FLOAT_EQ(tank->Tank2DamageKoef, 1.5f) << "and the tank's";
}

TEST_F(HatchesTest, ALoneTowerMovesOnlyWhileTheRouteStaysOpen) {
  StartTowerFight(kRoadWithPlates, {0, 0}, {9, 0});
  HatchAt({1, 1});
  HatchAt({4, 0});
  auto* house = Finished<GHouse>(W::GHouse, {1, 1});
  // Kept from before the attempt, to show that a refused move leaves neither cell changed in
  // either table.
  const auto aMap = Map::aMap;
  const auto graph = Map::roadGraph;
  // The other hatch lies in the road itself, so placing the house there would cut the route and
  // each try has to be taken back.
  WeaponTeleport::Change();
  EXPECT_FALSE(Fight::isGlobalPause) << "ten failed tries resume the fight";
  EXPECT_EQ(Map::aWeaponPlace(1, 1), house);
  EXPECT_EQ(Map::aWeaponPlace(4, 0), nullptr);
  EXPECT_TRUE(Map::aMap(4, 0) == aMap(4, 0) && Map::aMap(1, 1) == aMap(1, 1));
  EXPECT_TRUE(Map::roadGraph(4, 0) == graph(4, 0) && Map::roadGraph(1, 1) == graph(1, 1));
  EXPECT_EQ(WeaponTeleport::moveCounter, 0);
}

TEST_F(HatchesTest, ALoneTowerMovesToTheEmptyHatchAndNoHatchOrOneHatchNeverPauses) {
  StartTowerFight(kRoadWithPlates, {0, 0}, {9, 0});
  HatchAt({1, 1});
  auto* house = Finished<GHouse>(W::GHouse, {1, 1});
  WeaponTeleport::Change();
  EXPECT_FALSE(Fight::isGlobalPause) << "a single hatch has no partner";
  HatchAt({6, 1});
  WeaponTeleport::Change();
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_EQ(Map::aWeaponPlace(6, 1), house);
  // The cell left behind is a free plate and passable again straight away, while the house is
  // still on its way.
  EXPECT_EQ(Map::aMap(1, 1), MapObjType::Plate);
  EXPECT_TRUE(Map::roadGraph(1, 1));
  RunUntil([] { return WeaponTeleport::moveCounter == 0; }, 60 * 5);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_EQ(house->mapX, 6);
}

TEST_F(HatchesTest, ABatteryIsCarriedWithItsCellAndFootprintAndAPumpOnAHatchNeverMerges) {
  StartTowerFight(kRoadWithPlates, {0, 0}, {9, 0}, 100000);
  GLU::other_Katana_Available_num = 2;
  GLU::other_Is_Topol = false;
  GLU::other_Oil_unity = true;
  HatchAt({1, 1});
  HatchAt({6, 1});
  auto* battery = Finished<Katana>(W::Katana, {1, 1});
  // The shadow grid is twice as fine as the map: cell (1, 1) begins at (2, 2) and cell (6, 1) at
  // (12, 2).
  ASSERT_TRUE(Map::shadowGrid(2, 2));
  WeaponTeleport::Change();
  EXPECT_EQ(Map::aWeaponPlace(6, 1), battery);
  EXPECT_EQ(battery->coords, glm::ivec2(6, 1)) << "the merge finds a battery by this cell";
  EXPECT_TRUE(Map::shadowGrid(12, 2));
  EXPECT_FALSE(Map::shadowGrid(2, 2));
  RunUntil([] { return WeaponTeleport::moveCounter == 0; }, 60 * 5);
  // Two pumps side by side, one of them on the hatch now free.
  Finished<Oilpump>(W::Oilpump, {2, 1});
  Finished<Oilpump>(W::Oilpump, {1, 1});
  // Merging is switched on and the pumps are neighbours, so two list entries and two plain oil
  // cells show that the hatch kept them apart.
  EXPECT_EQ(fight->aOilpump->size(), 2u);
  EXPECT_EQ(Map::aMap(1, 1), MapObjType::Oil);
  EXPECT_EQ(Map::aMap(2, 1), MapObjType::Oil);
}

}  // namespace
