/*
 * Builds small battle maps from level text and checks the scene objects and lookup tables that
 * come out. A test fills a LevelTextBuilder with roads, scenery, relief and marker lists, turns it
 * into text and hands it to the fixture's Build. It then reads the result from the static Map
 * tables and from the layers and lists of the fixture's map. The settings in GlobalVars influence
 * construction, so they have to be in place before Build. Where a test wants a fresh world it
 * resets the engine, runs SetUp again and only then builds.
 */
#include <gtest/gtest.h>

#include "battlefield/bg_border.h"
#include "battlefield/level_text_builder.h"
#include "battlefield/map_object.h"
#include "battlefield/map_scene.h"
#include "battlefield/me_piece.h"
#include "battlefield/photographer.h"
#include "battlefield/relief_object.h"
#include "battlefield/teleport.h"
#include "enemies/baza.h"
#include "enemies/doomsday.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layers.h"

namespace {

using Builder = LevelTextBuilder;

// A 2 x 2 map (8 x 8 road cells) with one cell of every kind of tile the construction codes.
Builder TileCodeLevel() {
  Builder b;
  b.w = 2;
  b.h = 2;
  // Keys are road cells as x, y. A value is the tile's token, its kind and, for some bridges, a
  // third field that describes the road passing below.
  b.road = {
      {{0, 0}, "27|1"},      {{1, 0}, "1014|1"},    {{2, 0}, "12|1"},      {{3, 0}, "1058|2"},
      {{4, 0}, "13|1"},      {{5, 0}, "100000|1"},  {{6, 0}, "-100000|2"}, {{7, 0}, "1001|1"},
      {{0, 1}, "1078|1|11"}, {{1, 1}, "1078|2|22"}, {{2, 1}, "1078|1"},    {{3, 1}, "1080|2"},
      {{4, 1}, "1|1"},       {{5, 1}, "13|2"},      {{6, 1}, "1006|1"},    {{7, 1}, "1079|1|12"},
      {{1, 7}, "baza|1"},    {{2, 4}, "baza|2"},
  };
  // Fills the four by four block of the base anchored at 1,7 with "b". Column -1 lies off the map
  // and is skipped, and the count check keeps the anchor and the "baza|2" mark from being
  // overwritten, so ten cells are written.
  for (int x = -1; x <= 2; ++x)
    for (int y = 4; y <= 7; ++y)
      if (x >= 0 && !b.road.count({x, y})) b.road[{x, y}] = "b";
  return b;
}

TEST_F(MapSceneTest, RoadTokensBecomeTileCodes) {
  ASSERT_TRUE(Build(TileCodeLevel().Text()));
  // Several tokens fold into one code: 1001, 100000 and -100000 all become plate code 1001, and
  // 12, 1058 and 1 all become 2000. A bridge's code also depends on its third field: 1078 with 11
  // gives 1076, with 22 gives 1077, and without the field it stays 1078.
  const struct {
    int x, y, code, kind;
  } expected[] = {
      {0, 0, 1, 1},
      {1, 0, 1, 1},
      {2, 0, 2000, 1},
      {3, 0, 2000, 2},
      {4, 0, 13, 1},
      {5, 0, 1001, 1},
      {6, 0, 1001, 2},
      {7, 0, 1001, 1},
      {0, 1, 1076, 1},
      {1, 1, 1077, 2},
      {2, 1, 1078, 1},
      {3, 1, 1080, 2},
      {4, 1, 2000, 1},  // road template 1 is a corner, never the
                        // pass-through code
      {5, 1, 13, 2},
      {6, 1, 1006, 1},
      {7, 1, 1077, 1},
  };
  for (const auto& cell : expected) {
    const RoadPiece& tile = Tile(cell.x, cell.y);
    EXPECT_EQ(tile.version, cell.code) << cell.x << "," << cell.y;
    EXPECT_EQ(tile.type, cell.kind) << cell.x << "," << cell.y;
    EXPECT_EQ(tile.x, cell.x);
    EXPECT_EQ(tile.y, cell.y);
    // Plates count as passable here too; the graph and the object table aMap are separate, so a
    // plate sits in both.
    EXPECT_TRUE(Map::roadGraph(cell.x, cell.y));
  }
  EXPECT_EQ(Map::aMap(5, 0), MapObjType::Plate);
  EXPECT_EQ(Map::aMap(7, 0), MapObjType::Plate);
  EXPECT_EQ(Map::aMap(4, 0), MapObjType::nul);
  EXPECT_TRUE(Tile(6, 0).IsPlate());
  // The sign of the 100000 token survives only in this coefficient, because the version of both
  // tiles is the same 1001.
  EXPECT_EQ(Tile(5, 0).platePlusMinusKoef, 1);
  EXPECT_EQ(Tile(6, 0).platePlusMinusKoef, -1);
  const auto shown = [](int x, int y) {
    return Tile(x, y).GetComponent<engine::SpriteRenderer>()->sprite->name;
  };
  // Three tiles with one code still show three pictures, so the code alone does not tell which
  // plate it is.
  EXPECT_EQ(shown(5, 0), "road/plate_plus_01");
  EXPECT_EQ(shown(6, 0), "road/plate_minus_01");
  EXPECT_EQ(shown(7, 0), "road/plate_01");
  // Cells without a tile: the base's body, its anchor and its mark.
  EXPECT_EQ(Map::aRoad(0, 5), nullptr);
  // Passability and tiles are independent: the base's body is closed, while its anchor is open
  // although no tile lies there.
  EXPECT_FALSE(Map::roadGraph(0, 5));
  EXPECT_EQ(Map::aRoad(1, 7), nullptr);
  EXPECT_TRUE(Map::roadGraph(1, 7));
  EXPECT_TRUE(Map::roadGraph(2, 4));
}

TEST_F(MapSceneTest, BridgesAreLiftedOntoTheirOwnLayerWithTheRoadBelow) {
  ASSERT_TRUE(Build(TileCodeLevel().Text()));
  // These are the cells whose codes came out between 1076 and 1080 in the table of the test above.
  for (const MapCell cell : {MapCell{0, 1}, {1, 1}, {2, 1}, {3, 1}, {7, 1}}) {
    const RoadPiece& bridge = Tile(cell.x, cell.y);
    EXPECT_EQ(bridge.object().parent(), map->layerBridges.get()) << cell.x;
    EXPECT_TRUE(bridge.object().activeInHierarchy());
  }
  // The lower road hangs as the first child of the bridge object. The child count is checked first
  // because a bridge without a third field has no child to read.
  const auto under = [](int x, int y) -> std::string {
    const engine::Object& bridge = Tile(x, y).object();
    if (bridge.childCount() == 0) return "";
    return bridge.child(0)->GetComponent<engine::SpriteRenderer>()->sprite->name;
  };
  // The third field decides the picture below: 11 gives village arm_02, 22 gives asphalt arm_03
  // and 12 gives village arm_03.
  EXPECT_EQ(under(0, 1), "road/village/arm_02");
  EXPECT_EQ(under(1, 1), "road/asphalt/arm_03");
  EXPECT_EQ(under(2, 1), "");
  EXPECT_EQ(under(7, 1), "road/village/arm_03");
  EXPECT_EQ(Tile(4, 0).object().parent(), map->layerRoads.get());
}

TEST_F(MapSceneTest, BasesGiveTwoGoalCellsAndEscapeTurnsThemIntoStarts) {
  Builder level = TileCodeLevel();
  level.lists[Builder::kEntries] = {"0|0", "7|0"};
  ASSERT_TRUE(Build(level.Text()));
  ASSERT_EQ(map->aBazaObj.size(), 1u);
  EXPECT_EQ(map->aBazaObj[0]->transform().position(), Map::iMapToStage(1, 7, Map::ST));
  // The goals are the anchor "baza|1" followed by the mark "baza|2", although only one base object
  // is created for the pair.
  EXPECT_EQ(map->aBazaNodes, (std::vector<GraphNode>{{1, 7}, {2, 4}}));
  EXPECT_EQ(map->aStartNodes, (std::vector<GraphNode>{{0, 0}, {7, 0}}));

  // The level text stays the same; the mode alone swaps the two lists, which is why it must be set
  // before the second Build.
  GlobalVars::FightMode = FightMode::Escape;
  ASSERT_TRUE(Build(level.Text()));
  EXPECT_EQ(map->aStartNodes, (std::vector<GraphNode>{{1, 7}, {2, 4}}));
  EXPECT_EQ(map->aBazaNodes, (std::vector<GraphNode>{{0, 0}, {7, 0}}));
}

TEST_F(MapSceneTest, MarkersOnTheRoad) {
  Builder level = TileCodeLevel();
  // Cell 0|6 belongs to the base's body and has no tile. Listing it here and among the teleports
  // checks that such an entry does not make the build fail.
  level.lists[Builder::kAccCells] = {"4|0", "2|0", "0|6"};
  level.lists[Builder::kShields] = {"5|1"};
  level.lists[Builder::kTeleports] = {"4|0", "2|0", "5|1", "0|6"};
  level.lists[Builder::kTempBlocks] = {"7|0"};
  level.lists[Builder::kDoomsday] = {"3|3|0", "4|4|3"};
  ASSERT_TRUE(Build(level.Text()));

  EXPECT_TRUE(Tile(4, 0).isAcc);
  EXPECT_TRUE(Tile(2, 0).isAcc);
  EXPECT_TRUE(Tile(5, 1).isRoadShield);
  EXPECT_FALSE(Tile(4, 0).isRoadShield);

  const auto& marks = map->aTeleportMarkers;
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(Tile(4, 0).teleport, marks[0]);
  // Partners are neighbours in the list, first with second, and each stores the other's cell.
  EXPECT_EQ(marks[0]->pairCoord, (MapCell{2, 0}));
  EXPECT_EQ(marks[1]->pairCoord, (MapCell{4, 0}));
  EXPECT_FALSE(marks[2]->pairCoord.has_value());          // the third of the list has no partner...
  // The colour index is the list position divided by two, so position 2 gives pair 1 even when
  // position 3 cannot complete it.
  EXPECT_EQ(marks[2]->sprR->color, marks[2]->colors[1]);  // ...but takes the colour of pair 1
  EXPECT_EQ(marks[0]->sprR->color, marks[0]->colors[0]);
  EXPECT_TRUE(Tile(5, 1).isTeleport);
  // A mouth without a tile is placed, neither linked nor coloured.
  EXPECT_EQ(marks[3]->object().transform().position().z, 0);
  EXPECT_EQ(marks[3]->sprR->color, engine::Color());
  // Markers on a tile whose road runs along x are mirrored.
  EXPECT_EQ(marks[0]->transform().localScale().x, -1);
  EXPECT_EQ(marks[1]->transform().localScale().x, 1);

  // Without the block this cell is a plate and passable, as the first test shows. The block takes
  // over its entry in aMap and closes it in the graph.
  EXPECT_EQ(Map::aMap(7, 0), MapObjType::TempBlock);
  EXPECT_FALSE(Map::roadGraph(7, 0));
  EXPECT_EQ(map->aTempBlocksObjs.size(), 1u);
  // The third field of "3|3|0" is 0 and ends up as side 2, whereas the explicit 3 of the second
  // entry is kept.
  EXPECT_EQ(map->aDoomsdayPoints[0].dir, 2);
  EXPECT_EQ(map->aDoomsdayPoints[1].dir, 3);
  ASSERT_EQ(map->aDoomsdayPointsObj.size(), 2u);
  EXPECT_FALSE(map->aDoomsdayPointsObj[0]->activeSelf());
  // Each marker is turned to the side its strike comes from; sides 2 and 4 mirror it.
  const auto* westCursor = map->aDoomsdayPointsObj[0]->GetComponent<DoomsdayTargetCursor>();
  const auto* southCursor = map->aDoomsdayPointsObj[1]->GetComponent<DoomsdayTargetCursor>();
  ASSERT_TRUE(westCursor && southCursor);
  EXPECT_EQ(westCursor->GetDirection(), 2);
  EXPECT_EQ(southCursor->GetDirection(), 3);
  EXPECT_EQ(westCursor->obj->transform().localScale().x, -1);
  EXPECT_EQ(southCursor->obj->transform().localScale().x, 1);
}

// Which of a border's six pieces show: regions 1-4, then external and internal corners.
std::string ShownParts(const BgBorder& border) {
  // One digit per piece in the order of the list below, so "110000" means that only the two upper
  // edges show.
  std::string parts;
  for (const auto* piece : {&border.upLeft, &border.upRight, &border.downRight, &border.downLeft,
                            &border.externalPiece, &border.internalPiece})
    parts += (*piece)->object().activeSelf() ? '1' : '0';
  return parts;
}

// Finds the border lying over ground piece i, j by comparing positions. Depth is left out because
// a border has a different z from its piece. The result is null when the piece has no border, so
// callers that dereference it must ask for a bordered piece.
const BgBorder* BorderOf(const Map& map, int i, int j) {
  const glm::vec3 piece = map.aBG(i, j)->transform().position();
  for (const BgBorder* border : map.allBorders)
    if (glm::distance(glm::vec2(border->transform().position()), glm::vec2(piece)) < 1e-4f) return border;
  return nullptr;
}

TEST_F(MapSceneTest, BordersFrameTheShownPieces) {
  Builder level;
  level.w = 2;
  level.h = 2;
  ASSERT_TRUE(Build(level.Text(false, false, 0, 2)));
  ASSERT_EQ(map->allBorders.size(), 4u);
  // An edge shows where the neighbour is absent: upper left for i - 1, upper right for j - 1,
  // lower right for i + 1, lower left for j + 1. Piece 0,0 lacks the first two and gives "110000".
  // Piece 1,1 lacks the last two, and with both lower edges open the external corner shows as
  // well.
  EXPECT_EQ(ShownParts(*BorderOf(*map, 0, 0)), "110000");
  EXPECT_EQ(ShownParts(*BorderOf(*map, 1, 1)), "001110");
  EXPECT_EQ(ShownParts(*BorderOf(*map, 1, 0)), "011000");
  EXPECT_EQ(ShownParts(*BorderOf(*map, 0, 1)), "100100");
  // Border number 2 takes the third picture of every list, both upper edges from one list.
  const BgBorder& border = *BorderOf(*map, 0, 0);
  EXPECT_EQ(border.upLeft->sprite->name, "ground/border/up_03");
  EXPECT_EQ(border.upRight->sprite->name, "ground/border/up_03");
  EXPECT_EQ(border.externalPiece->sprite->name, "ground/border/external_03");
  EXPECT_EQ(border.transform().position().z, map->aBG(0, 0)->transform().position().z - 1);

  level.shown[{1, 1}] = false;
  // The old objects have to go before SetUp prepares the scene again; the border pointers taken
  // above must not be used after this.
  engine::World::Reset();
  SetUp();
  ASSERT_TRUE(Build(level.Text()));
  ASSERT_EQ(map->allBorders.size(), 3u);
  // A hidden piece still exists, merely inactive, so it can be looked up; it just gets no border
  // of its own.
  EXPECT_FALSE(map->aBG(1, 1)->object().activeSelf());
  // With 1,1 hidden, piece 0,1 also loses its i + 1 neighbour and gains the lower right edge.
  // Piece 1,0 loses its j + 1 neighbour and gains the lower left one.
  EXPECT_EQ(ShownParts(*BorderOf(*map, 0, 1)), "101111");
  EXPECT_EQ(ShownParts(*BorderOf(*map, 1, 0)), "011110");
}

TEST_F(MapSceneTest, WinterAndLavaSwapTheGroundPictures) {
  Builder level;
  level.w = 2;
  level.h = 1;
  level.pieces = {{{0, 0}, 41}, {{1, 0}, 87}};
  // Reads map at the moment of the call, so after each Build it reports the new picture.
  const auto groundOf = [&](int i) {
    return map->aBG(i, 0)->GetComponent<engine::SpriteRenderer>()->sprite->name;
  };
  ASSERT_TRUE(Build(level.Text()));
  EXPECT_EQ(groundOf(0), "ground/summer_041");
  ASSERT_TRUE(Build(level.Text(true, false)));
  EXPECT_EQ(groundOf(0), "ground/winter_041");
  EXPECT_EQ(groundOf(1), "ground/winter_087");
  ASSERT_TRUE(Build(level.Text(false, true)));
  EXPECT_EQ(groundOf(1), "ground/lava_087");
  // The table keeps the plain number from the level, without the padding or the season found in
  // the picture's name.
  EXPECT_EQ(map->aBGStr(1, 0), "87");
}

TEST_F(MapSceneTest, SceneryAndReliefGoToTheirLayers) {
  Builder level;
  // The second field mirrors the picture: 1 flips it along x and 2 along y. The optional third
  // field is a scale written with a decimal comma, so "0,5" becomes 0.5.
  level.scenery = {{{2, 3}, "tree2|1"},
                   {{4, 4}, "car3|0|0,5"},
                   {{5, 5}, "voronka17|3"},
                   {{6, 6}, "plate|2"},
                   {{1, 1}, "baza|0"}};
  level.relief = {{{3, 3}, "ice15|0"}, {{3, 4}, "ice12|0"}};
  GlobalVars::isFight = false;
  ASSERT_TRUE(Build(level.Text()));
  // Compares positions exactly, which works because the expected point comes from the same
  // iMapToStage conversion. Inactive objects are searched too.
  const auto sceneryAt = [&](int x, int y) -> MapObject& {
    const glm::vec3 at = Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::kHalfStep);
    for (MapObject* object : map->object().GetComponentsInChildren<MapObject>(true))
      if (object->transform().position() == at) return *object;
    // The lambda returns a reference, so a fatal assertion cannot be used here; the failure is
    // recorded and another object is returned to let the test go on.
    ADD_FAILURE() << "no scenery at " << x << "," << y;
    return *map->object().GetComponentInChildren<MapObject>(true);
  };
  MapObject& tree = sceneryAt(2, 3);
  EXPECT_EQ(tree.object().parent(), map->layerMapObjShow.get());
  EXPECT_TRUE(tree.GetComponent<engine::SpriteRenderer>()->flipX);
  EXPECT_FALSE(tree.GetComponent<engine::SpriteRenderer>()->flipY);
  MapObject& car = sceneryAt(4, 4);
  EXPECT_EQ(car.object().parent(), map->layerMapObjHide.get());
  EXPECT_EQ(car.transform().localScale(), glm::vec3(0.5f, 0.5f, 1));
  const auto layerOf = [](const engine::Component& c) {
    return engine::Layers::SortingLayers()[static_cast<size_t>(
        c.GetComponent<engine::SpriteRenderer>()->sortingLayer.index)];
  };
  EXPECT_EQ(layerOf(sceneryAt(5, 5)), "rangeLayer");
  EXPECT_EQ(layerOf(car), "buildingLayer");
  EXPECT_EQ(sceneryAt(6, 6).GetComponent<engine::SpriteRenderer>()->sprite->name, "road/plate_01");
  EXPECT_TRUE(sceneryAt(6, 6).GetComponent<engine::SpriteRenderer>()->flipY);
  EXPECT_EQ(sceneryAt(1, 1).GetComponent<engine::SpriteRenderer>()->sprite->name, "base/main_01");

