/*
 * Plays short tower fights on a small drawn map and reads the counters in Achiv that the fight
 * raises. Each test begins with Start, since those counters are static and would carry over from
 * the test before. Builds, sales and deaths take frames to finish, hence the waits before a
 * counter is read.
 */
#include "collections/achiv.h"
#include "towers/tower_fixture.h"

// The achievements are fed by the fight's own code: a tower the player builds or sells, a unit
// that dies or burns, a single-tower level's start and its cancelling build. The counters are
// read before any fold.
namespace {

using W = Weapon::WName;

const std::vector<std::string> kRow = {
    ".........B",
    " PPPP PP  ",
    "          ",
};

class AchievementFeeds : public TowerFixture {
 protected:
  void Start() {
    StartTowerFight(kRow, {0, 0}, {9, 0}, 20000);
    Achiv::SetAchivs();
    // Zeroed last, so nothing counted while the fight was set up is left.
    Achiv::collectedAchivs = {};
  }
  void BuildAndFinish(W kind, MapCell cell) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(PlayerBuild(kind, cell));
    Weapon* tower = Map::aWeaponPlace(cell.x, cell.y);
    ASSERT_NE(tower, nullptr);
    RunUntil([tower] { return !tower->isBuilding; }, 60 * 60);
  }
};

TEST_F(AchievementFeeds, PlayerBuildsAndSalesCountByKindAndSilentPlacementsDoNot) {
  Start();
  // Column 5 has no plate, so the oil pump stands at column 6, and column 7 is left for the PVO.
  const struct {
    W kind;
    MapCell cell;
    AA alias;
  } built[] = {{W::GHouse, {1, 1}, AA::BuildGhouse},
               {W::Minigun, {2, 1}, AA::BuildMinigun},
               {W::Tank, {3, 1}, AA::BuildTank},
               {W::Radar, {4, 1}, AA::BuildRadar},
               {W::Oilpump, {6, 1}, AA::BuildOil}};
  for (const auto& one : built) {
    SCOPED_TRACE(static_cast<int>(one.kind));
    BuildAndFinish(one.kind, one.cell);
    EXPECT_EQ(Achiv::Collected(one.alias), 1);
  }
  Finished<Weapon>(W::PVO, {7, 1});
  EXPECT_EQ(Achiv::Collected(AA::BuildPVO), 0) << "a tower placed by the level is not the player's";

  Weapon* house = Map::aWeaponPlace(1, 1);
  house->StartRemoving();
  RunUntil([house] { return !house->isRemoving; }, 60 * 60);
  EXPECT_EQ(Achiv::Collected(AA::RemoveBuild), 1);
}

TEST_F(AchievementFeeds, EveryDeathCountsAKillAndABurnKillCountsForTheFuelStation) {
  Start();
  Enemy* shot = EnemyAt("jeep", CellPoint({4, 0}));
  shot->shootInEnemy(shot->life + shot->armor + 1000, 1, 1, 0, 1, true);
  RunFrames(3);
  EXPECT_EQ(Achiv::Collected(AA::Killer), 1);
  EXPECT_EQ(Achiv::Collected(AA::AZSKiller), 0);

  Enemy* burnt = EnemyAt("jeep", CellPoint({5, 0}));
  // With no armour and one point of life, the burn is bound to kill soon, and no shot is involved.
  burnt->armor = 0;
  burnt->life = 1;
  burnt->fireEnemy("", 50, 1, 12);
  RunUntil([burnt] { return burnt->life <= 0; }, 60 * 10);
  RunFrames(3);
  EXPECT_EQ(Achiv::Collected(AA::AZSKiller), 1);
  EXPECT_EQ(Achiv::Collected(AA::Killer), 2);
}

TEST_F(AchievementFeeds, ASingleTowerLevelCountsAtItsStartAndAnotherAttackKindCancelsIt) {
  Start();
  // The fixture's fight is not started as that level, so its start is counted by hand, and
  // CurrLevel is set before the first build.
  Achiv::CountFightStart(Achiv::LEVEL_NUM_FOR_GHOUSE);
  ASSERT_EQ(Achiv::Collected(AA::OnlyGhouse), 1);
  GlobalVars::CurrLevel = Achiv::LEVEL_NUM_FOR_GHOUSE;
  BuildAndFinish(W::GHouse, {1, 1});
  BuildAndFinish(W::Radar, {2, 1});
  EXPECT_EQ(Achiv::Collected(AA::OnlyGhouse), 1) << "its own kind and support buildings keep it";
  BuildAndFinish(W::Minigun, {3, 1});
  EXPECT_EQ(Achiv::Collected(AA::OnlyGhouse), 0);
}

}  // namespace
