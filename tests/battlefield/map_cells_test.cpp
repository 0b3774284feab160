/*
 * Pins down Map's cell arithmetic, bounds, ground kinds, shadow grid and tinting, along with the
 * names accepted for scenery and relief. Map keeps its grids and offsets in static members, so a
 * test first calls CreateGrids for the size it needs, then ComputeBounds before it converts
 * anything. Tests that create scene objects reset the world before and after.
 */
#include <gtest/gtest.h>

#include "battlefield/map.h"
#include "battlefield/map_object.h"
#include "battlefield/name_families.h"
#include "battlefield/relief_object.h"
#include "enemies/kinds/flying_kinds.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "towers/range_radius.h"

namespace {

// ComputeBounds needs a Map to be called on, but the offsets it sets are static and outlive this
// local one.
void UseRoadGrid(int width, int height) {
  Map::CreateGrids(width, height);
  Map map;
  map.ComputeBounds();
}

TEST(MapCells, CellToWorldAndBackOnEveryGrid) {
  UseRoadGrid(20, 16);
  // Several cells lie off the 20 x 16 grid, since the conversion must not clamp: a point just off
  // the map has to come back as -1, not 0.
  const MapCell cells[] = {{0, 0}, {3, 7}, {19, 15}, {-1, -1}, {-4, 2}, {Map::WIDTH, -1}, {40, 31}};
  for (const float step : {Map::ST, Map::kHalfStep, Map::kBackgroundStep})
    for (const MapCell cell : cells) {
      const glm::vec3 world = Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), step);
      EXPECT_EQ(world.z, world.y);
      EXPECT_EQ(Map::stageToIMap(world.x, world.y, step), cell)
          << cell.x << "," << cell.y << " step " << step;
      // Any point nearer this centre than the next one in the grid's skewed axes belongs to it.
      const glm::vec3 nudged = world + glm::vec3(step * 0.45f, step * 0.2f, 0);
      EXPECT_EQ(Map::stageToIMap(nudged.x, nudged.y, step), cell);
    }
}

TEST(MapCells, BoundsAndZoomFollowTheMapSize) {
  struct Case {
    int bgWidth, bgHeight;
    bool isFight;
    float offsetX, offsetY, rightBound, topBound, maxZoom;
  };
  // With W x H road cells, four to a background piece each way, the rows fit (H - W) * 0.28 and (W
  // + H) * 0.14 for the offsets, and (W + H) * 0.28 + 2.56 and the y offset + 2.28 for the bounds.
  // For 5 x 4 that is 20 x 16: -1.12, 5.04, 12.64 and 7.32. In a fight the largest zoom is the top
  // bound less 2, here 5.32, held between 4.5 and 7.
  const Case cases[] = {
      {5, 4, true, -1.12f, 5.04f, 12.64f, 7.32f, 5.32f},
      {2, 2, true, 0, 2.24f, 7.04f, 4.52f, 4.5f},  // raised to the floor of 4.5
      {6, 6, true, 0, 6.72f, 16, 9, 7},            // capped at 7
      {8, 6, false, -2.24f, 7.84f, 18.24f, 10.12f, 10},
  };
  for (const Case& c : cases) {
    Map::CreateGrids(4 * c.bgWidth, 4 * c.bgHeight);
    Map map;
    map.ComputeBounds();
    map.SetZoomLimits(c.isFight);
    EXPECT_NEAR(Map::OFFSETX, c.offsetX, 1e-4f) << c.bgWidth << "x" << c.bgHeight;
    EXPECT_NEAR(Map::OFFSETY, c.offsetY, 1e-4f);
    EXPECT_NEAR(map.rightBound, c.rightBound, 1e-4f);
    EXPECT_NEAR(map.topBound, c.topBound, 1e-4f);
    EXPECT_NEAR(map.xLimit, c.rightBound + 1, 1e-4f);
    EXPECT_NEAR(map.yLimit, c.topBound + 1, 1e-4f);
    EXPECT_NEAR(Map::maxOrthoSize, c.maxZoom, 1e-4f);
    EXPECT_EQ(Map::minOrthoSize, 2.5f);
  }
}

TEST(MapCells, HexColoursWithAndWithoutAlpha) {
  const std::pair<const char*, glm::ivec4> cases[] = {
      {"0xEE5555FF", {238, 85, 85, 255}},
      {"0x11000055", {17, 0, 0, 0x55}},
      {"FFB9B9", {255, 185, 185, 255}},
      {"#00ff7f", {0, 255, 127, 255}},
  };
  for (const auto& [text, expected] : cases) {
    // Channels are stored as fractions of 1, so they are scaled back and rounded; a bare cast
    // would turn 237.99 into 237.
    const glm::ivec4 got = glm::ivec4(glm::round(Map::hexToColor(text).rgba * 255.0f));
    EXPECT_EQ(got, expected) << text;
  }
}

