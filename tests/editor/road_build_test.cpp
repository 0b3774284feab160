#include <gtest/gtest.h>

#include "battlefield/calc_balance.h"
#include "editor/level_editor.h"
#include "platform/base/random.h"

namespace {

// A level of w x h sectors without a background generator run.
struct RoadFixture {
  explicit RoadFixture(int w = 3, int h = 3) {
    engine::Random::Seed(7);
    editor.newMap(w, h);
  }
  RoadBuild& road() { return editor.road; }
  EditorLevel& level() { return editor.level; }
  const std::string& Token(int x, int y) { return level().aRoadStr(x, y); }
  void RoadRow(int y, int fromX, int toX) {
    road().changeRoadType(1);
    for (int x = fromX; x <= toX; ++x) road().Click(x, y);
  }
  LevelEditor editor;
};

// Every tile's side codes meet its neighbours' codes.
void ExpectTilesFit(const EditorLevel& level) {
  for (int x = 0; x < level.RoadWidth(); ++x)
    for (int y = 0; y < level.RoadHeight(); ++y) {
      const auto& tile = level.aRoad(x, y);
      if (!tile || tile->isLock) continue;
      if (x + 1 < level.RoadWidth() && level.aRoad(x + 1, y) && !level.aRoad(x + 1, y)->isLock) {
        EXPECT_EQ(tile->tiles[1], level.aRoad(x + 1, y)->tiles[0]) << x << "," << y;
      }
      if (y + 1 < level.RoadHeight() && level.aRoad(x, y + 1) && !level.aRoad(x, y + 1)->isLock) {
        EXPECT_EQ(tile->tiles[3], level.aRoad(x, y + 1)->tiles[2]) << x << "," << y;
      }
      if (x == 0) {
        EXPECT_LE(tile->tiles[0], 0);
      }
      if (y == 0) {
        EXPECT_LE(tile->tiles[2], 0);
      }
    }
}

}  // namespace

TEST(RoadTool, TheGeneratorTilesDrawnRoadWithFittingPieces) {
  RoadFixture f;
  f.RoadRow(5, 0, 11);
  for (int y = 0; y < 12; ++y) f.road().Click(6, y);
  ExpectTilesFit(f.level());
  for (int x = 0; x < 12; ++x) EXPECT_TRUE(f.level().aRoad(x, 5)) << x;
  EXPECT_EQ(f.Token(0, 5).substr(f.Token(0, 5).find('|')), "|1");
  // Erasing re-tiles the square around the cell; the rest of the road still fits.
  f.road().Erase(3, 5);
  EXPECT_FALSE(f.level().aRoad(3, 5));
  EXPECT_EQ(f.level().roadPlan(3, 5), 0);
  ExpectTilesFit(f.level());
}

TEST(RoadTool, ALoneCellTakesTheRoadlessPieceOrFails) {
  RoadFixture f;
  f.road().Click(5, 5);
  ASSERT_TRUE(f.level().aRoad(5, 5));
  EXPECT_EQ(f.level().aRoad(5, 5)->tiles, (std::array<int, 4>{0, 0, 0, 0}));

  // Without a roadless piece the edit gives up after its restarts and leaves the cell untiled.
  EditorPieces pieces = EditorPieces::Shared();
  for (auto* set : {&pieces.villagePieces, &pieces.asphaltPieces})
    for (auto& piece : *set)
      if (piece.tiles == std::array<int, 4>{0, 0, 0, 0}) piece.tiles = {1, 1, 1, 1};
  LevelEditor editor(pieces);
  editor.newMap(2, 2);
  editor.road.Click(3, 3);
  EXPECT_FALSE(editor.level.aRoad(3, 3));
  EXPECT_EQ(editor.level.roadPlan(3, 3), 1);
  EXPECT_EQ(editor.road.tryCount, RoadBuild::kMaxGeneratorFailures);
}

TEST(RoadTool, ACornerContactIsClosedIntoABlock) {
  RoadFixture f;
  f.road().Click(4, 4);
  f.road().Click(5, 5);
  for (auto [x, y] : {std::pair{4, 5}, {5, 4}}) EXPECT_EQ(f.level().roadPlan(x, y), 1) << x << "," << y;
  ExpectTilesFit(f.level());
}

