/*
 * Opens the app loop without a window, builds one object with a camera, a particle system and a
 * sprite, and runs it until its own component asks to quit. The sizes of screen and textures must
 * hold although no graphics context exists, and drawing must be callable yet issue no draw calls.
 */
#include <gtest/gtest.h>

#include "platform/app/app_loop.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace {

class Quitter : public engine::Component {
  ENGINE_COMPONENT(Quitter)
 public:
  int frames = 0;

 protected:
  void Frame() override {
    // The count is compared with == so that Quit is called once, in frame 600; its argument is
    // what AppLoop::Run returns.
    if (++frames == 600) engine::AppLoop::Quit(3);
  }
};

// With no window the same objects run frame after frame as fast as they can, and everything that
// would draw keeps its sizes without a graphics context.
TEST(Headless, ScenesRunWithoutGraphics) {
  engine::World::Reset();
  std::string error;
  engine::AppOptions options;
  options.headless = true;
  options.size = {1920, 1080};
  ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
  EXPECT_FALSE(engine::Graphics::available());
  EXPECT_EQ(engine::Screen::size(), glm::ivec2(1920, 1080));

  engine::Object* root = engine::Object::Create("Root");
  auto* quitter = root->AddComponent<Quitter>();
  root->AddComponent<engine::Camera>();
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  particles->loop = true;
  particles->rate = 10;
  root->AddComponent<engine::SpriteRenderer>()->sprite =
      engine::Sprites::Create(engine::Texture::Create(8, 8, {}), {0, 0, 8, 8}, {0.5f, 0.5f}, 8);
  const auto target = engine::RenderTexture::Create(64, 32);
  EXPECT_EQ(target->texture().size(), glm::ivec2(64, 32));
  EXPECT_TRUE(target->ReadPixels().empty());

  // Frames are counted as a difference, so the test doesn't depend on where the counter stands.
  const long before = engine::Time::frameCount();
  EXPECT_EQ(engine::AppLoop::Run(), 3);
  EXPECT_EQ(quitter->frames, 600);
  EXPECT_EQ(engine::Time::frameCount() - before, 600);
  EXPECT_GT(particles->particleCount(), 0);
  engine::AppLoop::DrawNow();
  engine::Graphics::RenderFrame();
  EXPECT_EQ(engine::Graphics::LastFrameStats().drawCalls, 0);
  // Culling works without graphics too: the sprite and the particle system are the two renderers
  // seen.
  EXPECT_EQ(engine::Camera::main()->VisibleRenderers().size(), 2u);
  engine::World::Reset();
  engine::AppLoop::Close();
}

}  // namespace
