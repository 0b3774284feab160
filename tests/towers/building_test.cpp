/*
 * Plays the building side of a fight: towers are placed, upgraded, sold and refused, and the tests
 * follow what that does to money, map cells, enemy paths, the range display and the shadow grid. A
 * build goes through PlayerBuild or BuildingManager::Build, an upgrade through
 * map->currSelectedObj and BuildingManager::LevelUp, a sale through StartRemoving. Building and
 * selling take battle time, so a test either runs frames or calls BuildingComplete to end the work
 * at once. Money, the map and the research values are static state, which each test sets as it
 * needs before it builds.
 */
#include "towers/tower_fixture.h"

namespace {

using W = Weapon::WName;

class BuildingTest : public TowerFixture {};

TEST_F(BuildingTest, SiegeHouseBuildsUpgradesAndSellsForHalfOfWhatItCost) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0}, 5000);
  ASSERT_TRUE(PlayerBuild(W::GHouse, {1, 1}));
  EXPECT_EQ(Fight::money, 4800);
  EXPECT_FALSE(Fight::isGlobalPause);
  // The map hands out a plain Weapon pointer, so the cast also proves that the kind built is the
  // one asked for.
  auto* house = dynamic_cast<GHouse*>(Map::aWeaponPlace(1, 1));
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(Map::aMap(1, 1), MapObjType::GHouse);
  EXPECT_FALSE(Map::roadGraph(1, 1));
  EXPECT_EQ(house->cost, 100);
  EXPECT_TRUE(house->isBuilding);
  // 50 progress steps at speed 1: one a battle tick, every third frame.
  RunFrames(3 * 49);
  EXPECT_TRUE(house->isBuilding);
  RunFrames(3);
  EXPECT_FALSE(house->isBuilding);
  EXPECT_FLOAT_EQ(house->damage, 1.7f);

  // This is the highest level an upgrade may reach. Four upgrades lead from level 1 to 5, and the
  // fifth call further down must do nothing.
  GlobalVars::WeaponCurrLevel = 5;
  const float buildTime = house->buildTotalTime;
  int paid = 0;
  for (int step = 0; step < 4; ++step) {
    map->currSelectedObj = house;
    fight->SetPause(true);
    BuildingManager::LevelUp();
    // Entry 0 pays for the step to level 2. That step costs 200, so money goes from 4800 to 4600
    // and the sale value from 100 to 200.
    paid += Const::GHOUSE_UP_COST[static_cast<size_t>(step)];
    EXPECT_EQ(house->level, step + 2);
    EXPECT_EQ(Fight::money, 4800 - paid);
    EXPECT_EQ(house->cost, 100 + paid / 2);
    EXPECT_TRUE(house->isBuilding);
    // Ends the upgrade without running its frames, so that the next one starts on a finished
    // house.
    house->BuildingComplete(true);
  }
  // Each step multiplies what the step before left, so the damage grows from 1.7 through 2.21,
  // 3.315 and 6.9615 to about 17.4. The range grows the same way, from 1.5 to about 1.91.
  EXPECT_FLOAT_EQ(house->damage, 1.7f * 1.3f * 1.5f * 2.1f * 2.5f);
  EXPECT_FLOAT_EQ(house->range, 1.5f * 1.05f * 1.05f * 1.05f * 1.1f);
  EXPECT_GT(house->buildTotalTime, buildTime);
  // At the level cap an upgrade changes nothing.
  map->currSelectedObj = house;
  const int money = Fight::money;
  BuildingManager::LevelUp();
  EXPECT_EQ(house->level, 5);
  EXPECT_EQ(Fight::money, money);

  // Read before the sale starts: the money must stay as it is while the house is being removed and
  // rise by this amount only when the removal ends.
  const int refund = house->cost;
  house->StartRemoving();
  // A sale moves on one step a battle tick, as a build does, and a fractional total needs one more
  // whole step: 50.5 would take 51. The frames below stop one step short of the end, then run the
  // last one.
  const int saleSteps = static_cast<int>(std::ceil(house->buildTotalTime));
  RunFrames(3 * (saleSteps - 1));
  EXPECT_TRUE(house->isRemoving);
  EXPECT_EQ(Fight::money, money);
  RunFrames(3);
  EXPECT_FALSE(house->isRemoving);
  EXPECT_EQ(Fight::money, money + refund);
  // The sold house is switched off but its object can still be read, which the checks after the
  // sale rely on.
  EXPECT_FALSE(house->object().activeSelf());
  EXPECT_EQ(Map::aMap(1, 1), MapObjType::Plate);
  EXPECT_TRUE(Map::roadGraph(1, 1));
  EXPECT_EQ(Map::aWeaponPlace(1, 1), nullptr);
  EXPECT_TRUE(fight->aWeap->empty());
}

