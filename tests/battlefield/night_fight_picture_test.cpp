#include <gtest/gtest.h>

#include <string>

#include "battlefield/map.h"
#include "battlefield/modes/night_mode.h"
#include "core/global_vars.h"
#include "fight_ui/tutor_manager.h"
#include "map_picture.h"
#include "platform/app/app_loop.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/templates.h"
#include "sample_fight.h"

namespace {

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

// The night sample level as the fight scene draws it, whole, by day and by night. The pictures
// land in the temporary folder's iron-detour-map/, to be looked at; the test checks that the night
// hides most of the meadow under its fog and leaves the lit circles round the base and the
// entries open.
class NightFightPicture : public testing::Test {
 protected:
  void SetUp() override { map_picture::OpenWindow(kShotWidth, kShotHeight); }
  void TearDown() override { map_picture::CloseWindow(); }

  // The share of the picture's pixels that show meadow.
  float Shoot(FightMode mode, const std::string& name) {
    ChooseSampleFight("night", mode);
    if (HasFatalFailure()) return 0;
    GlobalVars::isFight = true;
    EXPECT_TRUE(engine::Templates::BuildScene("1")) << engine::Templates::LastError();
    if (!Map::instance) return 0;
    engine::AppLoop::RunFrames(2);
    TutorManager::HideAll();
    if (engine::Camera* camera = Map::instance->camera1.TryGet()) {
      camera->orthographicSize = Map::maxOrthoSize;
      camera->transform().SetPosition({0, 0, camera->transform().position().z});
    }
    // The lights grow for a second after the start.
    engine::AppLoop::RunFrames(90);
    EXPECT_TRUE(engine::Graphics::SaveScreenshot(map_picture::Folder() / (name + "_fight.png")));
    return map_picture::MeadowShare(engine::Graphics::ReadBackBuffer());
  }
};

TEST_F(NightFightPicture, TheFogHidesMostOfTheMeadowButNotTheLitCircles) {
  const float day = Shoot(FightMode::Normal, "day");
  EXPECT_EQ(NightMode::instance, nullptr);
  const float night = Shoot(FightMode::Night, "night");
  EXPECT_NE(NightMode::instance, nullptr);
  RecordProperty("meadow_by_day", std::to_string(day));
  RecordProperty("meadow_by_night", std::to_string(night));
  EXPECT_GT(day, 0.2f) << "the map fills much of the view";
  EXPECT_LT(night, day / 2) << "the fog covers most of it";
  EXPECT_GT(night, day / 50) << "the lights leave some of it open";
}

}  // namespace
