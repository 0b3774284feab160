/*
 * Renders small scenes and compares pixels, or for lightning the generated points, with values
 * worked out by hand. Most tests place squares with MakeSquare, call Camera::Render into the
 * fixture's 64 x 64 target, read it back and sample it with At, at 8 pixels per world unit. The
 * back buffer and the frame statistics are reached through Graphics::RenderFrame instead. A scene
 * has to be complete before the render, and pixels are read after it into a local copy.
 */
#include <gtest/gtest.h>

#include "offscreen.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_mask.h"

namespace {

using engine::MaskInteraction;

TEST_F(OffscreenTest, SortingLayerThenOrderThenDepth) {
  engine::Camera* camera = MakeCamera();
  // Sorting layer beats order: the red square is on a later layer.
  auto* red = MakeSquare("Red", {-2, 0, 0}, 2, {1, 0, 0, 1});
  // Red and green cover the same square, so sorting alone decides: the layer has to win even
  // against order 10.
  red->sortingLayer.index = 1;
  auto* green = MakeSquare("Green", {-2, 0, 0}, 2, {0, 1, 0, 1});
  green->sortingOrder = 10;
  // Order beats depth: blue has the higher order although it is further back.
  auto* blue = MakeSquare("Blue", {2, 0, 5}, 2, {0, 0, 1, 1});
  blue->sortingOrder = 1;
  MakeSquare("Green2", {2, 0, -5}, 2, {0, 1, 0, 1});
  // Same layer and order: the smaller z is in front, whatever the tree order.
  MakeSquare("Near", {0, 2.5f, -1}, 1, {1, 0, 0, 1});
  MakeSquare("Far", {0, 2.5f, 1}, 1, {0, 0, 1, 1});
  camera->Render();
  const std::vector<uint8_t> pixels = target->ReadPixels();
  EXPECT_EQ(At(pixels, {-2, 0}), kRed);
  EXPECT_EQ(At(pixels, {2, 0}), kBlue);
  EXPECT_EQ(At(pixels, {0, 2.5f}), kRed);
  EXPECT_EQ(At(pixels, {0, -3}), kBlack);
}

TEST_F(OffscreenTest, CullingMaskAndDisabledRenderersHide) {
  engine::Camera* camera = MakeCamera();
  // Only bit 0 is set, which leaves out layer 3. The other two squares are hidden by the
  // renderer's and the object's own switch.
  camera->cullingMask.bits = 1u << 0;
  auto* other = MakeSquare("OtherLayer", {-2, 0, 0}, 2, {1, 0, 0, 1});
  other->object().SetLayer(3);
  auto* disabled = MakeSquare("Disabled", {2, 0, 0}, 2, {1, 0, 0, 1});
  disabled->SetEnabled(false);
  auto* inactive = MakeSquare("Inactive", {0, 2, 0}, 1, {1, 0, 0, 1});
  inactive->object().SetActive(false);
  camera->Render();
  const std::vector<uint8_t> pixels = target->ReadPixels();
  EXPECT_EQ(At(pixels, {-2, 0}), kBlack);
  EXPECT_EQ(At(pixels, {2, 0}), kBlack);
  EXPECT_EQ(At(pixels, {0, 2}), kBlack);
}

TEST_F(OffscreenTest, MaskInteractionShowsInsideOrOutside) {
  engine::Camera* camera = MakeCamera();
  // The mask covers the left half of the view.
  engine::Object* maskObject = engine::Object::Create("Mask");
  maskObject->transform().SetPosition({-2, 0, 0});
  maskObject->transform().SetLocalScale({1, 2, 1});
  // The sprite is 4 units square; scaled by 2 in y it spans x -4 to 0 and y -4 to 4.
  maskObject->AddComponent<engine::SpriteMask>()->sprite = Square(4);
  auto* inside = MakeSquare("Inside", {0, 2, 0}, 8, {1, 0, 0, 1});
  inside->maskInteraction = MaskInteraction::VisibleInsideMask;
  // Half of 8 units fills y 0 to 4, and the other square y -4 to 0, so the probes test each
  // interaction on both sides of the mask's edge.
  inside->transform().SetLocalScale({1, 0.5f, 1});
  auto* outside = MakeSquare("Outside", {0, -2, 0}, 8, {0, 1, 0, 1});
  outside->maskInteraction = MaskInteraction::VisibleOutsideMask;
  outside->transform().SetLocalScale({1, 0.5f, 1});
  camera->Render();
  const std::vector<uint8_t> pixels = target->ReadPixels();
  EXPECT_EQ(At(pixels, {-2, 2}), kRed);
  EXPECT_EQ(At(pixels, {2, 2}), kBlack);
  EXPECT_EQ(At(pixels, {-2, -2}), kBlack);
  EXPECT_EQ(At(pixels, {2, -2}), kGreen);
}

// A camera draws a red top half and blue bottom half into a texture; a second camera shows that
// texture through sprites, once copied and once handed over, which must keep the top on top.
TEST_F(OffscreenTest, RenderTextureShownThroughASpriteKeepsItsOrientation) {
  auto shot = engine::RenderTexture::Create(16, 16);
  engine::Camera* first = MakeCamera();
  first->SetTargetTexture(shot);
  // The halves are put on layer 1 and the second camera draws only layer 0, so red and blue reach
  // its picture only through the texture.
  first->cullingMask.bits = 1u << 1;
  for (auto [name, y, color] :
       {std::tuple{"Top", 2.0f, glm::vec4(1, 0, 0, 1)}, std::tuple{"Bottom", -2.0f, glm::vec4(0, 0, 1, 1)}}) {
    engine::SpriteRenderer* half = MakeSquare(name, {0, y, 0}, 8, color);
    half->object().SetLayer(1);
    half->transform().SetLocalScale({1, 0.5f, 1});
  }
  first->Render();
  first->SetTargetTexture(nullptr);
  first->SetEnabled(false);
  // The copy has to come first: TakeTexture leaves the render texture with neither framebuffer nor
  // texture.
  const engine::Texture copied = shot->CopyToTexture();
  const engine::Texture taken = shot->TakeTexture();
  EXPECT_EQ(shot->framebuffer(), 0u);
  EXPECT_FALSE(shot->texture());
  ASSERT_EQ(taken.size(), glm::ivec2(16, 16));

  engine::Camera* second = MakeCamera({0, 1, 0, 1});
  second->cullingMask.bits = 1u << 0;
  for (auto [name, x, texture] : {std::tuple{"Copied", -2.0f, copied}, std::tuple{"Taken", 2.0f, taken}}) {
    engine::Object* shown = engine::Object::Create(name);
    shown->transform().SetPosition({x, 0, 0});
    shown->transform().SetLocalScale({0.5f, 1, 1});
    // 16 pixels at 4 per unit make 4 units, narrowed to 2 by the scale. The sprites span x -3 to
    // -1 and 1 to 3, so the green background shows at x = 0.
    shown->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprites::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 4);
  }
  second->Render();
  const std::vector<uint8_t> pixels = target->ReadPixels();
  for (const float x : {-2.0f, 2.0f}) {
    EXPECT_EQ(At(pixels, {x, 1}), kRed) << x;
    EXPECT_EQ(At(pixels, {x, -1}), kBlue) << x;
  }
  EXPECT_EQ(At(pixels, {0, 0}), kGreen);
}

