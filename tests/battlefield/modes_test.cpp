/*
 * Plays small headless fights in craft and escape mode and on maps with temporary blocks, and
 * checks money, prices, merges, freed cells and fuel barrels. Each fixture sets the static fight
 * mode before StartFight builds the level, and the tests then either call a mode's methods
 * directly or run frames until timed effects finish. Much of the state is static (money, price,
 * wave count, block and barrel lists), so the tests set the values they depend on instead of
 * counting on defaults.
 */
#include <set>
#include "battlefield/fight_fixture.h"

#include "battlefield/modes/craft_mode.h"
#include "battlefield/modes/escape_mode.h"
#include "battlefield/modes/temporary_plate_block.h"
#include "collections/heroes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "towers/building_manager.h"
#include "towers/weapon.h"

namespace {

// Turns seconds into frame counts; the timing checks hold only while one test frame lasts a
// sixtieth of a second.
constexpr int kFramesPerSecond = 60;

// A road east along row 0 to the base at (6, 0); its middle cell (3, 0) is a plate the road
// crosses, and row 1 holds free plates beside it.
const std::vector<std::string> kPlateRoad = {
    "...P..B",
    "PP   PP",
};
// These cells repeat the text above by column and row: the P of row 0 is at column 3 and the B at
// column 6. Change them together.
constexpr MapCell kEntry{0, 0};
constexpr MapCell kBase{6, 0};
constexpr MapCell kCuttingPlate{3, 0};

class CraftModeTest : public FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    GlobalVars::FightMode = FightMode::Craft;
    GlobalVars::WeaponCurrLevel = 3;
    Heroes::SetHeroes();
    // The plates must be listed by the time the fight opens, because the opening money is reckoned
    // from them. So they are added in this hook, which has to be stored before StartFight.
    beforeFight = [this](engine::Object& root) {
      craft = root.AddComponent<CraftMode>();
      map->craft = craft;
      for (MapCell plate : {MapCell{0, 1}, MapCell{1, 1}, MapCell{5, 1}, MapCell{6, 1}, kCuttingPlate})
        craft->AddPlate(plate);
    };
    StartFight(kPlateRoad, kEntry, kBase, "1 atv 1 1 22 0 0 0");
    engine::Object* plate = engine::Object::Create("PlateX", &map->object());
    plate->AddComponent<engine::SpriteRenderer>();
    // Starts hidden, so that finding it active later proves a refused purchase showed it.
    plate->SetActive(false);
    fight->plateX = plate->GetComponent<engine::SpriteRenderer>();
  }

  Weapon* TowerAt(MapCell cell) const { return Map::aWeaponPlace(cell.x, cell.y); }

  CraftMode* craft = nullptr;
};

TEST_F(CraftModeTest, TheFightOpensPausedWithMoneyFromItsPlatesAndAPriceOf200) {
  EXPECT_EQ(CraftMode::instance, craft);
  EXPECT_EQ(Fight::money, 500) << "20 for each of 5 plates is less than the least amount";
  EXPECT_EQ(CraftMode::currNewTowerPrice, 200);
  EXPECT_TRUE(Fight::isGlobalPause) << "the help window holds the fight";
  EXPECT_GE(CraftMode::currTowerNum, 1);
  EXPECT_LE(CraftMode::currTowerNum, 6);
}

TEST_F(CraftModeTest, PurchasesPayTheShownPriceWhichRisesFasterInLaterWaves) {
  Fight::money = 10000;
  int paid = 0;
  for (const MapCell cell : {MapCell{0, 1}, MapCell{1, 1}, MapCell{5, 1}}) {
    // The draw decides the kind; the test takes kinds whose towers the data holds.
    const int kind = CraftMode::currTowerNum == 3 ? 2 : CraftMode::currTowerNum;
    // Written back even when unchanged: a drawn 3 becomes 2, and BuildWeapon then builds the kind
    // that the check below expects.
    CraftMode::currTowerNum = kind;
    const int before = Fight::money;
    craft->BuildWeapon(cell);
    ASSERT_NE(TowerAt(cell), nullptr);
    EXPECT_EQ(static_cast<int>(TowerAt(cell)->buildName), kind);
    // Adds up what really left the purse, so the sum tests the charge itself and not just the
    // displayed price.
    paid += before - Fight::money;
  }
  // Each early purchase lifts the price by 10: 200, 210 and 220 make 630 paid, and the fourth
  // tower would cost 230.
  EXPECT_EQ(paid, 200 + 210 + 220);
  EXPECT_EQ(CraftMode::currNewTowerPrice, 230);
  // With the wave count at 3 the same purchase lifts the price by 16 instead of 10, from 230 to
  // 246.
  WaveManager::waveCount = 3;
  CraftMode::currTowerNum = 1;
  craft->BuildWeapon({6, 1});
  EXPECT_EQ(CraftMode::currNewTowerPrice, 230 + 16);
}

