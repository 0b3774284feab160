#pragma once

#include <gtest/gtest.h>

#include "app/driver.h"
#include "battlefield/map.h"
#include "battlefield/mini_map.h"
#include "platform/scene/templates.h"

// A headless game with the fight map made from its template, as the global map keeps one, and the
// level previews that the mode windows build beside it.
class LevelPreviewFixture : public testing::Test {
 protected:
  void SetUp() override {
    PlayDriver::Options options;
    options.headless = true;
    ASSERT_TRUE(driver.Open(options)) << driver.error();
    engine::Object* made = engine::Templates::Instantiate("map/map", nullptr);
    ASSERT_NE(made, nullptr) << engine::Templates::LastError();
    map = made->GetComponent<Map>();
    ASSERT_NE(map, nullptr);
  }

  // A fresh preview of a level, as each window makes one; null when it cannot be built.
  MiniMap* Preview(int level) const {
    engine::Object* made = engine::Templates::Instantiate("global_map/level_preview", nullptr);
    if (!made) return nullptr;
    auto* built = made->GetComponent<MiniMap>();
    return built && built->StartMiniMap(level, *map) ? built : nullptr;
  }

  PlayDriver driver;
  const Map* map = nullptr;
};
