#include <gtest/gtest.h>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "platform/base/paths.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace {

TEST(MapInTheFightScene, TheSceneBuildsItsLevelHeadlessAndItsCameraDrivesTheCountdown) {
  engine::World::Reset();
  engine::Tweens::Reset();
  engine::Screen::SetSize({1280, 720});
  const auto sample = engine::Paths::ReadData("levels/samples/summer.txt");
  ASSERT_TRUE(sample.has_value());
  GlobalVars::MapStringEditor = std::string(SplitKeepEmpty(*sample, "&&&")[0]);
  GlobalVars::CurrLevel = 1;
  GlobalVars::levels_normal.assign(1000, 1);  // won before: no lesson holds the countdown
  GlobalVars::FightMode = FightMode::Normal;
  ASSERT_TRUE(engine::Templates::BuildScene("1")) << engine::Templates::LastError();
  Map* map = Map::instance;
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->fight, nullptr);
  EXPECT_EQ(Map::WIDTH, 16);
  EXPECT_EQ(Map::HEIGHT, 12);
  ASSERT_EQ(map->aBazaObj.size(), 1u);
  EXPECT_FALSE(map->aBazaObj[0]->object().activeSelf());  // baked into the map
  // Both entries reach the base: one along the road under the bridge, one over it and through
  // the teleport.
  ASSERT_EQ(map->fight->aPathes.size(), 2u);
  for (const Path& path : map->fight->aPathes) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (GraphNode{15, 6}));
  }
  EXPECT_FALSE(map->layerRoads->activeSelf());
  EXPECT_TRUE(map->layerBridges->activeSelf());

  ASSERT_NE(map->SPManger, nullptr);
  map->SPManger->NewWave();
  for (int frame = 0; frame < 60; ++frame) engine::World::RunFrame();
  EXPECT_NEAR(map->SPManger->counter, 1.0f, 1e-3f);
  engine::World::Reset();
}

}  // namespace
