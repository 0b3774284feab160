#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/app_loop.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

// A GLES context without a display (the offscreen video driver) and helpers to draw solid
// squares and read the colours back.
class OffscreenTest : public testing::Test {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    engine::World::Reset();
    std::string error;
    engine::AppOptions options;
    options.size = {kSize, kSize};
    options.vsync = false;
    ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
    target = engine::RenderTexture::Create(kSize, kSize);
  }
  void TearDown() override {
    engine::World::Reset();
    target.reset();
    engine::AppLoop::Close();
  }

  // A camera at the origin that sees 8 x 8 world units, drawing into `target`.
  engine::Camera* MakeCamera(glm::vec4 background = {0, 0, 0, 1}) {
    engine::Object* object = engine::Object::Create("Camera");
    object->transform().SetPosition({0, 0, -50});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = 4;
    camera->backgroundColor = engine::Color(background);
    camera->SetTargetTexture(target);
    return camera;
  }

  // A solid square sprite of `units` world units, centred on its position.
  static engine::SpriteRef Square(float units) {
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    return engine::Sprites::Create(engine::Texture::Create(4, 4, white), {0, 0, 4, 4}, {0.5f, 0.5f},
                                   4.0f / units);
  }

  engine::SpriteRenderer* MakeSquare(const char* name, glm::vec3 position, float units, glm::vec4 color) {
    engine::Object* object = engine::Object::Create(name);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Square(units);
    renderer->color = engine::Color(color);
    return renderer;
  }

  // The colour at a world point of the 8 x 8 view, as 0-255 RGBA.
  glm::ivec4 At(const std::vector<uint8_t>& pixels, glm::vec2 world) const {
    const int x = static_cast<int>((world.x + 4) / 8 * kSize);
    const int row = static_cast<int>((4 - world.y) / 8 * kSize);  // rows from the top
    const size_t at = (static_cast<size_t>(row) * kSize + static_cast<size_t>(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  std::shared_ptr<engine::RenderTexture> target;
};

inline constexpr glm::ivec4 kRed{255, 0, 0, 255};
inline constexpr glm::ivec4 kGreen{0, 255, 0, 255};
inline constexpr glm::ivec4 kBlue{0, 0, 255, 255};
inline constexpr glm::ivec4 kBlack{0, 0, 0, 255};