TEST_F(CraftModeTest, ShortMoneyOrACutPathBuildsNothingAndKeepsPriceAndNextTower) {
  // One less than the price of 200, the closest amount that must still be refused.
  Fight::money = 199;
  const int kind = CraftMode::currTowerNum;
  craft->BuildWeapon({0, 1});
  EXPECT_EQ(TowerAt({0, 1}), nullptr);
  EXPECT_EQ(Fight::money, 199);
  EXPECT_EQ(CraftMode::currTowerNum, kind);

  // Now the money is ample, so the only ground for refusal is that a tower on this plate would cut
  // the road to the base.
  Fight::money = 1000;
  craft->BuildWeapon(kCuttingPlate);
  EXPECT_EQ(TowerAt(kCuttingPlate), nullptr);
  // The refused attempt must leave no trace: the cell stays open to the road graph and is still a
  // plate.
  EXPECT_TRUE(Map::roadGraph(kCuttingPlate.x, kCuttingPlate.y));
  EXPECT_EQ(Map::aMap(kCuttingPlate.x, kCuttingPlate.y), MapObjType::Plate);
  EXPECT_TRUE(fight->plateX->object().activeSelf()) << "the refusal mark blinks";
  EXPECT_EQ(Fight::money, 1000);
  EXPECT_EQ(CraftMode::currNewTowerPrice, 200);
  EXPECT_EQ(CraftMode::currTowerNum, kind);
}

TEST_F(CraftModeTest, TwoTowersOfOneKindAndLevelMergeIntoOneLevelHigher) {
  // The fight opens paused, and the merge below needs running frames to finish.
  fight->SetPause(false);
  Fight::money = 10000;
  const auto place = [&](MapCell cell, Weapon::WName kind, int level) {
    // Build takes no cell; the tower goes to the cell last clicked, so the click is set first. The
    // level is then overwritten to get the pairs the test needs.
    map->currIMapClick = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
    EXPECT_TRUE(BuildingManager::Build(static_cast<int>(kind), "", nullptr, 0, false, true));
    Weapon* tower = TowerAt(cell);
    tower->level = level;
    return tower;
  };
  Weapon* a = place({0, 1}, Weapon::WName::Tank, 2);
  Weapon* b = place({1, 1}, Weapon::WName::Tank, 2);
  Weapon* c = place({5, 1}, Weapon::WName::Tank, 3);
  Weapon* d = place({6, 1}, Weapon::WName::Tank, 3);
  EXPECT_FALSE(craft->CheckMatch(*c, *d)) << "level 3 is the highest on sale";
  // Levels 2 and 3 do not match, and in the next check a tower does not match itself.
  EXPECT_FALSE(craft->CheckMatch(*a, *c));
  EXPECT_FALSE(craft->CheckMatch(*a, *a));
  a->SetHero(true);
  craft->SetLines(*a);
  EXPECT_EQ(craft->aArrows.size(), 0u) << "the scene has no line template here";
  // The first argument is the tower that stays. It takes over the hero flag at once, while its
  // level is read only after a second of frames.
  ASSERT_TRUE(craft->CheckMatch(*b, *a));
  EXPECT_TRUE(b->isHero);
  EXPECT_FALSE(a->isHero);
  RunFrames(kFramesPerSecond);
  EXPECT_EQ(b->level, 3);
  // Either state counts as gone: still on its way out, or already switched off.
  EXPECT_TRUE(a->isRemoving || !a->object().activeSelf());
}

TEST_F(CraftModeTest, TheBuyIconPulsesOnceEachTimeTheMoneyReachesThePrice) {
  engine::Object* icon = engine::Object::Create("Icon", &map->object());
  // The fill is read back through the money; the pulse is the ready badge and the flag.
  engine::Object* ready = engine::Object::Create("Ready", icon);
  craft->ready = ready;
  // The price is 200, so 100 is below it and the later 250 above it.
  Fight::money = 100;
  CraftMode::SetIco();
  EXPECT_FALSE(ready->activeSelf());
  EXPECT_FALSE(craft->isScale);
  Fight::money = 250;
  CraftMode::SetIco();
  EXPECT_TRUE(ready->activeSelf());
  EXPECT_TRUE(craft->isScale);
  Fight::money = 100;
  // Here the test does not call SetIco itself; the flag must fall through the money panel's own
  // update.
  UIManager::SetMoney(0);
  EXPECT_FALSE(craft->isScale) << "the money panel redraws the icon in craft mode";
}