// Price, sale value after building, and the first upgrade's price, per kind.
struct KindPrices {
  W kind;
  // The minigun, for example, costs 400 and then 600, so its sale value goes from 200 to 500 and
  // the player ends 500 down.
  int price, sale, firstUpgrade;
};

TEST_F(BuildingTest, EveryKindCostsItsPriceAndSellsBackHalf) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0}, 100000);
  const KindPrices kinds[] = {{W::GHouse, 200, 100, 200},
                              {W::Minigun, 400, 200, 600},
                              {W::Tank, 600, 300, 700},
                              {W::PVO, 500, 250, 1000}};
  // Leaves room for exactly the one upgrade made per kind.
  GlobalVars::WeaponCurrLevel = 2;
  for (const KindPrices& k : kinds) {
    const int before = Fight::money;
    ASSERT_TRUE(PlayerBuild(k.kind, {1, 1})) << static_cast<int>(k.kind);
    Weapon* tower = Map::aWeaponPlace(1, 1);
    EXPECT_EQ(before - Fight::money, k.price);
    EXPECT_EQ(tower->cost, k.sale);
    tower->BuildingComplete(true);
    map->currSelectedObj = tower;
    BuildingManager::LevelUp();
    EXPECT_EQ(before - Fight::money, k.price + k.firstUpgrade);
    EXPECT_EQ(tower->cost, k.sale + k.firstUpgrade / 2);
    tower->BuildingComplete(true);
    tower->StartRemoving();
    // The sale has to finish before the next kind is built, since the kinds take turns on the same
    // plate.
    RunUntil([&] { return !tower->isRemoving; }, 3000);
    EXPECT_EQ(before - Fight::money, k.price + k.firstUpgrade - tower->cost);
    EXPECT_EQ(Map::aMap(1, 1), MapObjType::Plate);
  }
}

// A kind's upgrade tables, entry i for the step to level i + 2.
struct UpgradeTables {
  W kind;
  // The expectations follow these tables when the balance is changed. The siege house test above
  // holds that kind's damage and range factors as plain numbers, so a change there has to be made
  // in both places.
  const std::array<int, 4>& cost;
  const std::array<float, 4>& damage;
  const std::array<float, 4>& range;
  const std::array<float, 4>& rate;
};

