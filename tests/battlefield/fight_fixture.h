#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battlefield/calc_balance.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/road_map_fixture.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_line_anim.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "enemies/baza.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pool.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

// Advances the entries' countdown every frame while it shows, as the fight camera does.
class CountdownDriver : public engine::Component {
  ENGINE_COMPONENT(CountdownDriver)
 public:
  StartPointManager* countdown = nullptr;

 protected:
  void Frame() override {
    if (countdown && countdown->isActive) countdown->OnUpdate();
  }
};

// A headless fight on a hand-made road: the map object with its pool, countdown and panels, the
// grids and first paths that the map's construction would leave, then the driver, whose creation
// starts the level.
class FightFixture : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Tweens::Reset();
    engine::Random::Seed(7);
    GLU::SetStartParams();
    GlobalVars::CurrLevel = 1;
    GlobalVars::FightMode = FightMode::Normal;
    CalcBalance::StartMoney = 100;
    CalcBalance::TileDamageKoef = 0;
    CalcBalance::KMapKoefCorrection = 1;
    CalcBalance::StartPointsByWave = {};
  }

  void TearDown() override {
    engine::World::Reset();
    engine::Tweens::Reset();
  }

  // Rows of the road (see RoadMapFixture); `entry` and `base` are cells of it.
  void StartFight(const std::vector<std::string>& rows, MapCell entry, MapCell base, std::string waves) {
    roads.Load(rows);
    CalcBalance::WavesStr = std::move(waves);
    engine::Object* root = engine::Object::Create("Map");
    map = root->AddComponent<Map>();
    map->aStartNodes = {{entry.x, entry.y}};
    map->aBazaNodes = {{base.x, base.y}};
    PathLogic::map = map;
    engine::Object::Create("EnemyPool", root)->AddComponent<EnemyPool>();
    countdown = engine::Object::Create("StartPoints", root)->AddComponent<StartPointManager>();
    engine::Object::Create("Camera", root)->AddComponent<CountdownDriver>()->countdown = countdown;
    ui = engine::Object::Create("UI", root)->AddComponent<UIManager>();
    baza = engine::Object::Create("Baza", root)->AddComponent<Baza>();
    map->aBazaObj = {baza};
    if (beforeFight) beforeFight(*root);
    fight = engine::Object::Create("Fight", root)->AddComponent<Fight>();
    fight->aPathes = PathLogic::SetFirstTimePathes(false);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::World::RunFrame();
  }

  // Runs frames until the condition holds or the limit passes; the frames run.
  template <typename Condition>
  int RunUntil(Condition condition, int limit) {
    int frames = 0;
    while (!condition() && frames < limit) {
      engine::World::RunFrame();
      ++frames;
    }
    return frames;
  }

  std::vector<Enemy*> Living() const {
    std::vector<Enemy*> living;
    for (const auto& handle : *fight->aEnemy)
      if (Enemy* enemy = handle.TryGet()) living.push_back(enemy);
    return living;
  }

  // Adds what a test's fight needs on the map object before the driver starts the level.
  std::function<void(engine::Object& root)> beforeFight;
  RoadMapFixture roads;
  Map* map = nullptr;
  StartPointManager* countdown = nullptr;
  UIManager* ui = nullptr;
  Baza* baza = nullptr;
  Fight* fight = nullptr;
};

// A road east from (0, 0), turning south at (5, 0) to the base at (5, 3).
inline const std::vector<std::string> kBentRoad = {
    ".....+",
    "     .",
    "     .",
    "     B",
};
