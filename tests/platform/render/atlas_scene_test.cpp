#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/app/app_loop.h"
#include "platform/base/paths.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace {

namespace fs = std::filesystem;

// A window of its own for each test, with a fresh world; closed again after it.
class AtlasScene : public ::testing::Test {
 protected:
  void SetUp() override { Open({64, 64}); }
  void TearDown() override {
    engine::World::Reset();
    engine::AppLoop::Close();
  }
  void Open(glm::ivec2 size) {
    engine::World::Reset();
    std::string error;
    engine::AppOptions options;
    options.size = size;
    options.vsync = false;
    ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
  }
};

// The same over a data folder of the test's own: the game's pictures and project, and the scenes
// that the test writes.
class AtlasScenesInFolder : public AtlasScene {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("iron-detour-atlas-scenes-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_ / "scenes");
    fs::create_directory_symlink(source_ / "sprites", folder_ / "sprites");
    fs::copy_file(source_ / "project.xml", folder_ / "project.xml");
    engine::Paths::SetData(folder_);
    engine::Sprites::Reset();
    AtlasScene::SetUp();
  }
  void TearDown() override {
    AtlasScene::TearDown();
    engine::Paths::SetData(source_);
    engine::Sprites::Reset();
    fs::remove_all(folder_);
  }
  void WriteScene(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / "scenes" / (name + ".xml")) << text;
  }

 private:
  const fs::path source_ = engine::Paths::Data();
  fs::path folder_;
};

// The game's own atlases drawn through a scene: a piece of ground, road plates and the base, with
// a lightning bolt over them. Set IRON_SHOT to a file name to keep the picture.
constexpr const char* kScene = R"(<scene>
  <object name="Camera" tag="MainCamera" position="0 0 -50"><Camera orthographicSize="2.2" backgroundColor="#203040"/></object>
  <object name="Ground" position="0 0 10"><SpriteRenderer sprite="ground/summer_001" sortingOrder="-10"/></object>
  <object name="PlateLeft" position="-1.12 0 0"><SpriteRenderer sprite="road/plate_01" sortingOrder="-5"/></object>
  <object name="PlateRight" position="1.12 0 0"><SpriteRenderer sprite="road/plate_plus_01" sortingOrder="-5"/></object>
  <object name="Base" position="0 -0.3 -0.3"><SpriteRenderer sprite="base/main_01"/></object>
  <object name="Bolt"><LineRenderer startWidth="0.08" endWidth="0.03" blendMode="additive" sortingOrder="5"
      colorGradient="0:#a0e0ff; 1:#4060ff80"/><LightningBolt startPosition="-1.6 0.8 0" endPosition="1.4 -0.2 0"/></object>
</scene>)";

TEST_F(AtlasScene, TheGamesAtlasesDrawThroughAScene) {
  engine::AppLoop::Close();
  Open({960, 540});
  const std::vector<std::string> atlases = engine::Sprites::AtlasesUsedBy(kScene);
  EXPECT_EQ(atlases, (std::vector<std::string>{"base", "ground_summer_1", "road_plate"}));
  for (const std::string& atlas : atlases) ASSERT_TRUE(engine::Sprites::LoadAtlas(atlas)) << atlas;
  ASSERT_TRUE(engine::Templates::BuildSceneText(kScene)) << engine::Templates::LastError();
  engine::AppLoop::RunFrames(1);

  const std::vector<uint8_t> pixels = engine::Graphics::ReadBackBuffer();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto colourAt = [&](glm::vec3 world) {
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const int x = static_cast<int>(screen.x);
    const int row = engine::Screen::height() - 1 - static_cast<int>(screen.y);
    const size_t at =
        (static_cast<size_t>(row) * static_cast<size_t>(engine::Screen::width()) + static_cast<size_t>(x)) *
        4;
    return glm::ivec3(pixels[at], pixels[at + 1], pixels[at + 2]);
  };
  const glm::ivec3 background(0x20, 0x30, 0x40);
  EXPECT_NE(colourAt({0, 0.2f, 0}), background);      // the headquarters
  EXPECT_NE(colourAt({-1.12f, 0, 0}), background);    // a plate
  EXPECT_EQ(colourAt({-3.8f, 2.0f, 0}), background);  // the corner, beyond the ground
  EXPECT_GT(engine::Graphics::LastFrameStats().sprites, 4);
  if (const char* file = std::getenv("IRON_SHOT")) {
    EXPECT_TRUE(engine::Graphics::SaveScreenshot(file));
  }
}