TEST_F(OffscreenTest, TintFlipAdditiveAndStatistics) {
  engine::Camera* camera = MakeCamera();
  // Left half red, right half blue, so a flip shows.
  const std::vector<uint8_t> halves{255, 0, 0, 255, 0, 0, 255, 255};
  // At 1 pixel per unit each texel is a unit wide, and nearest filtering keeps the two colours
  // from mixing at the probes.
  const engine::SpriteRef sprite = engine::Sprites::Create(
      engine::Texture::Create(2, 1, halves, engine::TextureFilter::Nearest), {0, 0, 2, 1}, {0.5f, 0.5f}, 1);
  engine::Object* flipped = engine::Object::Create("Flipped");
  flipped->transform().SetPosition({0, 2, 0});
  auto* renderer = flipped->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->flipX = true;
  // Half-transparent white over it, then additive green over black.
  MakeSquare("Veil", {0, 2, -1}, 2, {1, 1, 1, 0.5f});
  auto* glow = MakeSquare("Glow", {0, -2, 0}, 2, {0, 1, 0, 1});
  // Base lies behind at z 1 and is drawn first, so green is added to its red: 255, 255, 0.
  glow->blendMode = engine::BlendMode::Additive;
  MakeSquare("Base", {0, -2, 1}, 2, {1, 0, 0, 1});
  camera->Render();
  const std::vector<uint8_t> pixels = target->ReadPixels();
  const glm::ivec4 left = At(pixels, {-0.5f, 2});
  const glm::ivec4 right = At(pixels, {0.5f, 2});
  // Half-transparent white over blue lifts red from 0 to about 128 and leaves blue at 255; the
  // margin allows for rounding.
  EXPECT_NEAR(left.b, 255, 2);  // blue came to the left
  EXPECT_NEAR(left.r, 128, 2);
  EXPECT_NEAR(right.r, 255, 2);
  EXPECT_NEAR(right.g, 128, 2);
  EXPECT_EQ(At(pixels, {0, -2}), (glm::ivec4{255, 255, 0, 255}));

  engine::Graphics::RenderFrame();
  // The additive sprite cannot share a draw with the alpha-blended ones, hence at least two draw
  // calls for the four sprites.
  EXPECT_EQ(engine::Graphics::LastFrameStats().sprites, 4);
  EXPECT_GE(engine::Graphics::LastFrameStats().drawCalls, 2);
}