TEST_F(BuildingTest, EveryAttackKindBuildsUpgradesToTheTopAndSellsForHalfOfAllItWasPaid) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0}, 200000);
  GlobalVars::WeaponCurrLevel = Weapon::MAX_LEVEL;
  const UpgradeTables kinds[] = {
      {W::GHouse, Const::GHOUSE_UP_COST, Const::GHOUSE_UP_DAMAGE, Const::GHOUSE_UP_RANGE,
       Const::GHOUSE_UP_RATE},
      {W::Minigun, Const::MINIGUN_UP_COST, Const::MINIGUN_UP_DAMAGE, Const::MINIGUN_UP_RANGE,
       Const::MINIGUN_UP_RATE},
      {W::Hologram, Const::HOLOGRAM_UP_COST, Const::HOLOGRAM_UP_DAMAGE, Const::HOLOGRAM_UP_RANGE,
       Const::HOLOGRAM_UP_RATE},
      {W::Tank, Const::TANK_UP_COST, Const::TANK_UP_DAMAGE, Const::TANK_UP_RANGE, Const::TANK_UP_RATE},
      {W::PVO, Const::PVO_UP_COST, Const::PVO_UP_DAMAGE, Const::PVO_UP_RANGE, Const::PVO_UP_RATE},
      {W::AZS, Const::AZS_UP_COST, Const::AZS_UP_DAMAGE, Const::AZS_UP_RANGE, Const::AZS_UP_RATE},
  };
  for (const UpgradeTables& k : kinds) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    const int price = Weapon::aCurrPrices[static_cast<size_t>(Weapon::KindIndex(k.kind))];
    const int start = Fight::money;
    ASSERT_TRUE(PlayerBuild(k.kind, {4, 1}));
    Weapon* tower = Map::aWeaponPlace(4, 1);
    // Here the build runs its real time instead of being ended by BuildingComplete, so the
    // progress of each kind is tested as well.
    RunUntil([&] { return !tower->isBuilding; }, 60 * 60);
    ASSERT_FALSE(tower->isBuilding);
    // The base values are read once the tower stands. The loop multiplies them by the table
    // factors in step with the upgrades, so a factor applied twice or left out shows at the step
    // where it happens.
    float damage = tower->damage, range = tower->range, rate = tower->fireRate;
    int paid = price;
    for (size_t step = 0; step < 4; ++step) {
      map->currSelectedObj = tower;
      // Without this pause the check that LevelUp resumes the fight would pass even if LevelUp
      // never touched it.
      fight->SetPause(true);
      BuildingManager::LevelUp();
      paid += k.cost[step];
      damage *= k.damage[step];
      range *= k.range[step];
      rate *= k.rate[step];
      EXPECT_EQ(tower->level, static_cast<int>(step) + 2);
      EXPECT_EQ(start - Fight::money, paid);
      EXPECT_FALSE(Fight::isGlobalPause) << "the upgrade resumes the fight";
      EXPECT_TRUE(tower->isBuilding);
      RunUntil([&] { return !tower->isBuilding; }, 60 * 120);
      ASSERT_FALSE(tower->isBuilding) << "step " << step;
      EXPECT_FLOAT_EQ(tower->damage, damage);
      EXPECT_FLOAT_EQ(tower->range, range);
      EXPECT_FLOAT_EQ(tower->fireRate, rate);
    }
    // Each payment is halved on its own, because integer division drops the odd half each time:
    // two payments of 75 give 37 + 37 = 74, not 75.
    int halves = price / 2;
    for (const int upgrade : k.cost) halves += upgrade / 2;
    EXPECT_EQ(tower->cost, halves);
    tower->StartRemoving();
    RunUntil([&] { return !tower->isRemoving; }, 60 * 120);
    EXPECT_EQ(start - Fight::money, paid - halves);
    EXPECT_EQ(Map::aMap(4, 1), MapObjType::Plate);
    EXPECT_TRUE(fight->aWeap->empty());
  }
}

TEST_F(BuildingTest, SupportBuildingsCostTheirPriceAndSellForHalf) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0}, 100000);
  // Research limits the number of batteries, so the Katana in the list below could be refused
  // without this.
  GLU::other_Katana_Available_num = 2;
  for (const W kind : {W::Buldozer, W::Radar, W::Oilpump, W::Katana}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const int price = Weapon::aCurrPrices[static_cast<size_t>(Weapon::KindIndex(kind))];
    // With a price of zero the checks on halves below would hold without proving anything.
    EXPECT_GT(price, 0);
    const int start = Fight::money;
    ASSERT_TRUE(PlayerBuild(kind, {7, 1}));
    Weapon* building = Map::aWeaponPlace(7, 1);
    EXPECT_EQ(start - Fight::money, price);
    EXPECT_EQ(building->cost, price / 2);
    building->BuildingComplete(true);
    building->StartRemoving();
    RunUntil([&] { return !building->isRemoving; }, 60 * 120);
    // The rounding goes against the player: a price of 75 would give back 37 and cost 38.
    EXPECT_EQ(start - Fight::money, price - price / 2);
    EXPECT_EQ(Map::aMap(7, 1), MapObjType::Plate);
  }
}

TEST_F(BuildingTest, ClosingTheMazeIsRefusedWithTheBlinkAndTheMoneyBack) {
  // The plate at (1, 0) is part of the only way from the entry (0, 0) to the base (3, 0), so a
  // tower there would shut the enemies out.
  StartTowerFight({".P.B"}, {0, 0}, {3, 0}, 1000);
  // A copy, so that the comparison after the refusal sees any change made to the paths while the
  // build was tried.
  const auto pathsBefore = fight->aPathes;
  EXPECT_FALSE(PlayerBuild(W::Tank, {1, 0}));
  EXPECT_EQ(Fight::money, 1000);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_EQ(Map::aMap(1, 0), MapObjType::Plate);
  EXPECT_TRUE(Map::roadGraph(1, 0));
  EXPECT_EQ(Map::aWeaponPlace(1, 0), nullptr);
  EXPECT_EQ(fight->aPathes, pathsBefore);
  EXPECT_TRUE(fight->plateX->object().activeSelf()) << "the plate blinks";
  EXPECT_EQ(fight->plateX->object().transform().position(), CellPoint({1, 0}));
  // Ten fades of 0.2 s, then the blink hides.
  RunFrames(60 * 2 + 5);
  EXPECT_FALSE(fight->plateX->object().activeSelf());

  // Refusals before the maze test leave everything as it was too.
  EXPECT_FALSE(PlayerBuild(W::GHouse, {0, 0})) << "not a plate";
  EXPECT_FALSE(PlayerBuild(W::GHouse, {7, 7})) << "outside the grid";
  EXPECT_EQ(Fight::money, 1000);
  EXPECT_FALSE(Fight::isGlobalPause);
  // A build that was never paid for gets nothing back.
  map->currIMapClick = {1, 0};
  EXPECT_FALSE(BuildingManager::Build(1, "", nullptr, 2, false, false));
  EXPECT_EQ(Fight::money, 1000);
}