TEST(CraftModeDraw, TheNextTowerIsDrawnWithTheHologramMostlyTurnedIntoAMinigun) {
  engine::World::Reset();
  // A fixed seed makes the draws repeat from run to run, so the tolerances below cannot fail by
  // chance on some runs only.
  engine::Random::Seed(3);
  engine::Object* root = engine::Object::Create("Map");
  auto* craft = root->AddComponent<CraftMode>();
  std::array<int, 7> counts{};
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) {
    craft->SetRandomTower();
    ++counts[static_cast<size_t>(CraftMode::currTowerNum)];
  }
  EXPECT_EQ(counts[0], 0);
  // Of 60000 draws these kinds get 10000 each, give or take 600.
  for (int kind : {1, 4, 5, 6}) EXPECT_NEAR(counts[static_cast<size_t>(kind)], kDraws / 6, kDraws / 100);
  // Kind 3 would also have a sixth, or 10 in 60, but 7 of those go to kind 2. That gives 17 in 60,
  // or 17000 draws, for kind 2 and 3 in 60, or 3000, for kind 3.
  EXPECT_NEAR(counts[2], kDraws * 17 / 60, kDraws / 100);
  EXPECT_NEAR(counts[3], kDraws / 20, kDraws / 100);
  engine::World::Reset();
}

// Builds blocks by hand instead of reading them from a level, and keeps plain pointers to them in
// list order, so a test can still look at a block after it has left the static list.
class TemporaryBlocksTest : public FightFixture {
 protected:
  // Blocks on the plates of row 1 of a wide map, in the given order of cells.
  void LayBlocks(int count) {
    // Two columns more than blocks: for 10 blocks the rows are 12 wide, the base is at (11, 0),
    // and the blocks take columns 10 down to 1 of row 1.
    std::vector<std::string> rows = {std::string(static_cast<size_t>(count) + 2, '.'),
                                     std::string(static_cast<size_t>(count) + 2, 'P')};
    rows[0].back() = 'B';
    StartFight(rows, {0, 0}, {count + 1, 0}, "");
    // The list is static, so anything already in it would distort the counts.
    TemporaryPlateBlock::aTempBlocksObjs.clear();
    for (int i = 0; i < count; ++i) {
      // Listed from the right, so the order of the list differs from the order by position.
      const int x = count - i;
      engine::Object* object = engine::Object::Create("Block", &map->object());
      auto* block = object->AddComponent<TemporaryPlateBlock>();
      block->buldozer = engine::Object::Create("Buldozer", object);
      block->buldozer->SetActive(false);
      block->mapX = x;
      block->mapY = 1;
      // Since the block is made by hand, its cell must be marked and closed to the road graph here
      // too; otherwise the later check that the cell is reopened would prove nothing.
      Map::aMap(x, 1) = MapObjType::TempBlock;
      Map::roadGraph(x, 1) = false;
      TemporaryPlateBlock::aTempBlocksObjs.emplace_back(block);
      blocks.push_back(block);
    }
  }

  int Remaining() const { return static_cast<int>(TemporaryPlateBlock::aTempBlocksObjs.size()); }

  std::vector<TemporaryPlateBlock*> blocks;
};

TEST_F(TemporaryBlocksTest, WavesFreeTheirShareInListOrderAndAllAreFreeByTheLastWave) {
  LayBlocks(10);
  WaveManager::aWaves = WaveList(5);
  std::vector<int> freed;
  for (int wave = 0; wave < 5; ++wave) {
    WaveManager::waveCount = wave;
    const int before = Remaining();
    TemporaryPlateBlock::RemoveBlocks();
    freed.push_back(before - Remaining());
  }
  // The shares fit the blocks left divided by the waves left, rounded up: 10 / 4 gives 3, 7 / 3
  // gives 3, 4 / 2 gives 2 and 2 / 1 gives 2, which makes all 10.
  EXPECT_EQ(freed, (std::vector<int>{0, 3, 3, 2, 2}));
  // The first block of the list lies furthest right; it went first and its cell is a plate again.
  EXPECT_EQ(Map::aMap(10, 1), MapObjType::Plate);
  EXPECT_TRUE(Map::roadGraph(10, 1));
  EXPECT_TRUE(blocks[0]->object().activeSelf()) << "the bulldozer blinks first";
  // Blinking takes 2.2 seconds, or 132 frames; two more allow for rounding.
  RunFrames(static_cast<int>(2.2f * kFramesPerSecond) + 2);
  for (TemporaryPlateBlock* block : blocks) EXPECT_FALSE(block->object().activeSelf());
}