TEST_F(OffscreenTest, BackBufferScreenshotIsWrittenRightSideUp) {
  engine::Camera* camera = MakeCamera();
  // Without a target texture the camera draws to the window, which is kSize square too, so At also
  // fits the back buffer.
  camera->SetTargetTexture(nullptr);
  MakeSquare("Top", {0, 2, 0}, 8, {1, 0, 0, 1})->transform().SetLocalScale({1, 0.5f, 1});
  engine::Graphics::RenderFrame();
  const std::vector<uint8_t> pixels = engine::Graphics::ReadBackBuffer();
  // At indexes without a bounds check, so a buffer of another size must end the test here.
  ASSERT_EQ(pixels.size(), static_cast<size_t>(kSize * kSize * 4));
  EXPECT_EQ(At(pixels, {0, 3}), kRed);
  EXPECT_EQ(At(pixels, {0, -3}), kBlack);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "iron-detour-shot-test.png";
  EXPECT_TRUE(engine::Graphics::SaveScreenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  std::filesystem::remove(file);
}

}  // namespace

#include "platform/render/lightning_bolt.h"
#include "platform/render/line_renderer.h"

namespace {

TEST_F(OffscreenTest, LineColourRunsAlongItsGradient) {
  engine::Camera* camera = MakeCamera();
  engine::Object* object = engine::Object::Create("Line");
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->positions = {{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}};
  line->startWidth = line->endWidth = 1;
  line->colorGradient.keys = {{0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1, {0, 0, 1, 1}}};
  camera->Render();
  const std::vector<uint8_t> pixels = target->ReadPixels();
  // This point is 0.1 along a line of 6 units. With green reached halfway, a linear blend leaves
  // red at about 246 there.
  EXPECT_GT(At(pixels, {-2.9f, 0}).r, 240);
  EXPECT_GT(At(pixels, {0, 0}).g, 240);
  EXPECT_GT(At(pixels, {2.9f, 0}).b, 240);
  EXPECT_EQ(At(pixels, {0, 1}), kBlack);
}

TEST_F(OffscreenTest, LightningJoinsItsPointsThroughAJaggedPath) {
  engine::Object* object = engine::Object::Create("Bolt");
  auto* line = object->AddComponent<engine::LineRenderer>();
  auto* bolt = object->AddComponent<engine::LightningBolt>();
  bolt->generations = 4;
  bolt->SetPoints({-3, 1, 0}, {3, -1, 0});
  // Each generation halves the segments, so 4 of them give 16 segments and 17 points.
  ASSERT_EQ(line->positionCount(), 17);
  EXPECT_EQ(line->positions.front(), glm::vec3(-3, 1, 0));
  EXPECT_EQ(line->positions.back(), glm::vec3(3, -1, 0));
  // The straight line between the ends is y = -x / 3, so y + x / 3 is a point's vertical offset
  // from it.
  float sideways = 0;
  for (const glm::vec3& point : line->positions)
    sideways = std::max(sideways, std::abs(point.y + point.x / 3));
  EXPECT_GT(sideways, 0.01f);
  EXPECT_LT(sideways, 2.0f);
  // A new path comes every interval; twice as often at double speed.
  const std::vector<glm::vec3> first = line->positions;
  // At speed 2 the 0.1 s pass in 0.05 s, three frames of 1/60 s: two frames keep the path from
  // Trigger, four replace it. At normal speed that would take six.
  bolt->interval = 0.1f;
  bolt->speed = 2;
  bolt->Trigger();
  const std::vector<glm::vec3> second = line->positions;
  EXPECT_NE(first, second);
  for (int i = 0; i < 2; ++i) engine::World::RunFrame();
  EXPECT_EQ(line->positions, second);
  for (int i = 0; i < 2; ++i) engine::World::RunFrame();
  EXPECT_NE(line->positions, second);
}

}  // namespace
