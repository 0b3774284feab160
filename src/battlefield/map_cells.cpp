#include "battlefield/map.h"

#include <cmath>

#include "platform/scene/registry.h"

ENGINE_REGISTER(Map);

int Map::WIDTH = 0;
int Map::HEIGHT = 0;
Grid<RoadPiece*> Map::aRoad;
Grid<bool> Map::roadGraph;
Grid<MapObjType> Map::aMap;
Grid<Weapon*> Map::aWeaponPlace;
std::optional<EnemyName> Map::enemyForIgnorePath;
float Map::OFFSETX = 0;
float Map::OFFSETY = 0;

void Map::CreateGrids(int width, int height) {
  WIDTH = width;
  HEIGHT = height;
  aRoad = Grid<RoadPiece*>(width, height, nullptr);
  roadGraph = Grid<bool>(width, height, false);
  aMap = Grid<MapObjType>(width, height, MapObjType::nul);
  aWeaponPlace = Grid<Weapon*>(width, height, nullptr);
  constexpr float kPieceStep = 4 * ST;
  OFFSETY = kPieceStep * static_cast<float>(height / 4 + width / 4) * 0.25f;
  OFFSETX = kPieceStep * static_cast<float>(height / 4 - width / 4) * 0.5f;
}

glm::vec3 Map::iMapToStage(float mapX, float mapY, float step) {
  const float x = OFFSETX - (mapY * step - mapX * step);
  const float y = OFFSETY - (mapY * step * 0.5f + mapX * step * 0.5f) - step * 0.5f;
  return {x, y, y};
}

MapCell Map::stageToIMap(float x, float y, float step) {
  const float a = std::ceil((y - OFFSETY - (x - OFFSETX) * 0.5f) / step);
  const float b = std::ceil((y - OFFSETY + (x - OFFSETX) * 0.5f) / step);
  return {static_cast<int>(-a), static_cast<int>(-b)};
}

bool Map::IsRoad(int x, int y) {
  if (x < 0 || y < 0 || x > WIDTH - 1 || y > HEIGHT - 1) return false;
  if (roadGraph(x, y)) return true;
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
