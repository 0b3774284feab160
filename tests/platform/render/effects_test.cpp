/*
 * Checks the burn effect, screen overlays, coordinate conversion, saved camera shots and window
 * size changes. The burn test reads the offscreen target, while the overlay test detaches it and
 * reads the back buffer after RenderFrame. The conversion and window tests draw nothing and
 * compare the numbers the engine reports after a size change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "offscreen.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"

namespace {

TEST_F(OffscreenTest, BurnEatsTheSpriteByItsAmount) {
  engine::Camera* camera = MakeCamera();
  MakeSquare("Whole", {-2, 2, 0}, 2, {1, 0, 0, 1});
  auto* burnt = MakeSquare("Burnt", {-2, -2, 0}, 2, {1, 0, 0, 1});
  burnt->SetBurn(1);
  auto* half = MakeSquare("HalfBurnt", {2, -2, 0}, 3, {1, 0, 0, 1});
  half->SetBurn(0.5f);
  camera->Render();
  const std::vector<uint8_t> pixels = target->ReadPixels();
  EXPECT_EQ(At(pixels, {-2, 2}), kRed);
  EXPECT_EQ(At(pixels, {-2, -2}), kBlack);
  // Half burnt: some of its pixels are gone, some remain.
  int gone = 0, kept = 0;
  // A step of 0.125 units is one pixel, so this visits 16 x 16 = 256 pixels, all inside the
  // square. Only exact black counts as gone; a partly burnt pixel counts as kept.
  for (float x = 1.0f; x < 3.0f; x += 0.125f)
    for (float y = -3.0f; y < -1.0f; y += 0.125f) (At(pixels, {x, y}) == kBlack ? gone : kept)++;
  EXPECT_GT(gone, 20);
  EXPECT_GT(kept, 20);
}

// Screen overlays (interface canvases) draw in pixels from the bottom left, after the cameras,
// clipped where they ask.
TEST_F(OffscreenTest, OverlaysDrawInScreenPixelsWithClips) {
  MakeCamera()->SetTargetTexture(nullptr);
  const int id = engine::Graphics::AddOverlay(0, [](engine::DrawList& list) {
    const uint32_t green = engine::PackColor({0, 1, 0, 1});
    auto quad = [&](glm::vec4 r) {
      list.AddQuad(
          {}, {engine::Vertex{{r.x, r.y}, {0, 1}, green}, engine::Vertex{{r.x + r.z, r.y}, {1, 1}, green},
               engine::Vertex{{r.x + r.z, r.y + r.w}, {1, 0}, green},
               engine::Vertex{{r.x, r.y + r.w}, {0, 0}, green}});
    };
    quad({0, 0, 16, 16});
    // The clip keeps x 32 to 40 of a quad spanning x 24 to 56, so 28 and 44 lie in the quad and
    // still stay black.
    list.PushClip({32, 0, 8, 64});
    quad({24, 24, 32, 16});
    list.PopClip();
  });
  engine::Graphics::RenderFrame();
  engine::Graphics::RemoveOverlay(id);
  const std::vector<uint8_t> pixels = engine::Graphics::ReadBackBuffer();
  auto pixel = [&](int x, int yFromBottom) {
    // Rows are stored from the top: y = 2 from the bottom is row 64 - 1 - 2 = 61.
    const size_t at = (static_cast<size_t>(kSize - 1 - yFromBottom) * kSize + static_cast<size_t>(x)) * 4;
    return glm::ivec4{pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  };
  EXPECT_EQ(pixel(2, 2), kGreen);
  EXPECT_EQ(pixel(20, 2), kBlack);
  EXPECT_EQ(pixel(36, 30), kGreen);
  EXPECT_EQ(pixel(28, 30), kBlack);  // outside the clip
  EXPECT_EQ(pixel(44, 30), kBlack);
}

TEST_F(OffscreenTest, CameraConversionsAndViewports) {
  engine::Camera* camera = MakeCamera();
  camera->SetTargetTexture(nullptr);
  engine::Screen::SetSize({200, 100});
  camera->transform().SetPosition({10, 5, -50});
  camera->orthographicSize = 2;
  // Two units are 50 pixels, so 25 pixels per unit: x = 6 is 4 units left of the camera and lands
  // at 100 - 4 * 25 = 0. The z is the distance from the camera.
  EXPECT_EQ(camera->WorldToScreenPoint({10, 5, 0}), glm::vec3(100, 50, 50));
  EXPECT_EQ(camera->WorldToScreenPoint({6, 3, 0}), glm::vec3(0, 0, 50));
  EXPECT_EQ(camera->ScreenToWorldPoint({200, 100, 50}), glm::vec3(14, 7, 0));
  // The right half of the screen: half as wide, so it sees half as far to each side.
  camera->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_EQ(camera->pixelRect(), glm::ivec4(100, 0, 100, 100));
  EXPECT_EQ(camera->WorldToScreenPoint({10, 5, 0}), glm::vec3(150, 50, 50));
  // The viewport is now square and sees 2 units to each side, so its left edge is at 10 - 2 = 8.
  // Depth 0 gives the camera's own z.
  EXPECT_EQ(camera->ScreenToWorldPoint({100, 0, 0}), glm::vec3(8, 3, -50));
  const glm::vec3 round = camera->ScreenToWorldPoint(camera->WorldToScreenPoint({9.3f, 4.1f, 1}));
  EXPECT_NEAR(round.x, 9.3f, 1e-4f);
  EXPECT_NEAR(round.y, 4.1f, 1e-4f);
}

TEST_F(OffscreenTest, CameraShotsAreWrittenAsPng) {
  engine::Camera* camera = MakeCamera({0, 0, 0, 0});
  MakeSquare("Red", {0, 0, 0}, 4, {1, 0, 0, 0.5f});
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "iron-detour-camera-shot-test.png";
  // Asserted because file_size throws when there is no file.
  ASSERT_TRUE(engine::Graphics::SaveCameraShot(*camera, 32, 32, file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  std::filesystem::remove(file);
  EXPECT_EQ(camera->targetTexture(), target);  // its own target is given back
}

}  // namespace

namespace {

TEST_F(OffscreenTest, TheWindowTakesANewSizeAndFullScreen) {
  engine::Screen::SetResolution(96, 80, false);
  EXPECT_EQ(engine::Screen::size(), glm::ivec2(96, 80));
  EXPECT_FALSE(engine::Screen::fullscreen());
  engine::Screen::SetResolution(0, 0, true);
  EXPECT_TRUE(engine::Screen::fullscreen());
  EXPECT_EQ(engine::Screen::size(), engine::Screen::displaySize());
}

}  // namespace
