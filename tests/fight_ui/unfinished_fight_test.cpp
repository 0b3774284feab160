/*
 * Writes a running fight to text and checks that a later start of its level rebuilds it, then
 * checks the global map's window that offers to continue such a fight. The first fixture opens the
 * fight scene directly and hands the text over through PrefsM::UncompleteStr and
 * UncompleteLevel::IsConstruct. The second stores a handwritten text and reaches the fight by taps
 * in the running app. Both hand-over values are static and outlive a scene, so they must be set
 * before the start that reads them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "app/driver.h"
#include "battlefield/uncomplete_level.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "enemies/enemy_pool.h"
#include "fight_scene.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "platform/scene/scene_manager.h"
#include "towers/building_manager.h"
#include "towers/strikes/mines.h"
#include "towers/weapon.h"

namespace {

// Scans column by column; both loops test the count, so the scan stops at the last plate needed. A
// map with too few plates gives a shorter list, which is why the caller checks the size.
std::vector<MapCell> FreePlates(size_t count) {
  std::vector<MapCell> plates;
  for (int x = 0; x < Map::WIDTH && plates.size() < count; ++x)
    for (int y = 0; y < Map::HEIGHT && plates.size() < count; ++y)
      if (Map::aMap(x, y) == MapObjType::Plate) plates.push_back({x, y});
  return plates;
}

// The first road cell that holds no object and also belongs to the road graph, or nothing if the
// map has none.
std::optional<MapCell> BareRoad() {
  for (int x = 0; x < Map::WIDTH; ++x)
    for (int y = 0; y < Map::HEIGHT; ++y)
      if (Map::aRoad(x, y) && Map::aMap(x, y) == MapObjType::nul && Map::roadGraph(x, y))
        return MapCell{x, y};
  return std::nullopt;
}

bool Build(Map& map, MapCell cell, Weapon::WName kind, int level, bool isHero) {
  // BuildingManager::Build gets no cell among its arguments; the clicked cell tells it where, so
  // this must be set before the call.
  map.currIMapClick = {static_cast<float>(cell.x), static_cast<float>(cell.y)};
  return BuildingManager::Build(static_cast<int>(kind), "", nullptr, level, isHero, true);
}

class UnfinishedFightTest : public testing::Test {
 protected:
  // The text and the flag would survive into the next test's start, even when a check has ended
  // this test halfway.
  void TearDown() override {
    scene.Close();
    PrefsM::UncompleteStr.clear();
    UncompleteLevel::IsConstruct = false;
  }
  FightScene scene;
};

// The text of a fight in its second wave, and the same fight rebuilt from it on a new start of
// the level: towers at their levels and cells, the mine stack, the money, the wave to come.
// A lesson level of several waves, played as a test fight of its map: no lesson runs.
constexpr const char* kSeveralWaves = "levels/complete/0003.txt";

TEST_F(UnfinishedFightTest, AWrittenFightIsRebuiltAsItStoodOnTheNextStart) {
  ASSERT_TRUE(scene.Open({1280, 720}, true, kSeveralWaves));
  // The test stands in the second wave, so the map must have one.
  ASSERT_GE(WaveManager::WaveCount(), 2);
  const std::vector<MapCell> plates = FreePlates(2);
  ASSERT_EQ(plates.size(), 2u);
  ASSERT_TRUE(Build(*scene.map, plates[0], Weapon::WName::Minigun, 3, false));
  ASSERT_TRUE(Build(*scene.map, plates[1], Weapon::WName::GHouse, 1, false));
  const auto road = BareRoad();
  ASSERT_TRUE(road);
  ASSERT_TRUE(BuildingManager::StandMines(road->x, road->y, 4, 1, true));
  Fight::money = 777;
  // Counts from 0: 1 is the second wave, which the text writes as 2.
  WaveManager::waveCount = 1;

  const std::string text = UncompleteLevel::ReadFightToStr(*scene.map->fight);
  const auto sections = UncompleteLevel::Sections(text);
  ASSERT_TRUE(sections) << text;
  const Weapon* minigun = Map::aWeaponPlace(plates[0].x, plates[0].y);
  ASSERT_NE(minigun, nullptr);
  // The 3 is the level given to Build above. The timer comes from the live tower, cut to a whole
  // number, so the check does not depend on how long building takes.
  const std::string record =
      fmt::format("2|{}|{}|3|0|{}", plates[0].x, plates[0].y, static_cast<int>(minigun->buildTimer));
  EXPECT_NE((*sections)[0].find(record), std::string::npos) << text;
  EXPECT_EQ((*sections)[1], "1");
  EXPECT_EQ((*sections)[2], "2") << "the wave counts from 1";
  EXPECT_EQ((*sections)[3], "777");
  EXPECT_EQ((*sections)[4], "0");
  // The stack's count comes first, then its cell. The closing bar matters: without it a stack at y
  // 1 would also match one at y 12.
  EXPECT_TRUE((*sections)[5].starts_with(fmt::format("4|{}|{}|", road->x, road->y))) << text;
  EXPECT_EQ((*sections)[6], "0");

  PrefsM::UncompleteStr = text;
  // Raised before the scene opens, because the start takes the text up only with this flag; the
  // start then lowers it again, as checked below.
  UncompleteLevel::IsConstruct = true;
  scene.Close();
  ASSERT_TRUE(scene.Open({1280, 720}, true, kSeveralWaves));
  EXPECT_FALSE(UncompleteLevel::IsConstruct);
  EXPECT_EQ(Map::aMap(plates[0].x, plates[0].y), MapObjType::Minigun);
  ASSERT_NE(Map::aWeaponPlace(plates[0].x, plates[0].y), nullptr);
  EXPECT_EQ(Map::aWeaponPlace(plates[0].x, plates[0].y)->level, 3);
  EXPECT_FALSE(Map::aWeaponPlace(plates[0].x, plates[0].y)->isBuilding) << "it had been built";
  EXPECT_EQ(Map::aMap(plates[1].x, plates[1].y), MapObjType::GHouse);
  EXPECT_EQ(Fight::money, 777);
  EXPECT_EQ(WaveManager::waveCount, 1);
  // The pool index must stand just past the first wave: pieces of 5 and 3 enemies would give 8,
  // the index of the second wave's first enemy.
  int firstWave = 0;
  for (const WavePiece& piece : WaveManager::aWaves[0]) firstWave += piece.numInPiece;
  EXPECT_EQ(EnemyPool::currIndex, firstWave) << "the pool goes on with the second wave's enemies";
  bool stackFound = false;
  // A handle may no longer lead to a stack, so TryGet's result is tested before its cell is
  // compared.
  for (const auto& handle : *scene.map->fight->aMines)
    if (const Mines* stack = handle.TryGet(); stack && stack->mapX == road->x && stack->mapY == road->y)
      stackFound = stack->numOfMines == 4;
  EXPECT_TRUE(stackFound);
}

// Survival counts its own waves; a fight without mines leaves their section empty; a start that
// does not take the stored fight up drops it.
TEST_F(UnfinishedFightTest, SurvivalWavesEmptySectionsAndAnOrdinaryStartDropTheText) {
  ASSERT_TRUE(scene.Open({1280, 720}, true));
  GlobalVars::FightMode = FightMode::Survival;
  WaveManager::surviveWaveNum = 6;
  // With this counter at 0, the expected 7 can only come from surviveWaveNum, 6 plus one.
  WaveManager::waveCount = 0;
  const std::string text = UncompleteLevel::ReadFightToStr(*scene.map->fight);
  const auto sections = UncompleteLevel::Sections(text);
  ASSERT_TRUE(sections);
  EXPECT_EQ((*sections)[2], "7");
  // The six ampersands are two separators with the empty mines section between them.
  EXPECT_NE(text.find("&&&3&&&&&&0&&&"), std::string::npos) << "mode, no mines, no capsule: " << text;

  PrefsM::UncompleteStr = text;
  scene.Close();
  // IsConstruct was not raised here, so this start is an ordinary one.
  ASSERT_TRUE(scene.Open({1280, 720}, true));
  EXPECT_TRUE(PrefsM::UncompleteStr.empty());
  EXPECT_FALSE(UncompleteLevel::Sections("4&&&2&&&1").has_value()) << "a text short of sections";
}

// The global map with the first four levels won (the fourth not fully, so that it is played again
// without its lesson) and a night fight of level 4 stored in its third wave; two taps on that
// sector, to choose and to enter it, ask what to do with the stored fight.
class ContinueWindowTest : public testing::Test {
 protected:
  // Both tests compare with this amount: continuing leaves it whole, a new fight takes
  // FUEL_ON_LEVEL from it.
  static constexpr int kFuel = 40;

  void SetUp() override {
    PlayDriver::Options options;
    options.headless = true;
    ASSERT_TRUE(driver.Open(options)) << driver.error();
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
    for (int i = 0; i < 3; ++i) GlobalVars::levels_normal[static_cast<size_t>(i)] = 100;
    GlobalVars::levels_normal[3] = 50;
    PrefsM::SaveLevels();
    GlobalVars::FuelNum = kFuel;
    PrefsM::SaveResources();
    // Sections in order: a tower on cell (3, 8) at level 2, level 4, wave 3, money 900, mode 2
    // (Night), no mines, then the rest.
    PrefsM::UncompleteStr = "1|3|8|2|0|0&&&4&&&3&&&900&&&2&&&&&&0&&&0,0,0,0,0,0&&&0";
    PrefsM::SaveUncompleteSector();
    PrefsM::SetINIT(2, '1');
    driver.RunFrames(1);
    ASSERT_TRUE(driver.Start()) << driver.error();
    // The manager can exist before its sectors do; waiting for both keeps the lookup below from
    // giving null.
    ASSERT_TRUE(driver.RunUntil(
        [] { return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(4); },
        "the global map", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
    driver.RunFrames(6);
    ASSERT_EQ(PrefsM::UncompleteStr.substr(0, 5), "1|3|8") << "the stored fight is read at the start";
    GSector* sector = GlobalManager::instance->GetGSectorByLevel(4);
    for (int tap = 0; tap < 2; ++tap) {
      // A sector spans four cells each way, and adding 2 lands inside it: coordX 3 covers cells 12
      // to 15, and the tap goes to 14.
      ASSERT_TRUE(driver.TapCell(4 * sector->coordX + 2, 4 * sector->coordY + 2)) << driver.error();
      driver.RunFrames(6);
    }
  }

  // Waits for the scene, the level and both instances together, so that a caller may read the
  // fight and the map right after it returns true. It returns false when the wait runs out.
  bool InFightOfLevel(int level) {
    return driver.RunUntil(
        [level] {
          return engine::SceneManager::ActiveName() == Preloader::kFightScene &&
                 GlobalVars::CurrLevel == level && Fight::instance && Map::instance;
        },
        "the fight", 3 * PlayDriver::kDefaultWaitFrames);
  }

  PlayDriver driver;
};

TEST_F(ContinueWindowTest, TheWindowTellsTheStoredFightAndTakesItUpWithoutFuel) {
  ASSERT_TRUE(driver.Shows("Unfinished fight")) << "the entry asks first";
  EXPECT_TRUE(driver.Shows("Wave: 3"));
  EXPECT_TRUE(driver.Shows("Mode: Night"));
  ASSERT_TRUE(driver.Tap("ContinueWindow/Panel/Continue")) << driver.error();
  ASSERT_TRUE(InFightOfLevel(4)) << driver.error();
  driver.RunFrames(6);
  EXPECT_EQ(GlobalVars::FightMode, FightMode::Night);
  EXPECT_EQ(GlobalVars::FuelNum, kFuel) << "the stored fight was paid for when it began";
  EXPECT_EQ(Fight::money, 900);
  // The stored wave 3 counts from 1, waveCount from 0.
  EXPECT_EQ(WaveManager::waveCount, 2);
}

TEST_F(ContinueWindowTest, ANewFightDropsTheStoredOneAndEntersTheChosenLevel) {
  ASSERT_TRUE(driver.Tap("ContinueWindow/Panel/NewFight")) << driver.error();
  ASSERT_TRUE(InFightOfLevel(4)) << driver.error();
  EXPECT_EQ(GlobalVars::FightMode, FightMode::Normal);
  EXPECT_EQ(GlobalVars::FuelNum, kFuel - GlobalVars::FUEL_ON_LEVEL);
  // The stored tower's cell: finding no GHouse there shows that the old fight was not rebuilt.
  EXPECT_NE(Map::aMap(3, 8), MapObjType::GHouse);
  EXPECT_TRUE(PrefsM::UncompleteStr.empty());
}

}  // namespace