// Building a scene frees the atlases that neither it nor the kept objects name; a freed atlas
// comes back when one of its sprites is drawn.
TEST_F(AtlasScenesInFolder, ScenesFreeTheAtlasesNoLongerNamed) {
  WriteScene("one", R"(<scene><object name="Base"><SpriteRenderer sprite="base/main_01"/></object></scene>)");
  WriteScene("two",
             R"(<scene><object name="Plate"><SpriteRenderer sprite="road/plate_01"/></object></scene>)");
  // Names two looks of the ground, of which it shows one: they wait for their first draw.
  WriteScene("three", R"(<scene lazyAtlases="ground_summer_;ground_winter_">
    <object name="Camera" position="0 0 -50"><Camera/></object>
    <object name="Ground"><SpriteRenderer sprite="ground/summer_001"/></object>
    <object name="Snow" active="false"><SpriteRenderer sprite="ground/winter_001"/></object>
    <object name="Plate"><SpriteRenderer sprite="road/plate_01"/></object></scene>)");

  ASSERT_TRUE(engine::SceneManager::LoadNow("one"));
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("base"));
  engine::Object* kept = engine::Object::Create("Kept");
  kept->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteRef::Named("ui/logo");
  engine::World::KeepAcrossScenes(kept);
  ASSERT_TRUE(engine::Sprites::LoadAtlas("ui_title"));
  ASSERT_TRUE(engine::Sprites::LoadAtlas("markers"));

  // A change at once frees the old scene's atlases before it loads the new one's.
  std::optional<bool> oldHeldWhileLoading;
  engine::SceneManager::AddPreparation([&oldHeldWhileLoading](const std::string& scene) {
    std::vector<std::function<void()>> steps;
    if (scene == "two")
      steps.emplace_back([&oldHeldWhileLoading] {
        oldHeldWhileLoading =
            engine::Sprites::IsAtlasLoaded("base") && engine::Sprites::IsAtlasLoaded("road_plate");
      });
    return steps;
  });
  ASSERT_TRUE(engine::SceneManager::LoadNow("two"));
  EXPECT_EQ(oldHeldWhileLoading, false);
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("road_plate"));
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("ui_title"));
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("base"));
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("markers"));
  EXPECT_NE(engine::Sprites::Find("base/main_01")->texture().glName(), 0u);
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("base"));

  ASSERT_TRUE(engine::SceneManager::LoadNow("three"));
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("ground_summer_1")) << "a lazy atlas is not loaded beforehand";
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("ground_winter_1"));
  engine::AppLoop::RunFrames(1);
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("ground_summer_1")) << "but at its first draw";
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("ground_winter_1")) << "the look not shown stays out";
  // Named only as waiting for its first draw, a loaded atlas is not kept by the next change.
  ASSERT_TRUE(engine::SceneManager::LoadNow("three"));
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("ground_summer_1"));
  engine::AppLoop::RunFrames(1);
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("ground_summer_1"));
}

// A drawing of its own under a fresh use mark (a bake into a texture) may have the atlases that
// only it needed freed: once the next frame is drawn, those the frame did not draw go; those the
// frame drew too, and those loaded but never drawn, stay.
TEST_F(AtlasScene, AtlasesOnlyABakeDrewAreFreedAfterTheNextFrame) {
  engine::Object* cameraObject = engine::Object::Create("Camera");
  cameraObject->transform().SetPosition({0, 0, -50});
  cameraObject->AddComponent<engine::Camera>()->cullingMask.bits = 1u << 0;
  auto* bakeCamera = engine::Object::Create("BakeCamera")->AddComponent<engine::Camera>();
  bakeCamera->transform().SetPosition({0, 0, -50});
  bakeCamera->cullingMask.bits = (1u << 0) | (1u << 1);
  bakeCamera->SetEnabled(false);
  auto sprite = [](const char* name, const char* picture, int layer) {
    engine::Object* object = engine::Object::Create(name);
    object->SetLayer(layer);
    object->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteRef::Named(picture);
  };
  sprite("BakedOnly", "base/main_01", 1);
  sprite("AlsoLive", "road/plate_01", 0);
  ASSERT_TRUE(engine::Sprites::LoadAtlas("markers"));

  const uint64_t bakeMark = engine::Sprites::NewUseMark();
  auto target = engine::RenderTexture::Create(64, 64);
  bakeCamera->SetTargetTexture(target);
  bakeCamera->Render();
  bakeCamera->SetTargetTexture(nullptr);
  engine::Sprites::NewUseMark();
  engine::Sprites::ReleaseAfterNextFrame(bakeMark);
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("base"));
  engine::AppLoop::RunFrames(1);
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("base")) << "the first frame after the bake is still drawing";
  engine::AppLoop::RunFrames(1);
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("base"));
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("road_plate"));
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("markers"));
}

