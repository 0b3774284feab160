#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/driver.h"
#include "app/lesson_player.h"
#include "battlefield/calc_balance.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/text_fields.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "editor/map_canvas.h"
#include "fight_ui/ui_manager.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "towers/weapon.h"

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
  // A press on the first shown control whose path holds `part`, where two share a name (the
  // palette's pictures).
  bool TapFirst(std::string_view part) {
    for (const auto& control : driver.Layout().controls)
      if (control.path.find(part) != std::string::npos && control.onScreen) {
        driver.TapAt(control.screenRect.min + control.screenRect.size / 2.0f);
        driver.RunFrames(1);
        return true;
      }
    return false;
  }
  PlayDriver driver;
};

// The desktop's file dialog, played by a program of the dialog's name earlier on the search path
// that answers with whatever path the test wrote down for it.
class ScriptedFileDialog {
 public:
  explicit ScriptedFileDialog(const std::filesystem::path& folder) : answer_(folder / "answer") {
    const auto program = folder / "zenity";
    std::ofstream(program) << "#!/bin/sh\ncat '" << answer_.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    setenv("PATH", (folder.string() + ":" + oldPath_).c_str(), 1);
  }
  ~ScriptedFileDialog() { setenv("PATH", oldPath_.c_str(), 1); }
  void WillAnswer(const std::string& path) { std::ofstream(answer_) << path << "\n"; }

 private:
  std::filesystem::path answer_;
  std::string oldPath_;
};

// The editor with no window: the fight it hands a level to runs as fast as it can.
class EditorSceneHeadless : public EditorScene {
 protected:
  void SetUp() override {
    PlayDriver::Options options;
    options.headless = true;
    ASSERT_TRUE(driver.Open(options)) << driver.error();
    MapCanvas::filename.clear();
    ASSERT_TRUE(driver.LoadScene(std::string(MapCanvas::kScene))) << driver.error();
    driver.RunFrames(2);
    ASSERT_TRUE(MapCanvas::instance);
  }
};

}  // namespace