  auto reliefs = map->layerRelief->GetComponentsInChildren<ReliefObject>(true);
  ASSERT_EQ(reliefs.size(), 2u);
  EXPECT_EQ(layerOf(*reliefs[0]), "relief");  // on the global map even range ice is relief

  GlobalVars::isFight = true;
  engine::World::Reset();
  SetUp();
  // Set once more after SetUp so that Build sees a fight whatever SetUp leaves in the flag.
  GlobalVars::isFight = true;
  ASSERT_TRUE(Build(level.Text()));
  // The earlier pointers belonged to the world that was reset, so the list has to be fetched again
  // before it is read.
  reliefs = map->layerRelief->GetComponentsInChildren<ReliefObject>(true);
  EXPECT_EQ(layerOf(*reliefs[0]), "rangeLayer");
  EXPECT_EQ(layerOf(*reliefs[1]), "relief");
}

TEST_F(MapSceneTest, TheCountOfPlacedObjects) {
  Builder level = TileCodeLevel();
  level.scenery = {{{2, 3}, "tree2|1"}, {{4, 4}, "car3|0"}};
  level.relief = {{{3, 3}, "water1|0"}};
  ASSERT_TRUE(Build(level.Text()));
  // 4 ground pieces, 1 relief tile, 16 road tiles and 2 scenery objects; bases and markers are not counted.
  EXPECT_EQ(map->placedObjectCount, 23);
}

