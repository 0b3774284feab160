#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battlefield/map.h"
#include "battlefield/map_loader.h"
#include "core/fight_mode.h"
#include "core/global_vars.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

// The fight scene with its map, built headless from level texts.
class MapSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Screen::SetSize({1280, 720});
    GlobalVars::isFight = false;
    GlobalVars::FightMode = FightMode::Normal;
    ASSERT_TRUE(engine::Templates::BuildScene("1")) << engine::Templates::LastError();
    map = engine::World::FindComponent<Map>();
    ASSERT_NE(map, nullptr);
  }
  void TearDown() override { engine::World::Reset(); }

  bool Build(const std::string& text) {
    auto* loader = map->GetComponent<MapLoader>();
    loader->mapLayer = map;
    return loader->Parse(text);
  }

  static RoadPiece& Tile(int x, int y) {
    RoadPiece* tile = Map::aRoad(x, y);
    EXPECT_NE(tile, nullptr) << x << "," << y;
    return *tile;
  }

  Map* map = nullptr;
};
