/*
 * Exercises the level editor's ground generator, sector hiding and undo history. A ground is a
 * grid of numbered pieces whose facing edges must carry equal codes; new maps, resizes and pen
 * strokes all lay pieces, and a shared helper checks the tiling. The history tests drive the
 * brushes, step back and forth through the recorded stack and compare the text kept for each cell.
 */
#include <gtest/gtest.h>

#include "battlefield/calc_balance.h"
#include "editor/level_editor.h"
#include "platform/base/random.h"

namespace {

// Piece numbers start at 1, hence the index minus one; a cell at 0 ends the check before it can
// index out of range. In tiles, 0 and 1 are the edges towards x - 1 and x + 1, 2 and 3 those
// towards y - 1 and y + 1, so comparing each cell with the next in x and in y covers every inner
// edge once.
void ExpectEdgesMatch(const EditorLevel& level, const EditorPieces& pieces) {
  const auto codes = [&](int x, int y) {
    return pieces.background[static_cast<size_t>(level.aBG(x, y) - 1)].tiles;
  };
  for (int x = 0; x < level.aBG.Width(); ++x)
    for (int y = 0; y < level.aBG.Height(); ++y) {
      ASSERT_GT(level.aBG(x, y), 0) << x << "," << y;
      EXPECT_EQ(level.aBGStr(x, y), std::to_string(level.aBG(x, y)));
      if (x + 1 < level.aBG.Width()) {
        EXPECT_EQ(codes(x, y)[1], codes(x + 1, y)[0]);
      }
      if (y + 1 < level.aBG.Height()) {
        EXPECT_EQ(codes(x, y)[3], codes(x, y + 1)[2]);
      }
    }
}

}  // namespace

TEST(Background, GeneratesAnEdgeMatchedTilingInTheEnabledColours) {
  engine::Random::Seed(11);
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(6, 5));
  ExpectEdgesMatch(editor.level, EditorPieces::Shared());
  // A sector is 4 road cells or 8 relief cells wide, so 6 sectors give 24 and 48.
  EXPECT_EQ(editor.road.rWIDTH(), 24);
  EXPECT_EQ(editor.relief.bWIDTH(), 48);

  editor.background.colorToggles = {false, true, false};
  ASSERT_TRUE(editor.refreshBG(3, 3));
  for (int piece : editor.level.aBG.Cells()) {
    for (int code : EditorPieces::Shared().background[static_cast<size_t>(piece - 1)].tiles) {
      EXPECT_EQ(code, 22);
    }
  }
}

TEST(Background, GivesUpWhenTheColoursAllowNoTilingAndRefusesABadSize) {
  EditorPieces pieces = EditorPieces::Shared();
  // With the all-11 piece given a 12 on its right edge, the first colour alone can no longer tile
  // even 2 x 2, so the generator uses up its kMaxRuns tries and newMap fails.
  for (auto& piece : pieces.background)
    if (piece.tiles == std::array<int, 4>{11, 11, 11, 11}) piece.tiles = {11, 12, 11, 11};
  LevelEditor editor(pieces);
  editor.background.colorToggles = {true, false, false};
  EXPECT_FALSE(editor.newMap(2, 2));
  EXPECT_EQ(editor.background.tryCount, BackgroundLayer::kMaxRuns);

  LevelEditor sized;
  ASSERT_TRUE(sized.newMap(2, 2));
  // This road cell shows that a refused size leaves the level as it was, not half rebuilt.
  sized.road.Click(2, 2);
  EXPECT_FALSE(sized.newMap(0, 3));
  EXPECT_FALSE(sized.refreshBG(3, BackgroundLayer::kMaxSectors + 1));
  EXPECT_EQ(sized.level.WIDTH, 2);
  EXPECT_TRUE(sized.level.aRoad(2, 2));
}

TEST(Background, ANewGroundKeepsTheLevelOnIt) {
  engine::Random::Seed(13);
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(3, 3));
  editor.road.changeRoadType(1);
  for (int x = 0; x < 6; ++x) editor.road.Click(x, 5);
  editor.road.setCursor(RoadBuild::kStartTool);
  editor.road.Click(0, 5);
  editor.relief.Draw(7, 7, true);
  editor.scenery.Draw(9, 3, true);
  editor.level.graph(1, 1) = false;
  // Set away from 1 so that the reset by NewMapGUI shows.
  CalcBalance::KBudget = 1.4f;
  const Grid<std::string> road = editor.level.aRoadStr;

  ASSERT_TRUE(editor.NewMapGUI());
  ExpectEdgesMatch(editor.level, EditorPieces::Shared());
  EXPECT_TRUE(editor.level.graph(1, 1));  // every sector of the new ground is shown
  EXPECT_EQ(editor.level.aRoadStr.Cells(), road.Cells());
  EXPECT_EQ(editor.level.aStartPoints, (MarkerList{{0, 5}}));
  EXPECT_EQ(editor.relief.aMapStr(7, 7), "stone_wall1|0|1");
  EXPECT_EQ(editor.scenery.aMapStr(9, 3), "tree1|0|1");
  EXPECT_EQ(CalcBalance::KBudget, 1.0f);
}