TEST_F(BuildingTest, ABatteryPastTheResearchedNumberIsRefusedWithTheMoneyBack) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0}, 10000);
  GLU::other_Katana_Available_num = 1;
  GLU::other_Is_Topol = false;
  ASSERT_TRUE(PlayerBuild(W::Katana, {1, 1}));
  // Taken after the first battery is paid for, so that the checks below measure the refused one
  // alone. A refusal must also leave the cell a plate, open to the road and without a weapon.
  const int money = Fight::money;
  EXPECT_FALSE(PlayerBuild(W::Katana, {4, 1}));
  EXPECT_EQ(Fight::money, money);
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_EQ(Map::aMap(4, 1), MapObjType::Plate);
  EXPECT_TRUE(Map::roadGraph(4, 1));
  EXPECT_EQ(Map::aWeaponPlace(4, 1), nullptr);
  EXPECT_EQ(fight->aKatana->size(), 1u);
}

// Entry (0, 0), base (3, 2). The top road through the plate (1, 0) is shorter than the bottom one.
const std::vector<std::string> kTwoRoutes = {
    "+P.+",
    ".  .",
    ".  B",
    "+..+",
};

TEST_F(BuildingTest, ALegalBuildReRoutesOnlyTheEnemiesWhosePathCrossesIt) {
  // The top road takes 5 steps, through (1, 0), (2, 0), (3, 0) and (3, 1). The bottom one takes 7,
  // through (0, 3) and (3, 3). Both enemies therefore start on the top road, and a tower on the
  // plate leaves the bottom road open.
  StartTowerFight(kTwoRoutes, {0, 0}, {3, 2}, 1000);
  Enemy* before = EnemyOnRoad("jeep", {0, 0});
  // This jeep is already beyond the plate, so the build must leave its path exactly as it was.
  Enemy* past = EnemyOnRoad("jeep", {2, 0});
  ASSERT_TRUE(PathLogic::IsPointOnPath(before->path, 1, 0));
  const Path pastPath = past->path;
  ASSERT_TRUE(PlayerBuild(W::Buldozer, {1, 0}));
  EXPECT_FALSE(PathLogic::IsPointOnPath(before->path, 1, 0));
  EXPECT_EQ(before->path.back(), (GraphNode{3, 2}));
  EXPECT_EQ(past->path, pastPath);
  // The fight's own path has to move too, not only those of the enemies already on the road.
  EXPECT_FALSE(PathLogic::IsPointOnPath(fight->aPathes[0], 1, 0));
  // The bulldozer stands at once; its sale frees the cell and re-routes every road enemy.
  Weapon* dozer = Map::aWeaponPlace(1, 0);
  EXPECT_FALSE(dozer->isBuilding);
  dozer->StartRemoving();
  RunUntil([&] { return !dozer->isRemoving; }, 100);
  EXPECT_TRUE(PathLogic::IsPointOnPath(fight->aPathes[0], 1, 0));
  // The bulldozer costs 70 and gives back 35, which leaves 965.
  EXPECT_EQ(Fight::money, 1000 - 70 + 35);
}

