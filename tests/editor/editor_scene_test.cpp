#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver.h"
#include "battlefield/calc_balance.h"
#include "battlefield/map.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "editor/map_canvas.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace {

using engine::Input;
using engine::Key;

class EditorScene : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Open({})) << driver.error();
    MapCanvas::filename.clear();
    ASSERT_TRUE(driver.LoadScene(std::string(MapCanvas::kScene))) << driver.error();
    driver.RunFrames(2);
    ASSERT_TRUE(MapCanvas::instance);
  }
  LevelEditor& editor() { return MapCanvas::instance->editor(); }
  void Click(float x, float y, float step) {
    driver.TapAt(MapCanvas::instance->CellToScreen(x, y, step));
    driver.RunFrames(1);
  }
  void Tap(std::string_view control) { ASSERT_TRUE(driver.Tap(control)) << driver.error(); }
  void Keys(std::initializer_list<Key> keys) {
    for (Key key : keys) Input::InjectKey(key, true);
    driver.RunFrames(1);
    for (Key key : keys) Input::InjectKey(key, false);
    driver.RunFrames(1);
  }
  PlayDriver driver;
};

}  // namespace

TEST_F(EditorScene, ALevelIsMadeSavedReopenedAndFoughtByMouseAndKeys) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("iron-editor-scene-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);

  GlobalVars::UserID = "4711";
  // A new map of the size in the fields, a road with plates beside it, a base, an entry.
  Tap("Bottom/Files/F1");
  ASSERT_EQ(editor().level.WIDTH, 6);
  Tap("Tabs/roads");
  Tap("roads/Buttons/B1");
  for (int x = 4; x <= 17; ++x) Click(static_cast<float>(x), 11, kRoadStep);
  for (int x = 4; x <= 17; ++x) EXPECT_TRUE(editor().level.aRoad(x, 11)) << x;
  Tap("roads/Buttons/B4");
  for (int x = 6; x <= 12; ++x) Click(static_cast<float>(x), 12, kRoadStep);
  EXPECT_TRUE(editor().level.aRoad(8, 12)->IsPlate());
  Tap("roads/Buttons/B7");
  Click(16, 15, kRoadStep);
  // The road reaches the base at its mark, (17, 12).
  EXPECT_EQ(editor().level.aRoadStr(16, 15), "baza|1");
  Tap("roads/Buttons/B8");
  Click(4, 11, kRoadStep);
  ASSERT_EQ(editor().level.aStartPoints.size(), 1u);

  // Relief, undone with Ctrl+Z and redone with Ctrl+X.
  Tap("Tabs/relief");
  Click(20, 30, kHalfStep);
  EXPECT_EQ(editor().relief.aMapStr(20, 30), "stone_wall1|0|1");
  Keys({Key::LeftControl, Key::Z});
  EXPECT_EQ(editor().relief.aMapStr(20, 30), "");
  Keys({Key::LeftControl, Key::X});
  EXPECT_EQ(editor().relief.aMapStr(20, 30), "stone_wall1|0|1");

  // Optimise, calculate.
  Tap("Tabs/balance");
  Tap("balance/Buttons/B2");
  ASSERT_TRUE(driver.RunUntil([this] { return !editor().balance.IsEditLock; }, "the optimiser"))
      << driver.error();
  Tap("balance/Buttons/B3");
  EXPECT_FALSE(CalcBalance::WavesStr.empty()) << editor().balance.panel.consoleLine;
  Tap("balance/Buttons/B6");  // the quad bike stands on the entry and changes nothing
  EXPECT_EQ(Map::OFFSETX, editor().level.OFFSETX);

  // Ctrl+S writes the named level; reopening it gives the same text.
  const std::string path = (folder / "made.txt").string();
  editor().filename = path;
  Keys({Key::LeftControl, Key::S});
  LevelEditor reopened;
  ASSERT_TRUE(reopened.Load(path)) << reopened.console;
  EXPECT_EQ(reopened.LevelText(), editor().LevelText());

  // The test fight is built from the handed-over map, with the entries of every wave.
  Tap("Bottom/Files/F7");
  ASSERT_TRUE(
      driver.RunUntil([] { return engine::SceneManager::ActiveName() == "1" && Map::instance; }, "the fight"))
      << driver.error();
  EXPECT_FALSE(GlobalVars::MapStringEditor.empty());
  EXPECT_EQ(CalcBalance::StartPointsByWave.size(),
            SplitDropEmpty(CalcBalance::startPointsByWaveStr, ",").size());
  EXPECT_EQ(Map::WIDTH, 24);

  // The fight stores nothing and has no server to send to.
  EXPECT_TRUE(GlobalVars::UserID.empty());
  engine::Preferences::SetInt("probe_of_the_test_fight", 1);
  driver.RunFrames(1);

  // Escape leaves the fight for the editor, which has the level again.
  const std::string handedOver = MapCanvas::testFightLevel;
  Keys({Key::Escape});
  ASSERT_TRUE(driver.RunUntil([] { return MapCanvas::instance != nullptr; }, "the editor")) << driver.error();
  EXPECT_EQ(editor().LevelText(), handedOver);
  EXPECT_TRUE(GlobalVars::MapStringEditor.empty());
  EXPECT_EQ(editor().filename, path);
  EXPECT_FALSE(engine::Preferences::HasKey("probe_of_the_test_fight"));
  EXPECT_EQ(GlobalVars::UserID, "4711");
  std::filesystem::remove_all(folder);
}