TEST_F(MapSceneTest, APieceTheSceneLacksFailsTheBuild) {
  Builder level;
  level.road = {{{0, 0}, "65|1"}};
  EXPECT_FALSE(Build(level.Text()));
  level.road = {{{0, 0}, "1084|2"}};
  EXPECT_FALSE(Build(level.Text()));
  level.road = {{{0, 0}, "64|2"}};
  // The accepted token shows that the refusals come from the tokens themselves and that a failed
  // build does not block the next one.
  EXPECT_TRUE(Build(level.Text()));
}

}  // namespace

namespace {

TEST_F(MapSceneTest, AChapterOfTheGlobalMapIsBuiltLiveWithItsStartSectors) {
  Builder level;
  level.w = 3;
  level.h = 2;
  level.road = {{{1, 2}, "13|1"}, {{9, 6}, "13|1"}};
  level.lists[Builder::kEntries] = {"1|2", "9|6"};
  GlobalVars::CurrChapter = 3;
  ASSERT_TRUE(Build(level.Text()));
  map->SetZoomLimits(false);
  // A sector is four road cells wide and high, and the division drops the remainder: entry 9|6
  // gives 9 / 4 = 2 and 6 / 4 = 1.
  EXPECT_EQ(map->startSectors, (std::vector<MapCell>{{0, 0}, {2, 1}}));
  EXPECT_TRUE(map->layerRoads->activeSelf());  // never baked
  EXPECT_TRUE(map->layerBG->activeSelf());
  EXPECT_EQ(map->allBorders.size(), 6u);
  EXPECT_EQ(Map::maxOrthoSize, std::min(map->topBound, 10.0f));
  // The chapters floating in space show no ground and no borders.
  GlobalVars::CurrChapter = 13;
  ASSERT_TRUE(Build(level.Text()));
  EXPECT_FALSE(map->layerBG->activeSelf());
  EXPECT_TRUE(map->allBorders.empty());
}

TEST_F(MapSceneTest, ATapIsARoadCellInAFightAndASectorOnTheGlobalMap) {
  Builder level;
  level.w = 4;
  level.h = 4;
  ASSERT_TRUE(Build(level.Text()));
  engine::Camera& camera = *map->camera1;
  camera.orthographicSize = 5;
  // Goes from cell to screen and back again. The corners 0,0 and 15,15 test the limits of the 16 x
  // 16 cells, and 5,9 falls into sector 1,2.
  for (const MapCell cell : {MapCell{0, 0}, {5, 9}, {15, 15}}) {
    const glm::vec3 road = Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), Map::ST);
    const glm::vec3 screen = camera.WorldToScreenPoint(road);
    EXPECT_EQ(map->touchToIMap(screen.x, screen.y), cell);
    EXPECT_EQ(map->touchToSector(screen.x, screen.y), (MapCell{cell.x / 4, cell.y / 4}));
  }
}

}  // namespace