TEST(RoadTool, BasesFitBesideEachOtherButNeverOverlapOrCrossTheEdge) {
  RoadFixture f;
  f.road().IsBazaBuilding();
  f.road().Click(3, 5);
  EXPECT_EQ(f.Token(3, 5), "baza|1");
  EXPECT_EQ(f.Token(4, 2), "baza|2");
  EXPECT_EQ(f.Token(1, 2), "b");
  f.road().Click(7, 5);  // side by side
  EXPECT_EQ(f.Token(7, 5), "baza|1");
  f.road().Click(8, 6);  // overlaps the second
  EXPECT_EQ(f.Token(8, 6), "");
  for (auto [x, y] : {std::pair{1, 5}, {5, 2}, {11, 9}}) {  // X < 2, Y < 3, X > width - 2
    f.road().Click(x, y);
    EXPECT_NE(f.Token(x, y), "baza|1") << x << "," << y;
  }
  EXPECT_EQ(f.level().aEndPoints.size(), 4u);
  // The base tool removes a base from its first anchor; a "b" cell or the second anchor refuses.
  f.road().Erase(2, 3);
  f.road().Erase(4, 2);
  EXPECT_EQ(f.Token(3, 5), "baza|1");
  f.road().Erase(3, 5);
  EXPECT_EQ(f.Token(3, 5), "");
  EXPECT_EQ(f.Token(1, 2), "");
  EXPECT_EQ(f.level().aEndPoints.size(), 2u);
}

TEST(RoadTool, ABaseRemovesLockedTilesUnderIt) {
  RoadFixture f;
  f.road().setCursor(1);
  f.road().Click(2, 4);
  ASSERT_TRUE(f.level().aRoad(2, 4));
  f.road().IsBazaBuilding();
  f.road().Click(3, 5);
  EXPECT_FALSE(f.level().aRoad(2, 4));
  EXPECT_EQ(f.Token(2, 4), "b");
}

TEST(RoadTool, TeleportsPairInOrderAndStartsAreNumberedByPosition) {
  RoadFixture f;
  f.RoadRow(2, 0, 11);
  f.road().setTeleportCursor();
  for (int x : {1, 4, 8}) f.road().Click(x, 2);
  auto& markers = f.level().aTeleportObj;
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0]->pairCoord, (MapCell{4, 2}));
  EXPECT_EQ(markers[2]->colorIndex, 1);
  EXPECT_FALSE(f.road().IsPaired(2));
  f.road().Erase(1, 2);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0]->pairCoord, (MapCell{8, 2}));
  EXPECT_FALSE(f.level().aRoad(1, 2)->isTeleport);
  EXPECT_TRUE(f.level().aRoad(8, 2)->isTeleport);

  f.road().setCursor(RoadBuild::kStartTool);
  for (int x : {0, 5, 10}) f.road().Click(x, 2);
  f.road().Erase(5, 2);
  ASSERT_EQ(f.level().aStartPoints.size(), 2u);
  EXPECT_EQ(f.level().aStartPoints[1], (MarkerPoint{10, 2}));
}

TEST(RoadTool, PointToolsNeedTheirKindOfCellAndStayWhenTheRoadGoes) {
  RoadFixture f;
  f.RoadRow(2, 0, 11);
  f.road().setCursor(1);
  f.road().Click(3, 3);
  f.road().setTemporaryBlockCursor();
  f.road().Click(5, 2);  // road, not a plate
  f.road().Click(3, 3);
  EXPECT_EQ(f.level().aTemporaryBlockPoints, (MarkerList{{3, 3}}));
  f.road().setAccCursor();
  f.road().Click(6, 2);
  f.road().Click(6, 8);  // no tile
  EXPECT_EQ(f.level().aAccCells, (MarkerList{{6, 2}}));
  f.road().SwitchToGenerator();
  f.road().Erase(6, 2);
  EXPECT_EQ(f.level().aAccCells, (MarkerList{{6, 2}}));
  // A doomsday point may lie off the grid.
  f.road().setDoomsday(3);
  f.road().Click(-4, 20);
  EXPECT_EQ(f.level().aDoomsdayPoints, (MarkerList{{-4, 20, 3}}));
  f.road().Erase(-4, 20);
  EXPECT_TRUE(f.level().aDoomsdayPoints.empty());
}

