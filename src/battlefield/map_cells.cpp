#include "battlefield/map.h"

int Map::WIDTH = 0;
int Map::HEIGHT = 0;
Grid<RoadPiece*> Map::aRoad;
Grid<bool> Map::roadGraph;
Grid<MapObjType> Map::aMap;
Grid<Weapon*> Map::aWeaponPlace;
std::optional<EnemyName> Map::enemyForIgnorePath;

void Map::CreateGrids(int width, int height) {
  WIDTH = width;
  HEIGHT = height;
  aRoad = Grid<RoadPiece*>(width, height, nullptr);
  roadGraph = Grid<bool>(width, height, false);
  aMap = Grid<MapObjType>(width, height, MapObjType::nul);
  aWeaponPlace = Grid<Weapon*>(width, height, nullptr);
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
