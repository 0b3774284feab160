#pragma once

#include <string>
#include <string_view>

#include "editor/background_layer.h"
#include "editor/balance_calculator.h"
#include "editor/editor_level.h"
#include "editor/editor_pieces.h"
#include "editor/history.h"
#include "editor/object_brush.h"
#include "editor/road_build.h"

// The level editor without a window: the edited level and every tool that changes it, wired as
// the editor scene wires them. A program can build a level with it alone:
//
//   LevelEditor editor;
//   editor.newMap(6, 4);                         // an edge-matched background of 6 x 4 sectors
//   editor.road.changeRoadType(1);               // village road, generator tool
//   editor.road.Click(3, 5);                     // plan and tile a road cell
//   editor.road.setCursor(1); editor.road.Click(4, 5);        // a plate
//   editor.road.IsBazaBuilding(); editor.road.Click(12, 9);   // a base
//   editor.road.setCursor(RoadBuild::kStartTool); editor.road.Click(0, 5);
//   editor.balance.levelNumInput = "12";
//   editor.balance.ShowPathes(); editor.balance.AutoFindPathes();
//   while (editor.balance.FireworkStep()) {}
//   editor.balance.CalcAllBalance();
//   editor.SaveAs("levels/complete/0012.txt");
class LevelEditor {
 public:
  explicit LevelEditor(const EditorPieces& pieces = EditorPieces::Shared());
  LevelEditor(const LevelEditor&) = delete;
  LevelEditor& operator=(const LevelEditor&) = delete;

  EditorLevel level;
  BackgroundLayer background;
  RoadBuild road;
  ObjectBrush relief{ObjectBrush::Kind::Relief};
  ObjectBrush scenery{ObjectBrush::Kind::Scenery};
  History history;
  BalanceCalculator balance;

  // The path of the level file being edited; "" while the level has no name.
  std::string filename;
  // The file loader's console line: what the last save or load did, or why it failed.
  std::string console;
  // The relief brush draws only on cells whose x and y are both odd.
  bool isBigCellForDraw = false;

  // A new generated background at the current size under everything else, and neutral balance
  // sliders.
  bool NewMapGUI();
  // A new empty map of width x height sectors with a generated background. A size that is not
  // 1 to BackgroundLayer::kMaxSectors changes nothing.
  bool newMap(int width, int height);
  // A new background at another size; road, relief and scenery keep what lies inside it.
  bool refreshBG(int width, int height);

  // Clicks of the relief and object brushes on a half cell, with history.
  void ReliefClick(int x, int y);
  void SceneryClick(int x, int y);

  // The map section of the level text.
  std::string GetStringMap() const;
  // The whole level text: the map section and the ten sections of level parameters and settings,
  // each followed by "&&&".
  std::string LevelText() const;
  // Reads a level text into the editor. The text is checked first: a faulty one changes nothing
  // and the console says what is wrong.
  bool ParseForMapEditor(std::string_view text);
  // Opens a level file (its first line); on success the file names the level.
  bool Load(const std::string& path);
  // Writes the level text to the named file: a new file is written and then renamed over it.
  bool Save();
  bool SaveAs(const std::string& path);
  // The name a save dialog proposes: the file name without folder and extension, else "0000".
  static std::string getFileName(std::string_view filename);

 private:
  void AfterBackground();
};