// The whole path by mouse and keys: a new map, its ground, a road with plates, a bridge, a base,
// an entry and every marker, relief and scenery from the picture palettes, undo and redo, the
// optimiser and the calculation, a save through the file dialog, reopening it, and a test fight on
// the calculated waves, won by a player who builds beside the road and activates the doomsday gun,
// that hands the map back to the editor.
TEST_F(EditorSceneHeadless, ALevelMadeByMouseAndKeysIsSavedReopenedAndWonInItsTestFight) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("iron-editor-path-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ScriptedFileDialog dialog(folder);
  EditorLevel& level = editor().level;

  Tap("Bottom/Files/F1");
  Tap("Tabs/bg");
  const std::string groundBefore = level.aBGStr(2, 2);
  Tap("bg/Buttons/B2");
  Click(2, 2, kSectorStep);
  EXPECT_NE(level.aBGStr(2, 2), groundBefore) << "the second pen repaints the sector";
  Tap("bg/Buttons/B4");
  Click(2, 2, kSectorStep);
  EXPECT_FALSE(level.graph(2, 2)) << "the hiding pen hides the sector";
  Click(2, 2, kSectorStep);
  EXPECT_TRUE(level.graph(2, 2));

  Tap("Tabs/roads");
  Tap("roads/Buttons/B1");
  for (int x = 4; x <= 17; ++x) Click(static_cast<float>(x), 11, kRoadStep);
  Tap("roads/Buttons/B4");
  for (int x = 6; x <= 12; ++x)
    for (const float y : {10.0f, 12.0f}) Click(static_cast<float>(x), y, kRoadStep);
  Tap("roads/Buttons/B7");
  Click(16, 15, kRoadStep);
  Tap("roads/Buttons/B8");
  Click(4, 11, kRoadStep);
  ASSERT_EQ(level.aStartPoints.size(), 1u);
  ASSERT_FALSE(level.aEndPoints.empty());

  // A bridge from the bridge palette, on a cell of its own.
  Tap("roads/Buttons/B3");
  ASSERT_TRUE(TapFirst("Content/item")) << "the bridge palette shows its pieces";
  Click(10, 4, kRoadStep);
  ASSERT_TRUE(level.aRoad(10, 4)) << "the bridge piece is laid";

  // Every marker on a cell of its kind.
  const auto mark = [&](const char* tool, int x, int y) {
    Tap(std::string("roads/Buttons/") + tool);
    Click(static_cast<float>(x), static_cast<float>(y), kRoadStep);
  };
  // Speed-up and teleports on straight road past the plates (a piece beside a plate forks).
  mark("B9", 14, 11);
  mark("B10", 13, 11);
  mark("B10", 16, 11);
  mark("B11", 7, 12);
  mark("B11", 11, 12);
  mark("B12", 9, 12);
  mark("B13", 10, 11);
  // The fixed doomsday gun within reach of the ship's point off the coast.
  mark("B14", 2, 8);
  Tap("roads/Buttons/B15");
  Click(-2, 6, kRoadStep);
  EXPECT_EQ(level.aAccCells, (MarkerList{{14, 11}}));
  EXPECT_EQ(level.aTeleports.size(), 2u);
  EXPECT_EQ(level.aWeaponTeleports.size(), 2u);
  EXPECT_EQ(level.aTemporaryBlockPoints, (MarkerList{{9, 12}}));
  EXPECT_EQ(level.aRoadShields, (MarkerList{{10, 11}}));
  EXPECT_EQ(level.aAgerichon, (MarkerList{{2, 8}}));
  ASSERT_EQ(level.aDoomsdayPoints.size(), 1u);
  EXPECT_EQ(level.aDoomsdayPoints[0].x, -2);

  // Relief and a tree from their palettes: the relief undone and redone by the buttons, the tree
  // by the keys.
  Tap("Tabs/relief");
  ASSERT_TRUE(TapFirst("Content/item"));
  Click(20, 30, kHalfStep);
  const std::string relief = editor().relief.aMapStr(20, 30);
  EXPECT_FALSE(relief.empty());
  Tap("Bottom/Files/F5");
  EXPECT_EQ(editor().relief.aMapStr(20, 30), "");
  Tap("Bottom/Files/F6");
  EXPECT_EQ(editor().relief.aMapStr(20, 30), relief);
  Tap("Tabs/trees");
  ASSERT_TRUE(TapFirst("Content/item"));
  Click(30, 34, kHalfStep);
  const std::string tree = editor().scenery.aMapStr(30, 34);
  EXPECT_TRUE(tree.starts_with("tree")) << tree;
  Keys({Key::LeftControl, Key::Z});
  EXPECT_EQ(editor().scenery.aMapStr(30, 34), "");
  Keys({Key::LeftControl, Key::X});
  EXPECT_EQ(editor().scenery.aMapStr(30, 34), tree);

  Tap("Tabs/balance");
  Tap("balance/Buttons/B2");
  ASSERT_TRUE(driver.RunUntil([this] { return !editor().balance.IsEditLock; }, "the optimiser"))
      << driver.error();
  // Balanced for towers left at their first level, with the budget slider at its least: a gentle
  // level for a player who builds beside the road and never upgrades.
  ASSERT_TRUE(driver.Drag("balance/TowerLevel/Track/Knob", "balance/LevelText")) << driver.error();
  EXPECT_EQ(editor().balance.weapLevels[0], 1);
  ASSERT_TRUE(driver.Drag("balance/KBudget/Track/Knob", "balance/KBudgetText")) << driver.error();
  EXPECT_FLOAT_EQ(CalcBalance::KBudget, 0.2f);
  Tap("balance/Buttons/B3");
  ASSERT_FALSE(CalcBalance::WavesStr.empty()) << editor().balance.panel.consoleLine;
  const std::string calculatedWaves = CalcBalance::WavesStr;
  const int calculatedWaveCount = CalcBalance::waveNum;
  ASSERT_GT(calculatedWaveCount, 0);
  // The start money typed over the calculated one.
  Tap("balance/StartMoney");
  for (int k = 0; k < 8; ++k) Keys({Key::Backspace});
  Input::InjectText("5000");
  driver.RunFrames(2);
  EXPECT_EQ(CalcBalance::StartMoney, 5000);

  // Saved under a name chosen in the dialog, then a new map, then the file opened again.
  const std::string path = (folder / "made.txt").string();
  const std::string made = editor().LevelText();
  dialog.WillAnswer(path);
  Tap("Bottom/Files/F4");
  ASSERT_TRUE(driver.RunUntil([&] { return std::filesystem::exists(path); }, "the saved file"))
      << driver.error();
  Tap("Bottom/Files/F1");
  EXPECT_NE(editor().LevelText(), made);
  dialog.WillAnswer(path);
  Tap("Bottom/Files/F2");
  ASSERT_TRUE(driver.RunUntil([&] { return editor().filename == path; }, "the reopened file"))
      << driver.error();
  EXPECT_EQ(editor().LevelText(), made);
  std::string saved;
  std::getline(std::ifstream(path), saved);
  EXPECT_EQ(SplitKeepEmpty(saved, "&&&").at(1), calculatedWaves) << "the file keeps the calculated waves";

  // The test fight, played by a player who builds beside the road, is won and ends in the editor.
  Tap("Bottom/Files/F7");
  ASSERT_TRUE(driver.RunUntil([] { return engine::SceneManager::ActiveName() == "1" && UIManager::instance; },
                              "the fight"))
      << driver.error();
  EXPECT_GE(Fight::money, 5000) << "the typed start money reached the fight";
  EXPECT_EQ(CalcBalance::WavesStr, calculatedWaves) << "the fight takes the calculated waves";
  EXPECT_EQ(WaveManager::WaveCount(), calculatedWaveCount);
  // The ship that the doomsday point sends is hurt by the fixed doomsday gun alone: the player
  // taps the gun and activates it in its panel before spending on towers.
  const Weapon* gun = Map::aWeaponPlace(2, 8);
  ASSERT_TRUE(gun && gun->buildName == Weapon::WName::Agerichon) << "the fixed tower stands on its cell";
  ASSERT_TRUE(driver.TapCell(2, 8)) << driver.error();
  driver.RunFrames(10);
  Tap("updatePanel/Upgrade");
  ASSERT_TRUE(driver.RunUntil([gun] { return gun->level == 1; }, "the gun's activation")) << driver.error();
  LessonPlayer player(driver);
  ASSERT_TRUE(player.PlayToTheEnd(60 * 60 * 15)) << driver.error();
  EXPECT_EQ(UIManager::instance->openWindow, "win")
      << "lost at wave " << WaveManager::waveCount + 1 << " of " << WaveManager::WaveCount();
  // Every wave was fought: the last one had begun.
  EXPECT_EQ(WaveManager::waveCount + 1, calculatedWaveCount);
  ASSERT_TRUE(driver.RunUntil([] { return MapCanvas::instance != nullptr; }, "the editor")) << driver.error();
  EXPECT_EQ(editor().LevelText(), made);
  EXPECT_EQ(GlobalVars::levels_normal[0], 0) << "a test fight's win is not stored";
  std::filesystem::remove_all(folder);
}

