/*
 * Wires the layers, brushes, history and balance tab around one shared level and keeps their sizes
 * in step. A generated background reports back through onGenerated, which makes road, relief and
 * scenery re-fit to the level's size. Calls that regenerate the ground stop the balance tab first.
 */
#include "editor/level_editor.h"

#include "battlefield/calc_balance.h"

LevelEditor::LevelEditor(const EditorPieces& pieces)
    : background(level, pieces), road(level, pieces), balance(level) {
  // These pointers and the lambdas below refer to this object's own members, which holds because
  // the class can be neither copied nor moved.
  history.relief = &relief;
  history.build = &scenery;
  relief.history = &history;
  scenery.history = &history;
  background.onGenerated = [this] { AfterBackground(); };
  background.report = [this](const std::string& message) { console = message; };
  road.SetFirst();
  relief.SetFirst(level.WIDTH, level.HEIGHT);
  scenery.SetFirst(level.WIDTH, level.HEIGHT);
  level.aBGStr = Grid<std::string>(level.WIDTH, level.HEIGHT);
  level.graph = Grid<bool>(level.WIDTH, level.HEIGHT, true);
  level.aBG = Grid<int>(level.WIDTH, level.HEIGHT, 0);
  level.ComputeOrigin();
}

void LevelEditor::AfterBackground() {
  road.reBuildRefreshBG();
  relief.reBuildRefresh(level.WIDTH, level.HEIGHT);
  scenery.reBuildRefresh(level.WIDTH, level.HEIGHT);
}

bool LevelEditor::NewMapGUI() {
  // A new ground under the level as it stands: roads, relief, scenery and markers stay (the other
  // layers re-fit to the unchanged size), the balance tab starts over with neutral sliders.
  CalcBalance::KMapKoefCorrection = 1.0f;
  CalcBalance::KBudget = 1.0f;
  return refreshBG(level.WIDTH, level.HEIGHT);
}

bool LevelEditor::newMap(int width, int height) {
  // The size is checked before anything is cleared, so a refused size leaves the open level whole.
  if (!BackgroundLayer::IsValidSize(width, height)) return false;
  filename.clear();
  console = "blank";
  relief.clearAll();
  scenery.clearAll();
  road.clearAll();
  balance.StopAll();
  const bool generated = background.refreshBG(width, height);
  road.isBaza = false;
  // The brushes are sized from level.WIDTH and HEIGHT, so this has to follow the background call
  // that was given the new size.
  relief.SetFirst(level.WIDTH, level.HEIGHT);
  scenery.SetFirst(level.WIDTH, level.HEIGHT);
  road.SetFirst();
  level.ClearPointLists();
  return generated;
}

bool LevelEditor::refreshBG(int width, int height) {
  balance.StopAll();
  return background.refreshBG(width, height);
}

void LevelEditor::ReliefClick(int x, int y) {
  if (!relief.aMapStr.Contains(x, y)) return;
  if (isBigCellForDraw && (x % 2 == 0 || y % 2 == 0)) return;
  relief.Draw(x, y, true);
}

void LevelEditor::SceneryClick(int x, int y) {
  if (scenery.aMapStr.Contains(x, y)) scenery.Draw(x, y, true);
}