namespace {

TEST_F(MapSceneTest, TheBakeCoversTheWholeMapInTilesOfFortyUnitsAtMost) {
  Builder level;
  level.w = 14;  // 56 x 12 road cells: 40.2 units wide with the margin
  level.h = 3;
  GlobalVars::isFight = true;
  ASSERT_TRUE(Build(level.Text()));
  // The search must include inactive objects, since the photographer is switched off once the bake
  // is done.
  auto* photographer = engine::World::FindComponent<Photographer>(true);
  ASSERT_NE(photographer, nullptr);
  // Measured one cell beyond the map's edge plus half a unit, which makes up the margin the bake
  // has to cover.
  const float halfWidth = Map::iMapToStage(static_cast<float>(Map::WIDTH), -1, Map::ST).x + 0.5f;
  const float halfHeight = Map::iMapToStage(-1, -1, Map::ST).y + 0.5f;
  ASSERT_EQ(photographer->stock.size(), 2u);
  float left = -halfWidth;
  for (const engine::SpriteRenderer* tile : photographer->stock) {
    const glm::vec2 size = tile->sprite->size();
    const glm::vec3 at = tile->transform().localPosition();
    EXPECT_NEAR(at.x - size.x / 2, left, 1e-3f);  // edge to edge, from the left
    EXPECT_NEAR(at.y + size.y / 2, halfHeight, 1e-3f);
    EXPECT_LE(at.y - size.y / 2, -halfHeight);  // nothing cut off at the bottom
    EXPECT_EQ(at.z, Photographer::kTileDepth);
    EXPECT_TRUE(tile->enabled());
    left += size.x;
  }
  EXPECT_EQ(photographer->stock[0]->sprite->size().x, 40);
  EXPECT_EQ(photographer->stock[1]->sprite->size().x, 1);  // the rest of 0.2, rounded up
  // The tiles start at -20.1 and are 40 and 1 wide, so the right edge ends at 20.9: past the
  // needed 20.1 but by less than one unit.
  EXPECT_GE(left, halfWidth);                              // nor at the right
  EXPECT_LT(left, halfWidth + 1);
  EXPECT_FALSE(photographer->object().activeSelf());
}

}  // namespace

