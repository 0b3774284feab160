#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battlefield/map.h"
#include "battlefield/map_loader.h"
#include "battlefield/photographer.h"
#include "core/global_vars.h"
#include "map_picture.h"
#include "platform/base/paths.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/templates.h"

namespace {

// The sample maps are 16 x 12 road cells: 17.8 x 9.4 world units with the baked margin. They are
// drawn at the bake's 100 pixels per unit, so every baked pixel lands on one of the screen's.
constexpr int kShotWidth = 1920;
constexpr int kShotHeight = 1080;

struct Look {
  const char* level;
  FightMode mode;
};

class MapBakeTest : public testing::TestWithParam<Look> {
 protected:
  void SetUp() override {
    map_picture::OpenWindow(kShotWidth, kShotHeight);
    // The scene loader loads the atlases a scene names before building it; these copies are made
    // straight from the templates, so the test loads them itself.
    for (const std::string& atlas : engine::Sprites::Atlases()) engine::Sprites::LoadAtlas(atlas);
  }
  void TearDown() override { map_picture::CloseWindow(); }

  // The picture of the sample level, with its static layers baked or live.
  std::vector<uint8_t> Shoot(bool baked) {
    engine::World::Reset();
    GlobalVars::isFight = true;
    GlobalVars::FightMode = GetParam().mode;
    engine::Object* cameraObject = engine::Object::Create("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -50});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = static_cast<float>(kShotHeight) / 2 / Photographer::kPixelsPerUnit;
    camera->backgroundColor = engine::Color(0.55f, 0.7f, 0.85f, 1);
    if (baked) {
      EXPECT_NE(engine::Templates::Instantiate("map/photographer"), nullptr);
    }
    engine::Object* root = engine::Templates::Instantiate("map/map");
    EXPECT_NE(root, nullptr) << engine::Templates::LastError();
    if (!root) return {};
    Map* map = root->GetComponent<Map>();
    map->camera1 = camera;
    const auto text = engine::Paths::ReadData(std::string("levels/samples/") + GetParam().level + ".txt");
    EXPECT_TRUE(text.has_value());
    EXPECT_TRUE(root->GetComponent<MapLoader>()->Parse(text.value_or("")));
    EXPECT_EQ(map->layerRoads->activeSelf(), !baked);
    auto target = engine::RenderTexture::Create(kShotWidth, kShotHeight);
    camera->SetTargetTexture(target);
    camera->Render();
    std::vector<uint8_t> pixels = target->ReadPixels();
    map_picture::Save(std::string(GetParam().level) + (baked ? "_baked" : "_live"), kShotWidth, kShotHeight,
                      pixels);
    return pixels;
  }
};

TEST_P(MapBakeTest, TheBakedMapIsThePictureOfTheLiveOne) {
  const std::vector<uint8_t> live = Shoot(false);
  const std::vector<uint8_t> baked = Shoot(true);
  ASSERT_EQ(live.size(), static_cast<size_t>(kShotWidth) * kShotHeight * 4);
  ASSERT_EQ(baked.size(), live.size());
  // Each pixel of the baked map was blended twice (into the tile, then onto the screen) instead of
  // once, so a channel may differ by the rounding of one blend.
  constexpr int kRounding = 2;
  size_t differing = 0;
  int worst = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    const int difference = std::abs(static_cast<int>(live[i]) - static_cast<int>(baked[i]));
    worst = std::max(worst, difference);
    differing += difference > kRounding;
  }
  EXPECT_EQ(differing, 0u) << "worst channel difference " << worst;
  // The map covers much of the picture: many pixels differ from the backdrop's top-left one.
  size_t drawn = 0;
  for (size_t i = 0; i < live.size(); i += 4) drawn += live[i] != live[0] || live[i + 1] != live[1];
  EXPECT_GT(drawn, live.size() / 4 / 4);
}

INSTANTIATE_TEST_SUITE_P(Looks, MapBakeTest,
                         testing::Values(Look{"summer", FightMode::Normal}, Look{"winter", FightMode::Normal},
                                         Look{"lava", FightMode::Normal}, Look{"night", FightMode::Night}),
                         [](const testing::TestParamInfo<Look>& info) {
                           return std::string(info.param.level);
                         });

}  // namespace