TEST(RoadTool, ABridgeTakesTheRoadUnderIt) {
  RoadFixture f;
  // Village road planned below the span, asphalt above: village wins, along y.
  f.level().roadPlan(4, 6) = 1;
  f.level().roadPlan(4, 4) = 2;
  f.road().changeRoadType(3);
  for (int arm : {76, 78}) {
    f.road().setCursor(arm);
    f.road().ArmDraw(4, 5, false);
    EXPECT_EQ(f.level().aRoad(4, 5)->underBridge, 11) << arm;
    EXPECT_EQ(f.Token(4, 5), std::to_string(1000 + arm) + "|2|11");
  }
  f.road().setCursor(77);
  f.road().ArmDraw(4, 5, false);
  EXPECT_EQ(f.Token(4, 5), "1077|2");
}

TEST(RoadTool, AResizeKeepsWhatLiesInsideAndDropsTheRest) {
  RoadFixture f(4, 4);
  f.RoadRow(2, 0, 15);
  f.road().IsBazaBuilding();
  f.road().Click(3, 6);
  f.road().Click(13, 6);
  f.road().setCursor(RoadBuild::kStartTool);
  f.road().Click(1, 2);
  f.road().Click(14, 2);
  f.road().setDoomsday(2);
  f.road().Click(30, 30);
  ASSERT_TRUE(f.editor.refreshBG(2, 4));
  EXPECT_EQ(f.level().RoadWidth(), 8);
  EXPECT_EQ(f.Token(1, 3), "b");  // the kept base is whole
  EXPECT_EQ(f.Token(3, 6), "baza|1");
  EXPECT_EQ(f.level().aStartPoints, (MarkerList{{1, 2}}));
  EXPECT_EQ(f.level().aEndPoints, (MarkerList{{3, 6}, {4, 3}}));
  EXPECT_EQ(f.level().aDoomsdayPoints.size(), 1u);
  EXPECT_TRUE(f.level().aRoad(7, 2));
}

TEST(RoadTool, AResizeThatCutsABaseOffItsFirstAnchorFreesTheCellsLeftOfIt) {
  // Cut across x: the first anchor goes, its block's left cells stay inside.
  RoadFixture wide(3, 2);
  wide.road().IsBazaBuilding();
  wide.road().Click(9, 5);
  ASSERT_EQ(wide.Token(7, 5), "b");
  ASSERT_TRUE(wide.editor.refreshBG(2, 2));
  // Cut across y: the first anchor goes, the second anchor and the block's top stay.
  RoadFixture tall(2, 2);
  tall.road().IsBazaBuilding();
  tall.road().Click(3, 5);
  ASSERT_EQ(tall.Token(4, 2), "baza|2");
  ASSERT_TRUE(tall.editor.refreshBG(2, 1));
  for (RoadFixture* f : {&wide, &tall}) {
    for (const std::string& token : f->level().aRoadStr.Cells()) EXPECT_EQ(token, "");
    EXPECT_TRUE(f->level().aEndPoints.empty());
  }
  // The freed cells take road again.
  wide.RoadRow(5, 6, 7);
  EXPECT_TRUE(wide.level().aRoad(7, 5));
  tall.RoadRow(2, 3, 4);
  EXPECT_TRUE(tall.level().aRoad(4, 2));
}

TEST(RoadTool, LoadingRebuildsTilesTeleportsAndBasesFromTheText) {
  RoadFixture f;
  f.RoadRow(2, 0, 11);
  f.road().setTeleportCursor();
  f.road().Click(2, 2);
  f.road().Click(9, 2);
  f.road().IsBazaBuilding();
  f.road().Click(4, 8);
  // Entries by wave of a level with more entries than this one has are trimmed on saving.
  CalcBalance::startPointsByWaveStr = "1,2,1-2";
  const std::string text = f.editor.LevelText();
  EXPECT_NE(text.find("&&&,,&&&"), std::string::npos);
  LevelEditor other;
  ASSERT_TRUE(other.ParseForMapEditor(text)) << other.console;
  EXPECT_EQ(other.LevelText(), text);
  ASSERT_TRUE(other.level.aRoad(2, 2));
  EXPECT_TRUE(other.level.aRoad(2, 2)->isTeleport);
  EXPECT_EQ(other.level.aRoad(2, 2)->teleport, other.level.aTeleportObj[0]);
  EXPECT_EQ(other.level.aTeleportObj[0]->pairCoord, (MapCell{9, 2}));
  EXPECT_EQ(other.level.aEndPoints, (MarkerList{{4, 8}, {5, 5}}));
}
