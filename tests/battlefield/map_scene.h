/*
 * Gives each map test a fresh world holding a tagged camera, the photographer and the map, made in
 * SetUp in that order. A test then feeds a level text to Build and reads the resulting cells
 * through Tile. The mode flags are static, so SetUp sets them again rather than inherit what an
 * earlier test left.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battlefield/map.h"
#include "battlefield/map_loader.h"
#include "core/fight_mode.h"
#include "core/global_vars.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

// The fight scene's map with its photographer and camera, without the fight's other parts, built
// headless from level texts.
class MapSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Screen::SetSize({1280, 720});
    GlobalVars::isFight = false;
    GlobalVars::FightMode = FightMode::Normal;
    engine::Object* camera = engine::Object::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -50});
    camera->AddComponent<engine::Camera>();
    ASSERT_NE(engine::Templates::Instantiate("map/photographer"), nullptr) << engine::Templates::LastError();
    engine::Object* root = engine::Templates::Instantiate("map/map");
    ASSERT_NE(root, nullptr) << engine::Templates::LastError();
    map = root->GetComponent<Map>();
    map->camera1 = camera->GetComponent<engine::Camera>();
  }
  void TearDown() override { engine::World::Reset(); }

  bool Build(const std::string& text) {
    // The loader sits on the map's own object and is given the map before Parse reads the text.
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