// A bake made while a scene is built (the fight's ground) draws atlases that the scene names as
// waiting for their first draw. Built, the scene frees such atlases, but not those a bake drew: the
// bake's own release decides after the next frame, and the scene's frames may keep them. The road's
// style was otherwise decoded twice on every way into a fight.
TEST_F(AtlasScenesInFolder, AnAtlasABakeDrewDuringTheBuildIsLeftToTheBakesRelease) {
  WriteScene("road", R"(<scene lazyAtlases="road_;base">
    <object name="Camera" position="0 0 -50"><Camera/></object>
    <object name="Plate"><SpriteRenderer sprite="road/plate_01"/></object></scene>)");
  // The bake, as far as the atlases can tell: its own mark, a plate and the base drawn under it.
  engine::SceneManager::AddPreparation([](const std::string&) {
    std::vector<std::function<void()>> steps;
    steps.emplace_back([] {
      const uint64_t bakeMark = engine::Sprites::NewUseMark();
      engine::Sprites::Find("road/plate_01")->texture();
      engine::Sprites::Find("base/main_01")->texture();
      engine::Sprites::NewUseMark();
      engine::Sprites::ReleaseAfterNextFrame(bakeMark);
    });
    return steps;
  });
  ASSERT_TRUE(engine::SceneManager::LoadNow("road"));
  EXPECT_TRUE(engine::Sprites::AwaitsRelease("road_plate"));
  ASSERT_TRUE(engine::Sprites::IsAtlasLoaded("road_plate")) << "freed as the scene was built";
  const unsigned plateTexture = engine::Sprites::Find("road/plate_01")->texture().glName();
  engine::AppLoop::RunFrames(2);
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("road_plate"));
  EXPECT_EQ(engine::Sprites::Find("road/plate_01")->texture().glName(), plateTexture) << "not loaded again";
  EXPECT_FALSE(engine::Sprites::AwaitsRelease("road_plate"));
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("base")) << "only the bake drew it";
}

// Several atlases load in one call, their pictures read side by side: each with or without its
// mipmaps as asked, and one name that no index lists fails the call without stopping the others.
TEST_F(AtlasScene, AtlasesLoadTogetherEachAsAsked) {
  const size_t plateSize = 160 * 240 * 4;  // road_plate's picture
  const std::vector<engine::Sprites::AtlasLoad> loads = {
      {"road_plate", false}, {"no_such_atlas", true}, {"base", true}, {"markers", true}};
  EXPECT_FALSE(engine::Sprites::LoadAtlases(loads));
  for (const char* atlas : {"road_plate", "base", "markers"})
    EXPECT_TRUE(engine::Sprites::IsAtlasLoaded(atlas)) << atlas;
  const size_t withPlate = engine::Sprites::UploadedAtlasBytes();
  engine::Sprites::UnloadAtlas("road_plate");
  EXPECT_EQ(withPlate - engine::Sprites::UploadedAtlasBytes(), plateSize) << "the plate had no mipmaps";
  ASSERT_TRUE(engine::Sprites::LoadAtlases(std::vector<engine::Sprites::AtlasLoad>{{"road_plate", true}}));
  EXPECT_GT(engine::Sprites::UploadedAtlasBytes() - (withPlate - plateSize), plateSize + plateSize / 4);
  // An atlas read ahead loads from what was read; one read ahead and freed before its load is
  // dropped, and loads afresh later.
  engine::Sprites::UnloadAtlas("base");
  engine::Sprites::ReadAhead("base");
  ASSERT_TRUE(engine::Sprites::LoadAtlas("base"));
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("base"));
  engine::Sprites::UnloadAtlas("base");
  engine::Sprites::ReadAhead("base");
  engine::Sprites::UnloadAtlas("base");
  EXPECT_FALSE(engine::Sprites::IsAtlasLoaded("base"));
  ASSERT_TRUE(engine::Sprites::LoadAtlas("base"));
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("base"));
}