// Play on a level without a name asks for one, writes the level there and fights it.
TEST_F(EditorSceneHeadless, PlayOnAnUnnamedLevelAsksForANameAndSavesBeforeTheFight) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("iron-editor-play-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ScriptedFileDialog dialog(folder);
  Tap("Bottom/Files/F1");
  Tap("Tabs/roads");
  Tap("roads/Buttons/B1");
  for (int x = 4; x <= 17; ++x) Click(static_cast<float>(x), 11, kRoadStep);
  Tap("roads/Buttons/B7");
  Click(16, 15, kRoadStep);
  Tap("roads/Buttons/B8");
  Click(4, 11, kRoadStep);
  ASSERT_TRUE(editor().filename.empty());
  const std::string made = editor().LevelText();
  const std::string path = (folder / "unnamed.txt").string();
  dialog.WillAnswer(path);

  Tap("Bottom/Files/F7");
  ASSERT_TRUE(
      driver.RunUntil([] { return engine::SceneManager::ActiveName() == "1" && Map::instance; }, "the fight"))
      << driver.error();
  std::string saved;
  std::getline(std::ifstream(path), saved);
  EXPECT_EQ(saved, made);
  Keys({Key::Escape});
  ASSERT_TRUE(driver.RunUntil([] { return MapCanvas::instance != nullptr; }, "the editor")) << driver.error();
  EXPECT_EQ(editor().filename, path);
  std::filesystem::remove_all(folder);
}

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