// The kinds that pass some towers keep that right when a build re-routes them: a jumper or a
// tribola goes on over the bulldozer, a sapsan, which passes miniguns only, turns away like a jeep.
TEST_F(BuildingTest, AReRouteAfterABuildKeepsTheRightOfTheKindsThatPassTowers) {
  StartTowerFight(kTwoRoutes, {0, 0}, {3, 2}, 1000);
  const std::pair<std::string, bool> kinds[] = {
      {"jeep", false}, {"jumper", true}, {"sapsan", false}, {"tribola", true}};
  std::vector<Enemy*> enemies;
  for (const auto& [name, passes] : kinds) {
    enemies.push_back(EnemyOnRoad(name, {0, 0}));
    enemies.back()->onRoad = true;  // the sapsan and the tribola fly low along the road
    // Each kind must start with a path over the plate, or the check that it turned away would pass
    // for nothing.
    ASSERT_TRUE(PathLogic::IsPointOnPath(enemies.back()->path, 1, 0)) << name;
  }
  ASSERT_TRUE(PlayerBuild(W::Buldozer, {1, 0}));
  for (size_t i = 0; i < enemies.size(); ++i) {
    EXPECT_EQ(PathLogic::IsPointOnPath(enemies[i]->path, 1, 0), kinds[i].second) << kinds[i].first;
    EXPECT_EQ(enemies[i]->path.back(), (GraphNode{3, 2})) << kinds[i].first;
  }
  // This value is shared by the whole map, so one left set after a search could let another
  // enemy's search pass through towers. With it cleared, the bulldozer's cell is no road again.
  EXPECT_FALSE(Map::enemyForIgnorePath.has_value()) << "the right ends with the enemy's search";
  EXPECT_FALSE(Map::IsRoad(1, 0));
}

}  // namespace

namespace {

TEST_F(BuildingTest, ABuildFlashesItsRangeAndABaseTowerShowsNone) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  RangeRadius* display = map->rangeRadius;
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(display->object().activeSelf());
  ASSERT_TRUE(PlayerBuild(W::Tank, {4, 1}));
  const Weapon* tank = Map::aWeaponPlace(4, 1);
  EXPECT_TRUE(display->object().activeSelf());
  // The range circle is drawn twice as wide as it is tall, 1.1 by 0.55, while the dead zone is
  // scaled evenly, 12 by 12. The comparison of vectors is exact, so rounded numbers would not do
  // here.
  EXPECT_EQ(display->middleCircleParent->transform().localScale(), glm::vec3(0.5f * 2.2f, 0.25f * 2.2f, 0));
  EXPECT_EQ(display->deadZoneCircles[0]->transform().localScale(), glm::vec3(8 * 1.5f, 8 * 1.5f, 0));
  EXPECT_FLOAT_EQ(display->object().transform().position().z, tank->position().z + 0.1f);
  // It turns for 2 s while it fades from 1.7 s on, then hides.
  RunFrames(60 * 2 + 5);
  // The display must be hidden before the base's tower is built, or the last check could not tell
  // whether that build showed it.
  EXPECT_FALSE(display->object().activeSelf());
  map->currIMapClick = {5, 2};
  // The cell is not among the arguments: it comes from map->currIMapClick, which has to be set
  // first.
  ASSERT_TRUE(BuildingManager::Build(1, "ghouse", baza, 0, false, false));
  EXPECT_FALSE(display->object().activeSelf());
}

TEST_F(BuildingTest, ATowerCoversItsFootprintInTheShadowGridUntilItsSaleEnds) {
  StartTowerFight(kPlatesRoad, {0, 0}, {9, 0});
  // A siege house on (4, 1) covers its own half cell (8, 2) and six behind it.
  const MapCell covered[] = {{8, 2}, {7, 2}, {8, 1}, {7, 1}, {7, 0}, {6, 1}, {6, 0}};
  // A half cell already covered before the build would make the checks after it meaningless.
  for (const MapCell half : covered) ASSERT_FALSE(Map::shadowGrid(half.x, half.y));
  ASSERT_TRUE(PlayerBuild(W::GHouse, {4, 1}));
  Weapon* house = Map::aWeaponPlace(4, 1);
  for (const MapCell half : covered) EXPECT_TRUE(Map::shadowGrid(half.x, half.y)) << half.x << "," << half.y;
  // The shadow grid is twice as fine as the map, so (4, 1) spans the half cells from (8, 2) to (9,
  // 3). The footprint reaches back from (8, 2) and leaves this neighbour free.
  EXPECT_FALSE(Map::shadowGrid(9, 2));
  RunUntil([&] { return !house->isBuilding; }, 60 * 10);
  house->StartRemoving();
  for (const MapCell half : covered)
    EXPECT_TRUE(Map::shadowGrid(half.x, half.y)) << "it stands while it sells";
  RunUntil([&] { return !house->isRemoving; }, 60 * 10);
  for (const MapCell half : covered) EXPECT_FALSE(Map::shadowGrid(half.x, half.y)) << half.x << "," << half.y;
}

}  // namespace