TEST(Background, APenStrokeRepaintsASectorAndMatchesItsNeighbours) {
  engine::Random::Seed(5);
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(4, 4));
  const int far = editor.level.aBG(3, 3);
  editor.background.currBGColor = 3;
  ASSERT_TRUE(editor.background.PenStroke(0, 0));
  EXPECT_EQ(editor.level.aBG(0, 0), 3);
  EXPECT_EQ(editor.level.aBG(3, 3), far);  // outside the square
  ExpectEdgesMatch(editor.level, EditorPieces::Shared());
}

TEST(Background, HidingSectorsDrawsBordersAroundTheShownOnes) {
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(3, 2));
  EXPECT_EQ(editor.background.CalculateSectorsNum(), 6);
  editor.background.showHidePiece(2, 1);
  EXPECT_EQ(editor.background.CalculateSectorsNum(), 5);
  // Shown sectors are listed column by column: (0, 0), (0, 1), (1, 0), (1, 1), (2, 0). Edge 0
  // faces x - 1 and edge 1 faces y - 1, unlike the order in a piece's tiles.
  const auto borders = editor.background.Borders();
  ASSERT_EQ(borders.size(), 5u);
  const SectorBorder& left = borders[3];  // sector (1, 1)
  ASSERT_EQ(left.x, 1);
  ASSERT_EQ(left.y, 1);
  EXPECT_EQ(left.edges, (std::array<bool, 4>{false, false, true, true}));
  EXPECT_TRUE(left.externalCorner);
  const SectorBorder& above = borders[4];  // sector (2, 0)
  EXPECT_EQ(above.edges, (std::array<bool, 4>{false, true, true, true}));
  // (1, 1) has the hidden (2, 1) beside it and the shown (2, 0) above that: an inner corner.
  EXPECT_TRUE(left.internalCorner);
  EXPECT_FALSE(borders[2].internalCorner);
  editor.background.ClearBg();
  editor.background.ClearBg();
  EXPECT_EQ(editor.background.CalculateSectorsNum(), 5);
}

TEST(History, UndoesAndRedoesBrushStepsWithinTheGrid) {
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(2, 2));
  ObjectBrush& trees = editor.scenery;
  trees.SetCursor("tree1");
  editor.SceneryClick(3, 3);
  trees.SetCursor("tree2");
  trees.CursorFlipX();
  trees.CursorFlipY();
  trees.CursorScale05();
  trees.CursorScale05();
  editor.SceneryClick(3, 3);  // replaces the first tree
  // Both flips together give 3, and a scale of 1 halved twice gives 0.25.
  EXPECT_EQ(trees.aMapStr(3, 3), "tree2|3|0.25");
  EXPECT_EQ(editor.history.Stack.size(), 2u);
  editor.history.undo();
  EXPECT_EQ(trees.aMapStr(3, 3), "");  // the replaced tree does not come back
  editor.history.redo();
  EXPECT_EQ(trees.aMapStr(3, 3), "tree2|3|0.25");
  trees.Erase(3, 3, true);
  editor.history.undo();
  EXPECT_EQ(trees.aMapStr(3, 3), "tree2|3|0.25");
  EXPECT_TRUE(trees.currFlipX);  // the rebuilt cell's object is the brush's current one

  // A new step drops the undone ones.
  editor.history.undo();
  // The undos so far took back the erase and the second tree, so this click replaces both in the
  // stack and the redo finds nothing after it.
  editor.SceneryClick(4, 4);
  editor.history.redo();
  EXPECT_EQ(trees.aMapStr(3, 3), "");
  // Only two steps remain, so the surplus undos must stop at -1, where nothing is left to undo.
  for (int k = 0; k < 10; ++k) editor.history.undo();
  EXPECT_EQ(editor.history.currIndex, -1);

  // After the map shrank, a step outside it is skipped.
  editor.relief.SetCursor("water1");
  editor.ReliefClick(12, 12);
  // One sector has 8 relief cells a side, so the step at (12, 12) now lies off the grid, as does
  // the erase that shrinking records.
  ASSERT_TRUE(editor.refreshBG(1, 1));
  editor.history.undo();  // the erase of the shrink
  EXPECT_EQ(editor.relief.bWIDTH(), 8);
  editor.history.undo();
  editor.history.redo();
  editor.history.redo();
  EXPECT_EQ(editor.relief.aMapStr.Width(), 8);
}

TEST(History, BigCellsLimitTheReliefBrushToOddCells) {
  LevelEditor editor;
  ASSERT_TRUE(editor.newMap(1, 1));
  editor.isBigCellForDraw = true;
  // One even coordinate is enough to refuse a relief click, while scenery still accepts (2, 2).
  editor.ReliefClick(2, 3);
  editor.ReliefClick(3, 3);
  EXPECT_EQ(editor.relief.aMapStr(2, 3), "");
  EXPECT_EQ(editor.relief.aMapStr(3, 3), "stone_wall1|0|1");
  editor.SceneryClick(2, 2);
  EXPECT_EQ(editor.scenery.aMapStr(2, 2), "tree1|0|1");
}
