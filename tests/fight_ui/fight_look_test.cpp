#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fight_scene.h"
#include "fight_ui/circle_menu.h"
#include "platform/render/graphics.h"
#include "platform/ui/layout_report.h"

namespace {

// The fight's interface drawn offscreen at three window shapes: every text fits and has its
// glyphs, every control shown is on screen and large enough for a finger. Set IRON_SHOT_DIR to
// keep the pictures.
class FightLook : public testing::TestWithParam<glm::ivec2> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Open(GetParam(), false));
    // Enough for some kinds and not for others, so that both price colours show.
    Fight::money = kMoney;
    UIManager::SetMoney(0);
  }
  static constexpr int kMoney = 450;
  void TearDown() override { scene.Close(); }

  void CheckAndShoot(const std::string& name) {
    engine::AppLoop::RunFrames(20);
    const engine::LayoutReport report = engine::ReportLayout();
    for (const engine::TextReport& text : report.texts) {
      EXPECT_FALSE(text.overflows) << name << ": " << text.path << ": " << text.text;
      EXPECT_EQ(text.missingGlyphs, 0) << name << ": " << text.path;
    }
    for (const engine::ControlReport& control : report.controls) {
      EXPECT_TRUE(control.onScreen) << name << ": " << control.path;
      EXPECT_GE(control.shortSide, 88 - 0.01f) << name << ": " << control.path;
    }
    if (const char* folder = std::getenv("IRON_SHOT_DIR")) {
      const glm::ivec2 size = GetParam();
      const auto file = std::filesystem::path(folder) /
                        (name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
      EXPECT_TRUE(engine::Graphics::SaveScreenshot(file));
    }
  }

  FightScene scene;
};

TEST_P(FightLook, HudAndBothBuildPagesFitAndReadWell) {
  scene.ui->ShowNextWaveButton(true);
  CheckAndShoot("hud");
  scene.ui->ShowNextWaveButton(false);

  const auto plate = scene.PlateNearMiddle();
  ASSERT_TRUE(plate.has_value());
  FightScene::Tap(scene.ScreenOf(plate->x, plate->y));
  ASSERT_TRUE(scene.ui->weaponPanel->object().activeInHierarchy());
  scene.ui->weaponPanel->OnTowerButton(2);
  CheckAndShoot("build_attack");

  // Research opens the support buildings.
  GlobalVars::aOpenWeapon.fill(true);
  scene.map->OnCloseBtnUpdWindow();
  FightScene::Tap(scene.ScreenOf(plate->x, plate->y));
  scene.ui->weaponPanel->OnTumblerClick();
  scene.ui->weaponPanel->OnTowerButton(8);
  CheckAndShoot("build_support");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FightLook,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768),
                                         glm::ivec2(2560, 1080)));

}  // namespace
