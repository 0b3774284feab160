#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/app_loop.h"
#include "platform/base/paths.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_report.h"
#include "platform/ui/rect_transform.h"

namespace {

// The sample window drawn offscreen at two window sizes: every text fits and has its glyphs, every
// control is on screen and large enough for a finger, and the picture has the window on it. Set
// IRON_SHOT_DIR to keep the pictures.
class SampleWindow : public testing::TestWithParam<glm::ivec2> {};

TEST_P(SampleWindow, ReadsWellAndFits) {
  const glm::ivec2 size = GetParam();
  engine::World::Reset();
  engine::EventSystem::Reset();
  std::string error;
  engine::AppOptions options;
  options.size = size;
  options.vsync = false;
  ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
  ASSERT_EQ(engine::Screen::size(), size);
  const std::string xml = engine::Paths::ReadData("scenes/ui_sample.xml").value_or("");
  for (const std::string& atlas : engine::Sprites::AtlasesUsedBy(xml))
    ASSERT_TRUE(engine::Sprites::LoadAtlas(atlas));
  ASSERT_TRUE(engine::Templates::BuildScene("ui_sample")) << engine::Templates::LastError();
  engine::AppLoop::RunFrames(2);

  // Show the hover and pressed faces on two of the buttons.
  auto centre = [](const char* path) {
    return engine::World::Find(path)->GetComponent<engine::RectTransform>()->WorldRect().center();
  };
  engine::Input::InjectMouseMove(centre("Canvas/Window/Buttons/Hover"));
  engine::Input::InjectTouch(engine::Input::FingerFor(7, true), engine::TouchAction::Down,
                             centre("Canvas/Window/Buttons/Pressed"));
  engine::AppLoop::RunFrames(2);

  const engine::LayoutReport report = engine::ReportLayout();
  EXPECT_GE(report.texts.size(), 20u);
  for (const engine::TextReport& text : report.texts) {
    EXPECT_FALSE(text.overflows) << text.path << ": " << text.text;
    EXPECT_EQ(text.missingGlyphs, 0) << text.path;
  }
  EXPECT_GE(report.controls.size(), 12u);
  for (const engine::ControlReport& control : report.controls) {
    EXPECT_TRUE(control.onScreen) << control.path;
    EXPECT_GE(control.shortSide, 88 - 0.01f) << control.path;
  }
  const engine::UiRect window =
      engine::World::Find("Canvas/Window")->GetComponent<engine::RectTransform>()->WorldRect();
  EXPECT_GE(window.min.x, 0);
  EXPECT_GE(window.min.y, 0);
  EXPECT_LE(window.max().x, static_cast<float>(size.x));
  EXPECT_LE(window.max().y, static_cast<float>(size.y));
  EXPECT_GT(engine::Graphics::LastFrameStats().sprites, 60);
  if (const char* folder = std::getenv("IRON_SHOT_DIR")) {
    const auto file = std::filesystem::path(folder) /
                      ("ui_sample_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
    EXPECT_TRUE(engine::Graphics::SaveScreenshot(file));
  }
  engine::Input::Reset();
  engine::EventSystem::Reset();
  engine::World::Reset();
  engine::AppLoop::Close();
}

// 16:9 at two sizes, and the narrowest and widest windows the game supports (4:3, 21:9).
INSTANTIATE_TEST_SUITE_P(Sizes, SampleWindow,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(2560, 1440), glm::ivec2(1024, 768),
                                         glm::ivec2(2520, 1080)));

}  // namespace
