/*
 * Holds the map's static grids and converts between cells, stage points and screen points.
 * iMapToStage and stageToIMap undo each other for the same step: ST gives road cells,
 * kBackgroundStep ground sectors and kHalfStep the half-cells of shadowGrid. Both read OFFSETX and
 * OFFSETY, so the offsets must be set before a cell is converted. The other methods tell what lies
 * in a cell, mark the half-cells covered by towers and scenery, and swap sprites or tint the built
 * pieces.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "battlefield/map.h"
#include "battlefield/map_object.h"
#include "battlefield/me_piece.h"
#include "enemies/enemy.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "towers/range_radius.h"

int Map::WIDTH = 0;
int Map::HEIGHT = 0;
float Map::OFFSETX = 0;
float Map::OFFSETY = 0;
// The grids of tiles and weapons hold plain pointers to components in the scene, so an entry is
// good only while its object lives.
Grid<RoadPiece*> Map::aRoad;
Grid<bool> Map::roadGraph;
Grid<MapObjType> Map::aMap;
Grid<Weapon*> Map::aWeaponPlace;
// Twice as fine as the road grid in both directions: road cell (3, 4) corresponds to (6, 8) here.
Grid<bool> Map::shadowGrid;
// While this is set, IsRoad also lets that enemy kind through certain occupied cells. Empty means
// that only roadGraph counts.
std::optional<EnemyName> Map::enemyForIgnorePath;
bool Map::isWinter = false;
bool Map::isStorm = false;
bool Map::isLava = false;
int Map::bgNum = 0;
int Map::borderNum = 0;
float Map::maxOrthoSize = 7;
float Map::minOrthoSize = 2.5f;
bool Map::IsLockMove = false;
bool Map::IsPause = false;
Map* Map::instance = nullptr;

// Empties the grids of roads, objects and weapons, so it must run before anything is written into
// them. It leaves shadowGrid alone.
void Map::CreateGrids(int width, int height) {
  WIDTH = width;
  HEIGHT = height;
  aRoad = Grid<RoadPiece*>(width, height, nullptr);
  roadGraph = Grid<bool>(width, height, false);
  aMap = Grid<MapObjType>(width, height, MapObjType::nul);
  aWeaponPlace = Grid<Weapon*>(width, height, nullptr);
  const glm::vec2 origin = CentredOrigin(width, height);
  OFFSETX = origin.x;
  OFFSETY = origin.y;
}

// Finds the offset that puts the middle of the map's diamond on the stage's origin, a symmetry the
// camera bounds rely on. Sizes are counted in whole background cells: 32 by 24 road cells are 8 by
// 6, which gives x = -1 and y = 3.5 background steps.
glm::vec2 Map::CentredOrigin(int width, int height) {
  constexpr int kRoadCellsPerBackground = 4;
  const int across = width / kRoadCellsPerBackground;
  const int down = height / kRoadCellsPerBackground;
  return {kBackgroundStep * (static_cast<float>(down - across) * 0.5f),
          kBackgroundStep * (static_cast<float>(down + across) * 0.25f)};
}

bool Map::IsRoad(int x, int y) {
  if (x < 0 || y < 0 || x > WIDTH - 1 || y > HEIGHT - 1) return false;
  if (roadGraph(x, y)) return true;
  // From here on the cell is not road, and only the enemy kind being routed can open it.
  if (!enemyForIgnorePath) return false;
  const MapObjType object = aMap(x, y);
  switch (*enemyForIgnorePath) {
    case EnemyName::jumper:  // jumps over every tower but the siege house and the air defence
      return object != MapObjType::nul && object != MapObjType::GHouse && object != MapObjType::Pvo &&
             object != MapObjType::TempBlock;
    case EnemyName::sapsan: return object == MapObjType::Minigun;
    case EnemyName::tribola:
      return object != MapObjType::nul && object != MapObjType::Hologram && object != MapObjType::Pvo &&
             object != MapObjType::TempBlock;
    default: return false;
  }
}

// Takes both numberings: the arm number that BuildRoadCell works with, and the same number plus
// 1000 as kept in a tile's version.
bool Map::IsBridge(int code) {
  constexpr int kArmOffset = 1000;
  return (code >= TileCode::kFirstBridge && code <= TileCode::kLastBridge) ||
         (code >= TileCode::kFirstBridge - kArmOffset && code <= TileCode::kLastBridge - kArmOffset);
}

bool Map::IsUpBridge(int code) {
  constexpr int kArmOffset = 1000;
  return (code >= TileCode::kFirstUpperBridge && code <= TileCode::kLastUpperBridge) ||
         (code >= TileCode::kFirstUpperBridge - kArmOffset &&
          code <= TileCode::kLastUpperBridge - kArmOffset);
}

glm::vec3 Map::iMapToStage(float mapX, float mapY, float step) {
  // A rising mapX leads right and down, a rising mapY left and down. With zero offsets and step 1,
  // cell (2, 1) gives x = 1 and y = -1.5 - 0.5 = -2, the centre of its diamond. The returned z
  // repeats y, so depth follows height on the stage.
  const float x = OFFSETX - (mapY * step - mapX * step);
  const float y = OFFSETY - (mapY * step * 0.5f + mapX * step * 0.5f) - step * 0.5f;
  return {x, y, y};
}

MapCell Map::stageToIMap(float x, float y, float step) {
  // With zero offsets and step 1, the point (1, -2) gives a = ceil(-2.5) = -2 and b = ceil(-1.5) =
  // -1, hence cell (2, 1). A point off the map gives a cell outside the grid, possibly a negative
  // one, so callers must check the range.
  const float a = std::ceil((y - OFFSETY - (x - OFFSETX) * 0.5f) / step);
  const float b = std::ceil((y - OFFSETY + (x - OFFSETX) * 0.5f) / step);
  return {-static_cast<int>(a), -static_cast<int>(b)};
}

// Answers 4 for a bridge, 3 for a plate, the tile's own type if that is 1 or 2, and otherwise 0,
// also where there is no tile. Bridges and plates are tested first, so their type is not reported.
int Map::GetRoadType(glm::vec3 position) {
  const MapCell cell = stageToIMap(position.x, position.y, ST);
  if (!aRoad.Contains(cell.x, cell.y) || !aRoad(cell.x, cell.y)) return 0;
  const RoadPiece& piece = *aRoad(cell.x, cell.y);
  if (IsBridge(piece.version) || IsUpBridge(piece.version)) return 4;
  if (piece.IsPlate()) return 3;
  return piece.type == 1 || piece.type == 2 ? piece.type : 0;
}

engine::Color Map::hexToColor(std::string_view hex) {
  std::string digits;
  for (size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == '#') continue;
    if (hex[i] == '0' && i + 1 < hex.size() && hex[i + 1] == 'x') {
      ++i;
      continue;
    }
    digits += hex[i];
  }
  const auto byte = [&](size_t at) {
    int value = 0;
    if (at + 2 <= digits.size()) std::from_chars(digits.data() + at, digits.data() + at + 2, value, 16);
    return static_cast<float>(value) / 255.0f;
  };
  // "#FF8000" leaves six digits and gives 1, 0.502 and 0 with full alpha. Alpha is read only when
  // there are exactly eight digits, and a colour part that is absent becomes 0.
  const float alpha = digits.size() == 8 ? byte(6) : 1.0f;
  return engine::Color(byte(0), byte(2), byte(4), alpha);
}

// Marks the half-cells under a tower, or clears the same ones when isConstruct is false. Type 2 at
// (3, 4) covers (6, 8) and (6, 7); a type without extra offsets covers just the first. A zero
// coordinate is ignored.
void Map::WeaponSGrid(int mapX, int mapY, int buildName, bool isConstruct) {
  if (mapX == 0 || mapY == 0) return;
  struct Offset {
    int dx, dy;
  };
  static constexpr Offset kSiegeHouse[] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, -2}, {-2, -1}, {-2, -2}};
  static constexpr Offset kNarrow[] = {{0, -1}};
  static constexpr Offset kSquare[] = {{-1, 0}, {0, -1}, {-1, -1}};
  static constexpr Offset kBulldozer[] = {{0, -1}, {-1, -1}};
  std::span<const Offset> extra;
  switch (buildName) {
    case 1: extra = kSiegeHouse; break;
    case 2:
    case 4: extra = kNarrow; break;
    case 3:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10: extra = kSquare; break;
    case 7: extra = kBulldozer; break;
    default: break;
  }
  const int a = 2 * mapX;
  const int b = 2 * mapY;
  const auto mark = [&](int x, int y) {
    if (shadowGrid.Contains(x, y)) shadowGrid(x, y) = isConstruct;
  };
  mark(a, b);
  for (const Offset& offset : extra) mark(a + offset.dx, b + offset.dy);
}

void Map::CheckObjShadowGrid(const MapObject& obj) {
  const auto* renderer = obj.GetComponent<engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  const glm::vec3 position = obj.transform().position();
  const glm::vec2 size = renderer->sprite->size();
  const glm::vec2 pivot = renderer->sprite->pivot * size;
  // The pivot is a fraction of the size: a sprite 4 wide with pivot 0.5 at x = 10 spans 8 to 12.
  // Half-cells whose centre lies strictly inside the rectangle are marked, and the others keep
  // their value.
  const float left = position.x - pivot.x;
  const float right = position.x + (size.x - pivot.x);
  const float bottom = position.y - pivot.y;
  const float top = position.y + (size.y - pivot.y);
  for (int i = 0; i < shadowGrid.Width(); ++i)
    for (int j = 0; j < shadowGrid.Height(); ++j) {
      const glm::vec3 centre = iMapToStage(static_cast<float>(i), static_cast<float>(j), kHalfStep);
      if (bottom < centre.y && centre.y < top && left < centre.x && centre.x < right) shadowGrid(i, j) = true;
    }
}

namespace {

void SwapSprites(engine::SpriteRenderer& renderer, const std::vector<engine::SpriteRef>& from,
                 const std::vector<engine::SpriteRef>& to) {
  // Pictures pair up by index, and the surplus of the longer list is ignored.
  const size_t pairs = std::min(from.size(), to.size());
  for (size_t k = 0; k < pairs; ++k)
    if (renderer.sprite == from[k]) renderer.sprite = to[k];
}

}  // namespace

void Map::ApplyGroundLooks(MEPiece& piece, bool winter, bool lava) const {
  if (!winter && !lava) return;
  for (auto* renderer : piece.object().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // Winter changes only parts tagged BGDesert, while lava tries every part of the piece.
    if (winter && renderer->object().tag() == "BGDesert")
      SwapSprites(*renderer, desertChangeSprs, snowChangeSprs);
    if (lava) SwapSprites(*renderer, wasteChangeSprs, lavaChangeSprs);
  }
}

void Map::SetWinterBGPiece(MEPiece& piece) { ApplyGroundLooks(piece, isWinter, false); }

void Map::SetLavaBGPiece(MEPiece& piece) { ApplyGroundLooks(piece, false, isLava); }

namespace {

MapCell ScreenToCell(const engine::Camera* camera, glm::vec2 screen, float step) {
  // Without a camera the stage's origin stands in for the touched point, so a cell is returned in
  // any case.
  if (!camera) return Map::stageToIMap(0, 0, step);
  const glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return Map::stageToIMap(world.x, world.y, step);
}

}  // namespace

MapCell Map::touchToIMap(float px, float py) const { return ScreenToCell(camera1.TryGet(), {px, py}, ST); }
MapCell Map::touchToSector(float px, float py) const {
  return ScreenToCell(camera1.TryGet(), {px, py}, kBackgroundStep);
}
MapCell Map::mouseToIMap() const {
  return ScreenToCell(camera1.TryGet(), engine::Input::mousePosition(), ST);
}
MapCell Map::mouseToSector() const {
  return ScreenToCell(camera1.TryGet(), engine::Input::mousePosition(), kBackgroundStep);
}

bool Map::IsDopList(const engine::Object& obj) {
  const auto* renderer = obj.GetComponent<engine::SpriteRenderer>();
  return renderer && renderer->sprite && renderer->sprite->atlas() == "DopList";
}

namespace {

bool KeepsItsColour(const engine::Object& object) {
  static constexpr std::string_view kUnlitParts[] = {"ghouse_f", "minigun_f", "minigun_dulo"};
  if (object.tag() == "noColor") return true;
  for (std::string_view part : kUnlitParts)
    if (object.name() == part) return true;
  // Every enemy kind is a kind of Enemy, so the test is by type, not by component name.
  for (const engine::Object* at = &object; at; at = at->parent())
    if (at->GetComponent<Enemy>() || at->GetComponent<RangeRadius>()) return true;
  return false;
}

}  // namespace

void Map::FillColor(engine::Color color, engine::Object& obj) {
  // Only a fill of the whole map is remembered; tinting a single object leaves currAllColor alone.
  if (&obj == &object()) currAllColor = color;
  for (auto* renderer : obj.GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (!KeepsItsColour(renderer->object())) renderer->color = color;
}