// A picture whose reading ahead failed (the file was being replaced, say) is read again at its
// load, as if nothing had been read ahead; it was taken for unreadable for the rest of the run.
TEST_F(AtlasScene, AFailedReadAheadFallsBackToTheNormalLoad) {
  const fs::path source = engine::Paths::Data();
  const fs::path folder =
      fs::temp_directory_path() / ("iron-detour-read-ahead-" + std::to_string(::getpid()));
  fs::create_directories(folder / "sprites");
  fs::copy_file(source / "project.xml", folder / "project.xml");
  fs::copy_file(source / "sprites" / "road_plate.json", folder / "sprites" / "road_plate.json");
  std::ofstream(folder / "sprites" / "road_plate.webp") << "not a picture";
  engine::Paths::SetData(folder);
  engine::Sprites::Reset();

  engine::Sprites::ReadAhead("road_plate");
  EXPECT_TRUE(engine::Sprites::IsReadingAhead("road_plate"));
  // Time for the reader to give up on the broken file before the good one is put in its place.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  fs::copy_file(source / "sprites" / "road_plate.webp", folder / "sprites" / "road_plate.webp",
                fs::copy_options::overwrite_existing);
  EXPECT_TRUE(engine::Sprites::LoadAtlas("road_plate"));
  EXPECT_TRUE(engine::Sprites::IsAtlasLoaded("road_plate"));
  EXPECT_FALSE(engine::Sprites::IsReadingAhead("road_plate"));

  engine::Paths::SetData(source);
  engine::Sprites::Reset();
  fs::remove_all(folder);
}

// An atlas drawn at its own size only (a bake's) may be loaded without mipmaps, a quarter smaller;
// a render texture for such a bake needs no stencil, and is drawn into all the same.
TEST_F(AtlasScene, ABakeCanDoWithoutMipmapsAndStencil) {
  const size_t fullSize = 160 * 240 * 4;  // road_plate's picture
  ASSERT_TRUE(engine::Sprites::LoadAtlas("road_plate", /*mipmaps=*/false));
  EXPECT_EQ(engine::Sprites::UploadedAtlasBytes(), fullSize);
  ASSERT_TRUE(engine::Sprites::LoadAtlas("road_plate")) << "loaded already, it stays as it is";
  EXPECT_EQ(engine::Sprites::UploadedAtlasBytes(), fullSize);
  engine::Sprites::UnloadAtlas("road_plate");
  EXPECT_EQ(engine::Sprites::UploadedAtlasBytes(), 0u);
  ASSERT_TRUE(engine::Sprites::LoadAtlas("road_plate"));
  EXPECT_GT(engine::Sprites::UploadedAtlasBytes(), fullSize + fullSize / 4) << "with its smaller levels";

  auto* camera = engine::Object::Create("BakeCamera")->AddComponent<engine::Camera>();
  camera->transform().SetPosition({0, 0, -50});
  camera->orthographicSize = 0.5f;
  camera->backgroundColor = engine::Color(0, 0, 0, 0);
  camera->SetEnabled(false);
  engine::Object::Create("Plate")->AddComponent<engine::SpriteRenderer>()->sprite =
      engine::SpriteRef::Named("road/plate_01");
  auto target = engine::RenderTexture::Create(32, 32, engine::RenderTexture::Stencil::Without);
  camera->SetTargetTexture(target);
  camera->Render();
  camera->SetTargetTexture(nullptr);
  const std::vector<uint8_t> pixels = target->ReadPixels();
  ASSERT_EQ(pixels.size(), 32u * 32u * 4u);
  const size_t centre = (16 * 32 + 16) * 4;
  EXPECT_GT(pixels[centre + 3], 0) << "the plate is drawn into the texture";
  EXPECT_EQ(pixels[3], 0) << "the corner, beyond the plate, stays clear";
}

}  // namespace
