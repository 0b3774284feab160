#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/teleport.h"

// Lays out the road grid of a test map from rows of characters (row y, column x):
//   '.' road   'p' pass-through tile   '+' turn   'P' plate   'T' siege house on a plate
//   'M' minigun on a plate   '-' '|' bridges   '^' ramp   'B' base cell (no tile)
//   '1'..'9' teleport mouths, paired by digit   ' ' nothing
class RoadMapFixture {
 public:
  void Load(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    int width = 0;
    for (const auto& row : rows) width = std::max(width, static_cast<int>(row.size()));
    Map::CreateGrids(width, height);
    Map::enemyForIgnorePath.reset();
    tiles.clear();
    teleports.clear();
    std::map<char, MapCell> firstMouth;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        const char c = rows[y][x];
        if (c == ' ') continue;
        Map::roadGraph(x, y) = true;
        if (c == 'B') continue;
        AddTile(x, y, VersionOf(c));
        if (c == 'P' || c == 'T' || c == 'M') Map::aMap(x, y) = MapObjType::Plate;
        if (c == 'T' || c == 'M') Block(x, y, c == 'T' ? MapObjType::GHouse : MapObjType::Minigun);
        if (c >= '1' && c <= '9') {
          auto found = firstMouth.find(c);
          if (found == firstMouth.end())
            firstMouth[c] = {x, y};
          else
            Link(found->second, {x, y});
        }
      }
    PathLogic::map = &map;
  }

  RoadPiece* AddTile(int x, int y, int version) {
    auto tile = std::make_unique<RoadPiece>();
    tile->x = x;
    tile->y = y;
    tile->version = version;
    Map::aRoad(x, y) = tile.get();
    tiles.push_back(std::move(tile));
    return tiles.back().get();
  }

  // Makes the two cells teleport mouths of one pair.
  void Link(MapCell a, MapCell b) {
    Teleport* first = AddMouth(a);
    Teleport* second = AddMouth(b);
    first->pairCoord = b;
    second->pairCoord = a;
  }

  Teleport* AddMouth(MapCell cell) {
    RoadPiece* tile = Map::aRoad(cell.x, cell.y);
    if (!tile) tile = AddTile(cell.x, cell.y, 5);
    if (tile->teleport) return tile->teleport;
    teleports.push_back(std::make_unique<Teleport>());
    tile->isTeleport = true;
    tile->teleport = teleports.back().get();
    tile->teleport->coord = cell;
    return tile->teleport;
  }

  static void Block(int x, int y, MapObjType tower) {
    Map::roadGraph(x, y) = false;
    Map::aMap(x, y) = tower;
  }

  static int VersionOf(char c) {
    switch (c) {
      case 'p': return TileCode::kPassThrough;
      case '+': return TileCode::kTurn;
      case 'P':
      case 'T':
      case 'M': return TileCode::kPlate;
      case '-': return TileCode::kFirstBridge;
      case '|': return TileCode::kFirstBridge + 1;
      case '^': return TileCode::kFirstUpperBridge;
      default: return 5;
    }
  }

  Map map;
  std::vector<std::unique_ptr<RoadPiece>> tiles;
  std::vector<std::unique_ptr<Teleport>> teleports;
};
