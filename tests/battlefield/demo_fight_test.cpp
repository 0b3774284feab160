#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "battlefield/effects/indicators.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/pseudo_fight.h"
#include "core/global_vars.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pool.h"
#include "platform/base/random.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "towers/kinds/hologram.h"
#include "towers/weapon.h"

namespace {

constexpr int kFramesPerSecond = 60;

class DemoFightTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Tweens::Reset();
    engine::Random::Seed(11);
    engine::Screen::SetSize({1280, 720});
    GlobalVars::CurrLevel = 0;
    GlobalVars::MapStringEditor.clear();
    ASSERT_TRUE(engine::Templates::BuildScene(PseudoFight::kScene)) << engine::Templates::LastError();
    demo = engine::World::FindComponent<PseudoFight>();
    ASSERT_NE(demo, nullptr);
  }

  void TearDown() override {
    engine::World::Reset();
    engine::Tweens::Reset();
  }

  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) engine::World::RunFrame();
  }

  static int EnemiesMade() { return static_cast<int>(engine::World::FindComponents<Enemy>(true).size()); }

  static size_t ObjectsUnder(const engine::Object& object) {
    size_t count = 1;
    for (size_t i = 0; i < object.childCount(); ++i) count += ObjectsUnder(*object.child(i));
    return count;
  }

  // The resident memory of this process in MiB.
  static double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
  }

  static size_t Objects() {
    size_t count = 0;
    for (const engine::Object* root : engine::World::Roots()) count += ObjectsUnder(*root);
    return count;
  }

  PseudoFight* demo = nullptr;
};

TEST_F(DemoFightTest, TheTowersStandAtTheirLevelsAndTheBaseTowerIsRaisedOnce) {
  EXPECT_TRUE(PseudoFight::isPseudoFightEnebled);
  struct Row {
    MapCell cell;
    Weapon::WName kind;
    int level;
    bool hero;
  };
  using W = Weapon::WName;
  const Row rows[] = {
      {{14, 8}, W::GHouse, 5, false},  {{14, 9}, W::Minigun, 2, true},   {{17, 8}, W::Hologram, 3, false},
      {{18, 10}, W::Tank, 1, false},   {{18, 6}, W::PVO, 4, false},      {{19, 5}, W::Tank, 5, true},
      {{19, 4}, W::AZS, 5, true},      {{15, 1}, W::Minigun, 3, false},  {{22, 11}, W::GHouse, 5, false},
      {{23, 11}, W::PVO, 5, false},    {{24, 11}, W::PVO, 2, false},     {{24, 9}, W::GHouse, 3, false},
      {{25, 9}, W::Minigun, 2, false}, {{24, 7}, W::Hologram, 2, false}, {{25, 7}, W::Tank, 5, false},
      {{23, 5}, W::PVO, 3, false},     {{24, 5}, W::Radar, 1, false},    {{28, 10}, W::Tank, 4, false},
  };
  for (const Row& row : rows) {
    const Weapon* tower = Map::aWeaponPlace(row.cell.x, row.cell.y);
    ASSERT_NE(tower, nullptr) << row.cell.x << "," << row.cell.y;
    EXPECT_EQ(tower->buildName, row.kind) << row.cell.x << "," << row.cell.y;
    EXPECT_EQ(tower->level, row.level) << row.cell.x << "," << row.cell.y;
    EXPECT_EQ(tower->isHero, row.hero) << row.cell.x << "," << row.cell.y;
    EXPECT_FALSE(tower->isBuilding) << "built at once";
  }
  const auto* tesla = dynamic_cast<const Hologram*>(Map::aWeaponPlace(17, 8));
  ASSERT_NE(tesla, nullptr);
  EXPECT_EQ(tesla->currMode, Hologram::HoloMode::Tesla);
  const Weapon* baseTower = Map::aWeaponPlace(23, 3);
  ASSERT_NE(baseTower, nullptr);
  EXPECT_TRUE(baseTower->isBase);
  EXPECT_EQ(baseTower->level, 2) << "one level above its start";
}

// One enemy a second, none with a life bar; the hundred and first brings the energy strike, which
// clears the field a second and a half later; then the count starts again.
TEST_F(DemoFightTest, AnEnemyASecondAndAnEnergyStrikeOnEveryHundredAndFirst) {
  EXPECT_EQ(demo->pseudoEnrgStrikeCounter, 1) << "the first enemy comes at once";
  RunSeconds(10.5f);
  EXPECT_EQ(demo->pseudoEnrgStrikeCounter, 11);
  for (const auto& handle : *demo->aEnemy) {
    const Enemy* enemy = handle.TryGet();
    if (enemy && enemy->lifeLine) {
      EXPECT_FALSE(enemy->lifeLine->object().activeSelf());
    }
  }
  while (demo->pseudoEnrgStrikeCounter != 0) engine::World::RunFrame();
  ASSERT_TRUE(demo->energyStrike);
  EXPECT_TRUE(demo->energyStrike->activeSelf());
  // From one strike to the next: a hundred and one enemies, the field cleared after 1.5 s.
  constexpr int kAfterTheBlow = 96;
  int frames = 0, sent = 0, last = 0;
  while (sent < 300) {
    engine::World::RunFrame();
    if (++frames == kAfterTheBlow) {
      EXPECT_FALSE(demo->energyStrike->activeSelf());
      EXPECT_LE(demo->aEnemy->size(), 2u) << "the strike cleared the field but for the enemies sent since";
    }
    if (demo->pseudoEnrgStrikeCounter == last) continue;
    ++sent;
    last = demo->pseudoEnrgStrikeCounter;
    if (last == 0) break;
  }
  EXPECT_EQ(sent, 101);
}

// An hour of demonstration: the units that left the field are destroyed, so what lives stays as
// it was after the first minutes, and so does the memory.
TEST_F(DemoFightTest, ItRunsAnHourWithoutGatheringUnits) {
  constexpr int kMinutes = 60;
  RunSeconds(120);
  const int early = EnemiesMade();
  const size_t earlyObjects = Objects();
  const double earlyMiB = ResidentMiB();
  int most = early;
  size_t mostObjects = earlyObjects;
  for (int minute = 2; minute < kMinutes; ++minute) {
    RunSeconds(60);
    most = std::max(most, EnemiesMade());
    mostObjects = std::max(mostObjects, Objects());
  }
  EXPECT_LT(most, early + 60) << "units gathered from " << early << " to " << most;
  EXPECT_LT(mostObjects, earlyObjects + earlyObjects / 4)
      << "objects gathered from " << earlyObjects << " to " << mostObjects;
  EXPECT_LT(EnemyPool::Instance->list.size(), 200u);
  const double lateMiB = ResidentMiB();
  RecordProperty("resident_MiB_after_2_minutes", std::to_string(earlyMiB));
  RecordProperty("resident_MiB_after_an_hour", std::to_string(lateMiB));
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer keeps freed memory in quarantine, so the resident size is weighed in the
  // release build only; the object counts above hold in both.
  // Allocator slack and the log's buffers; a unit kept for good a second would be far more.
  constexpr double kMemorySlackMiB = 24;
  EXPECT_LT(lateMiB - earlyMiB, kMemorySlackMiB)
      << "memory went from " << earlyMiB << " to " << lateMiB << " MiB";
#endif
}

TEST_F(DemoFightTest, TheFlagEndsWithTheDemonstration) {
  EXPECT_TRUE(PseudoFight::isPseudoFightEnebled);
  engine::World::Reset();
  EXPECT_FALSE(PseudoFight::isPseudoFightEnebled);
}

}  // namespace