TEST(MapCells, GroundKindUnderAPoint) {
  Map::CreateGrids(8, 8);
  Map map;
  map.ComputeBounds();
  // An untouched piece counts as kind 1, and its type or version leads to the others. The grid
  // gets the addresses of these locals, so they have to live until the last lookup.
  RoadPiece village, asphalt, plate, bridge;
  asphalt.type = 2;
  plate.version = TileCode::kPlate;
  bridge.version = 1077;
  Map::aRoad(1, 1) = &village;
  Map::aRoad(2, 1) = &asphalt;
  Map::aRoad(3, 1) = &plate;
  Map::aRoad(4, 1) = &bridge;
  const auto kindAt = [](int x, int y) {
    return Map::GetRoadType(Map::iMapToStage(static_cast<float>(x), static_cast<float>(y), Map::ST));
  };
  EXPECT_EQ(kindAt(1, 1), 1);
  EXPECT_EQ(kindAt(2, 1), 2);
  EXPECT_EQ(kindAt(3, 1), 3);
  EXPECT_EQ(kindAt(4, 1), 4);
  EXPECT_EQ(kindAt(5, 1), 0);   // no tile
  EXPECT_EQ(kindAt(-1, 3), 0);  // off the grid
}

TEST(MapCells, TowerFootprintsInTheShadowGrid) {
  Map::CreateGrids(10, 10);
  Map::shadowGrid = Grid<bool>(20, 20, false);
  // In column or row 0 part of the footprint would have a negative index, and the whole of it is
  // left out.
  Map::WeaponSGrid(0, 5, 1, true);
  Map::WeaponSGrid(5, 0, 1, true);
  EXPECT_EQ(std::count(Map::shadowGrid.Cells().begin(), Map::shadowGrid.Cells().end(), true), 0);

  Map::WeaponSGrid(3, 4, 1, true);
  // Road cell (3, 4) maps to shadow cell (6, 8), and the footprint reaches up to two cells back
  // from it on both axes. The count of 7 and the seven lookups together rule out a stray cell.
  const MapCell siegeHouse[] = {{6, 8}, {5, 8}, {6, 7}, {5, 7}, {5, 6}, {4, 7}, {4, 6}};
  EXPECT_EQ(std::count(Map::shadowGrid.Cells().begin(), Map::shadowGrid.Cells().end(), true), 7);
  for (const MapCell cell : siegeHouse)
    EXPECT_TRUE(Map::shadowGrid(cell.x, cell.y)) << cell.x << "," << cell.y;
  // Clearing takes the cells back even where tall scenery had marked them too.
  Map::WeaponSGrid(3, 4, 1, false);
  EXPECT_EQ(std::count(Map::shadowGrid.Cells().begin(), Map::shadowGrid.Cells().end(), true), 0);

  Map::WeaponSGrid(2, 2, 7, true);  // bulldozer
  EXPECT_TRUE(Map::shadowGrid(4, 4) && Map::shadowGrid(4, 3) && Map::shadowGrid(3, 3));
  EXPECT_FALSE(Map::shadowGrid(3, 4));
}

TEST(MapCells, TallSceneryShadesTheHalfCellsUnderItsPicture) {
  engine::World::Reset();
  Map::CreateGrids(8, 8);
  Map map;
  map.ComputeBounds();
  Map::shadowGrid = Grid<bool>(16, 16, false);
  engine::Object* object = engine::Object::Create("tree");
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  auto* scenery = object->AddComponent<MapObject>();
  // A picture 0.6 wide and 0.5 high standing on its pivot at the bottom middle.
  renderer->sprite =
      engine::Sprites::Create(engine::Texture::SizeOnly(60, 50), {0, 0, 60, 50}, {0.5f, 0}, 100);
  const glm::vec3 foot = Map::iMapToStage(8, 8, Map::kHalfStep);
  object->transform().SetPosition(foot);
  map.CheckObjShadowGrid(*scenery);
  int marked = 0;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) {
      const glm::vec3 c = Map::iMapToStage(static_cast<float>(i), static_cast<float>(j), Map::kHalfStep);
      // Only centres strictly inside count: the foot's own cell (8, 8) has its centre on the lower
      // edge and stays unmarked.
      const bool inside = c.x > foot.x - 0.3f && c.x < foot.x + 0.3f && c.y > foot.y && c.y < foot.y + 0.5f;
      EXPECT_EQ(Map::shadowGrid(i, j), inside) << i << "," << j;
      marked += inside;
    }
  EXPECT_GT(marked, 0);
  engine::World::Reset();
}

