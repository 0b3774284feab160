#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "battlefield/enemy_name.h"
#include "battlefield/graph_node.h"
#include "battlefield/grid.h"
#include "battlefield/map_obj_type.h"
#include "battlefield/road_piece.h"
#include "platform/scene/component.h"

class Baza;
class EnemyPool;
class Fight;
class StartPointManager;
class UIManager;
class Weapon;

// The battlefield's map: the road grid of WIDTH x HEIGHT cells that the fight reads, and the path
// finder's start and goal cells.
class Map : public engine::Component {
  ENGINE_COMPONENT(Map)

 public:
  static constexpr float ST = 0.56f;  // the road cell's step
  static int WIDTH;
  static int HEIGHT;
  static Grid<RoadPiece*> aRoad;  // the tile of each cell, null where none
  static Grid<bool> roadGraph;    // passable: road tiles, plates and base cells without a tower or block
  static Grid<MapObjType> aMap;
  static Grid<Weapon*> aWeaponPlace;
  // Set around the path search of a jumper, sapsan or tribola, which pass some towers; only the
  // enemy's kind matters to the road test, so the kind is what is kept.
  static std::optional<EnemyName> enemyForIgnorePath;

  // Replaces the road grids with empty ones of the given size.
  static void CreateGrids(int width, int height);
  // Whether an enemy may pass the cell: false outside the grid.
  static bool IsRoad(int x, int y);
  static bool IsBridge(int code);
  static bool IsUpBridge(int code);
  // The world position of a cell of a grid of the given step (0.56 road cells, 0.28 half cells),
  // its depth equal to its height; and back, to the cell whose centre is nearest.
  static glm::vec3 iMapToStage(float mapX, float mapY, float step);
  static MapCell stageToIMap(float x, float y, float step);
  // The isometric origin of the current grid, set when the grids are made.
  static float OFFSETX;
  static float OFFSETY;

  // Half extents of the map in world units from the world origin, its middle.
  float rightBound = 0;
  float topBound = 0;
  // In a normal fight the entries and the bases' two cells; in escape mode the other way round.
  std::vector<GraphNode> aStartNodes;
  std::vector<GraphNode> aBazaNodes;

  // The fight's parts on the map object, found or set when the fight starts.
  std::vector<Baza*> aBazaObj;
  StartPointManager* SPManger = nullptr;  // the entry countdowns (odd spelling kept)
  UIManager* UIM = nullptr;
  EnemyPool* enemyPool = nullptr;
  Fight* fight = nullptr;

  // The fight's start: prepares the shared state of the fight and reads its waves.
  void StartFight();
};