TEST_F(TemporaryBlocksTest, ABlockBlinksElevenTimesThenHides) {
  LayBlocks(2);
  WaveManager::aWaves = WaveList(2);
  WaveManager::waveCount = 1;
  TemporaryPlateBlock::RemoveBlocks();
  TemporaryPlateBlock* block = blocks[0];
  int toggles = 0;
  // Read after RemoveBlocks, which has already made the first toggle. The loop therefore sees 10
  // changes, and one is added in the check.
  bool shown = block->buldozer->activeSelf();
  int frames = 0;
  // The limit of 300 frames ends the loop if the block never hides.
  while (block->object().activeSelf() && frames < 5 * kFramesPerSecond) {
    engine::World::RunFrame();
    ++frames;
    toggles += block->buldozer->activeSelf() != shown;
    shown = block->buldozer->activeSelf();
  }
  EXPECT_EQ(toggles + 1, 11) << "the first toggle comes at once";
  EXPECT_NEAR(frames, 2.2f * kFramesPerSecond, 2);
}

TEST_F(TemporaryBlocksTest, SurvivalFreesAThirtiethOfTheBlocksAfterItsFirstWave) {
  GlobalVars::FightMode = FightMode::Survival;
  LayBlocks(12);
  WaveManager::surviveWaveNum = 1;
  TemporaryPlateBlock::RemoveBlocks();
  EXPECT_EQ(Remaining(), 12);
  for (int wave = 2; wave <= 4; ++wave) {
    WaveManager::surviveWaveNum = wave;
    TemporaryPlateBlock::RemoveBlocks();
  }
  // A thirtieth of 12 is only 0.4, yet waves 2 to 4 free three blocks between them, so a share
  // below one does not round down to nothing.
  EXPECT_EQ(Remaining(), 9);
}

// Sets the mode only; each test starts its own fight, because the wave text differs.
class EscapeModeTest : public FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    GlobalVars::FightMode = FightMode::Escape;
  }

  // Lays a barrel as if an enemy had dropped it: spawned from the pool, its counter at zero and
  // entered in the static list that ScanBarrel and ResetBarrels work through.
  FuelBarrel* Lying(glm::vec3 at) {
    engine::Object* made = engine::Pool::Spawn(EscapeMode::kBarrelTemplate, at, &map->object());
    auto* barrel = made->GetComponent<FuelBarrel>();
    barrel->counter = 0;
    EscapeMode::aBarrel.emplace_back(barrel);
    return barrel;
  }
};

TEST_F(EscapeModeTest, CarriersTakeBarrelsWhileAnyAreLeftAndEachOneOutCostsOneArmour) {
  StartFight(kBentRoad, {0, 0}, {5, 3}, "1 atv 3 1 22 0 0 0");
  EXPECT_EQ(EscapeMode::numOfFuelBarrel, 10);
  EXPECT_FLOAT_EQ(Baza::armor, 10);
  // Fewer barrels than the three enemies, so that one of them has to go without.
  EscapeMode::numOfFuelBarrel = 2;
  RunFrames(6);
  countdown->OnClick();
  int carriers = 0;
  std::set<Enemy*> seen;
  const int frames = RunUntil(
      [&] {
        for (Enemy* enemy : Living())
          if (seen.insert(enemy).second) carriers += enemy->isFuelBarrel;
        return !ui->openWindow.empty();
      },
      60 * kFramesPerSecond);
  // Fewer frames than the limit means that a window did open and the wait did not simply run out.
  EXPECT_LT(frames, 60 * kFramesPerSecond);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(carriers, 2);
  EXPECT_EQ(EscapeMode::numOfFuelBarrel, 0);
  EXPECT_FLOAT_EQ(Baza::armor, 8) << "the third enemy left with nothing";
  for (Enemy* enemy : seen) EXPECT_EQ(enemy->fuelBarrel.TryGet(), nullptr);
}

