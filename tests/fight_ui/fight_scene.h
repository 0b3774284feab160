/*
 * Brings up a real fight scene inside a test and drives it as a player would, with injected
 * touches and a counted number of frames. Open must succeed before the other members are used,
 * because ScreenOf and the tests go through the map and interface it finds. Much of the state is
 * static and shared by the whole process, so both Open and Close reset the engine's subsystems to
 * keep one test from leaking into the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "core/global_vars.h"
#include "fight_ui/ui_manager.h"
#include "platform/app/app_loop.h"
#include "platform/base/paths.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

// The fight scene on a sample level, in an offscreen window of the given size (or headless).
class FightScene {
 public:
  // Each false return has already recorded a test failure with its reason, so a fixture need only
  // assert the result.
  bool Open(glm::ivec2 size, bool headless, const std::string& level = "levels/samples/summer.txt") {
    engine::World::Reset();
    engine::Tweens::Reset();
    engine::EventSystem::Reset();
    engine::Input::Reset();
    std::string error;
    engine::AppOptions options;
    options.size = size;
    options.vsync = false;
    options.headless = headless;
    if (!engine::AppLoop::Open(options, error)) {
      ADD_FAILURE() << error;
      return false;
    }
    if (!headless)
      for (const std::string& atlas : engine::Sprites::Atlases()) engine::Sprites::LoadAtlas(atlas);
    const std::optional<std::string> sample = engine::Paths::ReadData(level);
    if (!sample) {
      ADD_FAILURE() << "no " << level;
      return false;
    }
    // These globals are set before BuildScene so that they are in place when the scene's objects
    // start.
    GlobalVars::MapStringEditor = *sample;
    GlobalVars::CurrLevel = 1;
    GlobalVars::FightMode = FightMode::Normal;
    GlobalVars::levels_normal.assign(1000, 1);  // a player past the lessons
    Map::IsLockMove = false;
    Map::IsPause = false;
    if (!engine::Templates::BuildScene("1")) {
      ADD_FAILURE() << engine::Templates::LastError();
      return false;
    }
    map = Map::instance;
    ui = UIManager::instance;
    if (!map || !ui || !map->fight) {
      ADD_FAILURE() << "the fight scene lacks its map, driver or interface";
      return false;
    }
    engine::AppLoop::RunFrames(2);
    return true;
  }

  void Close() {
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::World::Reset();
    engine::Tweens::Reset();
    engine::AppLoop::Close();
  }

  // The screen point of a road cell through the battle camera.
  glm::vec2 ScreenOf(int x, int y) const {
    const glm::vec3 world = Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST);
    return glm::vec2(map->camera1->WorldToScreenPoint(world));
  }

  // The first plate, counted from the middle of the map outwards.
  std::optional<MapCell> PlateNearMiddle() const {
    // Stays empty when the map has no plate, so callers check the result.
    std::optional<MapCell> best;
    int bestDistance = 0;
    for (int x = 0; x < Map::WIDTH; ++x)
      for (int y = 0; y < Map::HEIGHT; ++y) {
        if (Map::aMap(x, y) != MapObjType::Plate) continue;
        // Doubling the coordinates keeps the half-cell middle in whole numbers: for a width of 15,
        // columns 7 and 8 both score 1. On a tie the strict comparison below keeps the cell
        // scanned first.
        const int distance = std::abs(2 * x - Map::WIDTH) + std::abs(2 * y - Map::HEIGHT);
        if (!best || distance < bestDistance) {
          best = MapCell{x, y};
          bestDistance = distance;
        }
      }
    return best;
  }

  // A quick tap of the mouse at a screen point, with the frames it takes.
  static void Tap(glm::vec2 at) {
    // Press and release fall in separate frames. A tap therefore advances the game by three
    // frames, which tests that measure time must count.
    engine::Input::InjectTouch(engine::Input::FingerFor(1, true), engine::TouchAction::Down, at);
    engine::AppLoop::RunFrames(1);
    engine::Input::InjectTouch(engine::Input::FingerFor(1, false), engine::TouchAction::Up, at);
    engine::AppLoop::RunFrames(2);
  }

  static glm::vec2 Centre(const engine::Object& object) {
    // The object must carry a RectTransform.
    return object.GetComponent<engine::RectTransform>()->WorldRect().center();
  }

  // Borrowed from the scene's static instances and null until Open has built it.
  Map* map = nullptr;
  UIManager* ui = nullptr;
};