TEST(SceneryNames, FamiliesMatchWholeNamesOnly) {
  EXPECT_EQ(FamilyNumber("tree35", SceneryFamilies()), 35);
  EXPECT_EQ(FamilyNumber("tree_broken27", SceneryFamilies()), 27);
  EXPECT_EQ(FamilyNumber("voronka17", SceneryFamilies()), 17);
  // These miss by a number past the family's count, a zero, a leading zero, the case of a letter,
  // a missing number or a trailing letter.
  for (const char* outside : {"tree36", "tree0", "tree01", "Tree1", "tree", "voronka18", "tree1x"})
    EXPECT_FALSE(MapObject::IsKnownName(outside)) << outside;
  EXPECT_TRUE(MapObject::IsKnownName("plate"));
  EXPECT_TRUE(MapObject::IsKnownName("baza"));
  EXPECT_EQ(FamilyNumber("sidewalk32", ReliefFamilies()), 32);
  EXPECT_FALSE(ReliefObject::IsKnownName("sidewalk33"));
  EXPECT_EQ(FamilyNumber("ice1", ReliefFamilies()), 1);
  EXPECT_EQ(FamilyNumber("icewater1", ReliefFamilies()), 1);
  EXPECT_TRUE(ReliefObject::IsKnownName("ice_stone_wall1"));
  EXPECT_FALSE(ReliefObject::IsKnownName("ice"));
}

TEST(SceneryNames, TheTallSetIsSixtyFiveSceneryNames) {
  int names = 0;
  int tall = 0;
  for (const NameFamily& family : SceneryFamilies())
    for (int n = 1; n <= family.count; ++n) {
      ++names;
      tall += Map::IsTall(std::string(family.prefix) + std::to_string(n));
    }
  // Both totals come from walking the whole scenery table, so a family added or lengthened changes
  // the first and perhaps the second.
  EXPECT_EQ(names, 551);
  EXPECT_EQ(tall, 65);
  // 8 and 10 are tall and 9 is not, so the tall names are no plain range of numbers within a
  // family.
  EXPECT_FALSE(Map::IsTall("building_big9"));
  EXPECT_TRUE(Map::IsTall("building_big8"));
  EXPECT_TRUE(Map::IsTall("building_big10"));
}

}  // namespace

namespace {

TEST(MapCells, TintingLeavesTheUnlitPartsAlone) {
  engine::World::Reset();
  engine::Object* root = engine::Object::Create("Map");
  Map* map = root->AddComponent<Map>();
  const auto part = [](const char* name, engine::Object* parent) {
    engine::Object* object = engine::Object::Create(name, parent);
    return object->AddComponent<engine::SpriteRenderer>();
  };
  engine::Object* tower = engine::Object::Create("tower", root);
  auto* body = part("body", tower);
  // Left out of the tint by its object name, while the next part is left out by its tag.
  auto* unlit = part("minigun_dulo", tower);
  auto* tagged = part("glow", tower);
  tagged->object().SetTag("noColor");
  const engine::Color dusk = Map::hexToColor("0x4040A0FF");
  map->FillColor(dusk, *tower);
  EXPECT_EQ(body->color, dusk);
  EXPECT_EQ(unlit->color, engine::Color());
  EXPECT_EQ(tagged->color, engine::Color());
  EXPECT_EQ(map->currAllColor, engine::Color());  // only the map's own object is remembered
  // Enemies of every kind and the range circle keep their colours when the whole map is tinted.
  engine::Object* flyer = engine::Object::Create("phoenix", root);
  // The component sits on the parent and the renderer on a child, so the tint has to pass over
  // everything below such an object.
  flyer->AddComponent<Phoenix>();
  auto* flyerBody = part("body", flyer);
  engine::Object* circle = engine::Object::Create("range", root);
  circle->AddComponent<RangeRadius>();
  auto* ring = part("ring", circle);
  map->FillColor(dusk, *root);
  EXPECT_EQ(map->currAllColor, dusk);
  EXPECT_EQ(flyerBody->color, engine::Color());
  EXPECT_EQ(ring->color, engine::Color());
  engine::World::Reset();
}

}  // namespace