TEST_F(EscapeModeTest, ALyingBarrelBlinksAtItsEndAndRollsBackFasterAtDoubleSpeed) {
  StartFight(kBentRoad, {0, 0}, {5, 3}, "");
  EscapeMode::numOfFuelBarrel = 9;
  FuelBarrel* barrel = Lying({0, 0, 0});
  const int total = barrel->total;
  // Blinking is confined to the last ten counts, so a shorter life would leave no steady part to
  // check.
  ASSERT_GT(total, 10);
  std::vector<int> hiddenAt;
  for (int tick = 0; tick < total; ++tick) {
    EscapeMode::ScanBarrel();
    if (!barrel->spr->enabled()) hiddenAt.push_back(barrel->counter);
  }
  for (int counter : hiddenAt) {
    EXPECT_GT(counter, total - 10);
    EXPECT_EQ(counter % 3, 0);
  }
  EXPECT_FALSE(hiddenAt.empty());
  EXPECT_EQ(EscapeMode::aBarrel.size(), 1u);
  // After exactly total scans the barrel still lies there; one more takes it past the end, back to
  // the stock (9 becomes 10) and into the pool.
  EscapeMode::ScanBarrel();
  EXPECT_TRUE(EscapeMode::aBarrel.empty());
  EXPECT_EQ(EscapeMode::numOfFuelBarrel, 10);
  EXPECT_FALSE(engine::Pool::IsSpawned(&barrel->object()));
  EXPECT_EQ(barrel->counter, 0);

  fight->SpeedX2();
  FuelBarrel* fast = Lying({0, 0, 0});
  int ticks = 0;
  while (!EscapeMode::aBarrel.empty() && ticks < 2 * total) {
    EscapeMode::ScanBarrel();
    ++ticks;
  }
  // Fits a counter that rises by two a scan and must pass total: with a total of 40, scan 20
  // reaches 40 and scan 21 goes beyond it.
  EXPECT_EQ(ticks, total / 2 + 1);
  EXPECT_FALSE(engine::Pool::IsSpawned(&fast->object()));
}

TEST_F(EscapeModeTest, AnEnemyWithoutABarrelTakesTheFirstDroppedOneStrictlyWithinReach) {
  StartFight(kBentRoad, {0, 0}, {5, 3}, "");
  engine::Object* body = engine::Object::Create("Enemy", &map->object());
  auto* enemy = body->AddComponent<Enemy>();
  enemy->child = engine::Object::Create("Picture", body);
  // This one lies right at the limit of reach and must be passed over, though it is first in the
  // list.
  FuelBarrel* edge = Lying({0.4f, 0, 0});
  Lying({0.1f, 0.3f, 0});
  // The nearest of the three at 0.1, but the barrel before it, about 0.32 away, is taken: list
  // order decides, not distance.
  FuelBarrel* second = Lying({-0.1f, 0, 0});
  EscapeMode::ResetBarrels(*enemy);
  ASSERT_TRUE(enemy->isFuelBarrel);
  EXPECT_EQ(EscapeMode::aBarrel.size(), 2u);
  EXPECT_EQ(EscapeMode::aBarrel[0].TryGet(), edge);
  EXPECT_EQ(EscapeMode::aBarrel[1].TryGet(), second);
  EXPECT_EQ(enemy->fuelBarrel->object().parent(), enemy->child.TryGet());
  EXPECT_EQ(enemy->fuelBarrel->transform().localPosition(), glm::vec3(0, 0.1f, -0.2f));

  // Killed, it drops the barrel near where it stood.
  body->transform().SetPosition({2, 1, 1});
  // Kept before the kill, because the enemy lets go of its barrel in checkDead.
  FuelBarrel* carried = enemy->fuelBarrel.TryGet();
  enemy->life = 0;
  enemy->checkDead();
  EXPECT_FALSE(enemy->isFuelBarrel);
  ASSERT_EQ(EscapeMode::aBarrel.back().TryGet(), carried);
  // The drop may stray up to 0.15 on each axis, so x lies between 1.85 and 2.15; the tiny extra
  // absorbs float rounding.
  EXPECT_LE(std::abs(carried->transform().position().x - 2), 0.15f + 1e-5f);
  EXPECT_LE(std::abs(carried->transform().position().y - 1), 0.15f + 1e-5f);
  EXPECT_TRUE(carried->object().activeInHierarchy());
}

}  // namespace