namespace {

TEST_F(MapSceneTest, AnimatedSceneryWaitsForTheWholeMapThenMovesAboveIt) {
  Builder level;
  level.scenery = {{{2, 3}, "tower10|0"}, {{5, 5}, "ice_tree9|0"}, {{6, 6}, "tower9|0"}};
  GlobalVars::isFight = true;
  ASSERT_TRUE(Build(level.Text()));
  // Only two of the three scenery objects carry an animation, so the list is shorter than the
  // scenery.
  ASSERT_EQ(map->aAnimatedObjects.size(), 2u);
  for (const MapObject* animated : map->aAnimatedObjects) {
    ASSERT_TRUE(animated->anim);
    EXPECT_TRUE(animated->anim->activeInHierarchy());
    EXPECT_EQ(animated->anim->parent(), map->layerMapObjShow.get());
  }
  const engine::Object& sails = *map->aAnimatedObjects[0]->anim;
  // Kept as a copy of the name, because the renderer's sprite changes while the frames run.
  const std::string first = sails.GetComponent<engine::SpriteRenderer>()->sprite->name;
  for (int frame = 0; frame < 12; ++frame) engine::World::RunFrame();
  EXPECT_NE(sails.GetComponent<engine::SpriteRenderer>()->sprite->name, first);
}

}  // namespace
