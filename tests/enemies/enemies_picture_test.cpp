/*
 * Renders a mixed wave to an image file after checking how its flyers and bosses are drawn. The
 * fight runs until the whole wave has entered, then a camera is placed over the middle of the
 * living units and draws into a texture. The saved picture is for looking at: the test checks that
 * it could be written, not what it shows.
 */
#include <filesystem>

#include "enemies/kinds_fixture.h"
#include "platform/app/app_loop.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/picture_window.h"

namespace {

// A picture of a mixed wave on the road: ground units, road flyers with their shadows and a boss
// star, an aircraft above.
using EnemiesPictureTest = WithPictureWindow<KindsFixture>;

TEST_F(EnemiesPictureTest, AMixedWaveShowsItsShadowsStarsAndFacings) {
  StartWith(
      "1 school_bus 1 1 9 0 0 0, 1 rotorcraft 1 1 9 0 0 1, 1 abrams 1 1 9 0 0 1, 1 dirigible 1 1 9 0 0 0, "
      "1 droid 1 1 9 0 0 0, 1 solder2 2 1 9 0 0 0, 1 barracuda 1 1 9 0 0 0, 1 atv 2 1 9 0 0 0");
  // One more second follows so that the last unit has left its starting point.
  RunUntil([&] { return EnemyPool::currIndex >= EnemyPool::AllEnemyNum; }, 120 * kFramesPerSecond);
  RunFrames(kFramesPerSecond);
  int flyers = 0;
  int stars = 0;
  for (Enemy* enemy : Living()) {
    enemy->isRoadShield = false;
    if (enemy->flying) {
      ++flyers;
      ASSERT_TRUE(enemy->shadow);
      // The roles are the reverse of the names: sprR, the unit's own renderer, draws the black
      // shadow at 0.3 opacity, and the field called shadow holds the visible craft.
      EXPECT_EQ(enemy->sprR->color.rgba, glm::vec4(0, 0, 0, 0.3f));
      EXPECT_EQ(enemy->shadow->sprite, enemy->sprR->sprite) << "shadow and craft face the same way";
    }
    // Adds one only when all three conditions hold. The wave has two bosses, the entries ending in
    // 1: rotorcraft and abrams.
    stars += enemy->isBoss && enemy->bossStar && enemy->bossStar->activeInHierarchy();
  }
  EXPECT_GE(flyers, 2);
  EXPECT_EQ(stars, 2);

  engine::Object* cameraObject = engine::Object::Create("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color(0.42f, 0.55f, 0.36f, 1);
  glm::vec3 middle{0.0f};
  // Dividing each position by the number of units before adding gives their average.
  for (Enemy* enemy : Living()) middle += enemy->transform().position() / static_cast<float>(Living().size());
  cameraObject->transform().SetPosition({middle.x, middle.y + 0.4f, -50});
  camera->orthographicSize = 1.6f;
  auto target = engine::RenderTexture::Create(kShotWidth, kShotHeight);
  camera->SetTargetTexture(target);
  camera->Render();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "iron-detour-enemies";
  // Does nothing if the folder is left from an earlier run.
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(
      engine::Graphics::SavePng(folder / "mixed_wave.png", kShotWidth, kShotHeight, target->ReadPixels()));
}

}  // namespace
