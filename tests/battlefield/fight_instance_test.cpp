#include <gtest/gtest.h>

#include "battlefield/fight.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "platform/base/paths.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace {

// The fight's driver is forgotten with its scene: windows of the global map ask for it (closing
// the settings there resumed a driver already destroyed).
TEST(FightDriver, IsForgottenWhenItsSceneEnds) {
  engine::World::Reset();
  engine::Tweens::Reset();
  engine::Screen::SetSize({1280, 720});
  const auto sample = engine::Paths::ReadData("levels/samples/summer.txt");
  ASSERT_TRUE(sample.has_value());
  GlobalVars::MapStringEditor = std::string(SplitKeepEmpty(*sample, "&&&")[0]);
  GlobalVars::CurrLevel = 1;
  GlobalVars::levels_normal.assign(1000, 1);
  GlobalVars::FightMode = FightMode::Normal;
  ASSERT_TRUE(engine::SceneManager::LoadNow("1")) << engine::SceneManager::Failure();
  ASSERT_NE(Fight::instance, nullptr);
  ASSERT_TRUE(engine::SceneManager::LoadNow("start")) << engine::SceneManager::Failure();
  EXPECT_EQ(Fight::instance, nullptr);
  engine::World::Reset();
}

}  // namespace
