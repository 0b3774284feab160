#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battlefield/map.h"
#include "battlefield/modes/night_mode.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "fight_ui/tutor_manager.h"
#include "platform/app/app_loop.h"
#include "platform/base/paths.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace {

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

// The night sample level as the fight scene draws it, whole, by day and by night. The pictures
// land in the temporary folder's iron-detour-map/, to be looked at; the test checks that the night
// hides most of the meadow under its fog and leaves the lit circles round the base and the
// entries open.
class NightFightPicture : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    engine::AppOptions options;
    options.size = {kShotWidth, kShotHeight};
    options.vsync = false;
    ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Tweens::Reset();
    engine::AppLoop::Close();
  }

  // The share of the picture's pixels that show meadow.
  float Shoot(FightMode mode, const std::string& name) {
    engine::World::Reset();
    engine::Tweens::Reset();
    const auto sample = engine::Paths::ReadData("levels/samples/night.txt");
    EXPECT_TRUE(sample.has_value());
    GlobalVars::MapStringEditor = std::string(SplitKeepEmpty(sample.value_or(""), "&&&")[0]);
    GlobalVars::CurrLevel = 1;
    GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 1);  // won before: no lesson
    GlobalVars::FightMode = mode;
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
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "iron-detour-map";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::Graphics::SaveScreenshot(folder / (name + "_fight.png")));
    const std::vector<uint8_t> pixels = engine::Graphics::ReadBackBuffer();
    constexpr int kGreenLead = 10;
    size_t meadow = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
      meadow += pixels[i + 1] > pixels[i] + kGreenLead && pixels[i + 1] > pixels[i + 2] + kGreenLead;
    return static_cast<float>(meadow) / static_cast<float>(pixels.size() / 4);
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
