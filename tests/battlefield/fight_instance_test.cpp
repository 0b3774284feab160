#include <gtest/gtest.h>

#include "battlefield/fight.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "sample_fight.h"

namespace {

// The fight's driver is forgotten with its scene: windows of the global map ask for it (closing
// the settings there resumed a driver already destroyed).
TEST(FightDriver, IsForgottenWhenItsSceneEnds) {
  ASSERT_NO_FATAL_FAILURE(ChooseSampleFight("summer"));
  engine::Screen::SetSize({1280, 720});
  ASSERT_TRUE(engine::SceneManager::LoadNow("1")) << engine::SceneManager::Failure();
  ASSERT_NE(Fight::instance, nullptr);
  ASSERT_TRUE(engine::SceneManager::LoadNow("start")) << engine::SceneManager::Failure();
  EXPECT_EQ(Fight::instance, nullptr);
  engine::World::Reset();
}

}  // namespace
