/*
 * Renders four lesson levels twice each, once whole and once from the lesson's own camera, and
 * measures how much of each picture is meadow. The fixture opens the window and loads the atlases
 * before any shot. Shoot then starts from an empty world: it sets the global level, places the
 * camera, photographer and map, parses the level's text, draws into a texture and reads the pixels
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "battlefield/level_text.h"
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

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

struct Shot {
  const char* name;
  float x;
  float y;
  float orthographicSize;  // 0: the whole map
};

struct LevelShots {
  int level;
  Shot lesson;
};

// GoogleTest finds this by argument-dependent lookup and prints the level in a failure instead of
// raw bytes, so it has to stay in the namespace of LevelShots.
void PrintTo(const LevelShots& shots, std::ostream* out) { *out << "level " << shots.level; }

// Pictures of the lesson levels as the fight shows them, baked, whole and at the lesson's camera.
// They land in the temporary folder's iron-detour-map/, to be looked at; the test checks that the
// map's meadow covers the pictures.
class LessonLevelPictureTest : public testing::TestWithParam<LevelShots> {
 protected:
  void SetUp() override {
    map_picture::OpenWindow(kShotWidth, kShotHeight);
    for (const std::string& atlas : engine::Sprites::Atlases()) engine::Sprites::LoadAtlas(atlas);
  }
  void TearDown() override { map_picture::CloseWindow(); }

  // The share of the picture's pixels that show meadow.
  float Shoot(const Shot& shot) {
    engine::World::Reset();
    GlobalVars::isFight = true;
    GlobalVars::FightMode = FightMode::Normal;
    GlobalVars::CurrLevel = GetParam().level;
    engine::Object* cameraObject = engine::Object::Create("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    const engine::Color backdrop(0.55f, 0.7f, 0.85f, 1);
    camera->backgroundColor = backdrop;
    EXPECT_NE(engine::Templates::Instantiate("map/photographer"), nullptr);
    engine::Object* root = engine::Templates::Instantiate("map/map");
    // An ASSERT macro cannot be used in a function that returns a value, so a missing map is
    // recorded here and the next line returns 0, which also fails the caller's threshold.
    EXPECT_NE(root, nullptr) << engine::Templates::LastError();
    if (!root) return 0;
    Map* map = root->GetComponent<Map>();
    map->camera1 = camera;
    const auto text = engine::Paths::ReadData(LevelResourceName(GetParam().level));
    EXPECT_TRUE(text.has_value());
    EXPECT_TRUE(root->GetComponent<MapLoader>()->Parse(text.value_or("")));
    // The orthographic size is half the view's height, so the map's half-width is converted by the
    // picture's aspect: a rightBound of 16 needs 16 * 720 / 1280 = 9. The larger of the two sizes
    // fits both directions.
    const float wholeSize = std::max(map->topBound, map->rightBound * kShotHeight / kShotWidth);
    cameraObject->transform().SetPosition({shot.x, shot.y, -50});
    camera->orthographicSize = shot.orthographicSize > 0 ? shot.orthographicSize : wholeSize;
    auto target = engine::RenderTexture::Create(kShotWidth, kShotHeight);
    camera->SetTargetTexture(target);
    camera->Render();
    std::vector<uint8_t> pixels = target->ReadPixels();
    // Saved before the share is judged, so a picture that fails the test can still be looked at.
    map_picture::Save("level_" + std::to_string(GetParam().level) + "_" + shot.name, kShotWidth, kShotHeight,
                      pixels);
    return map_picture::MeadowShare(pixels);
  }
};

TEST_P(LessonLevelPictureTest, TheMapFillsTheWholeViewAndTheLessonView) {
  EXPECT_GT(Shoot({"whole", 0, 0, 0}), 0.12f);
  // The close view has to be greener than the whole one, 0.35 against 0.12.
  EXPECT_GT(Shoot(GetParam().lesson), 0.35f) << "the lesson camera looks past the map's edge";
}

INSTANTIATE_TEST_SUITE_P(Levels, LessonLevelPictureTest,
                         testing::Values(LevelShots{1, {"lesson", -0.5f, -0.5f, 3.5f}},
                                         LevelShots{2, {"lesson", 0, 0, 3.5f}},
                                         LevelShots{3, {"lesson", -3, 0, 3.5f}},
                                         LevelShots{4, {"lesson", 0, 0, 4}}),
                         [](const testing::TestParamInfo<LevelShots>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
