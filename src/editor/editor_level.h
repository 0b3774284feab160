#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "battlefield/grid.h"
#include "battlefield/level_text.h"
#include "battlefield/road_piece.h"

struct EditorPieces;

// The step of each of the editor's four grids, in world units.
inline constexpr float kSectorStep = 2.24f;  // background sectors
inline constexpr float kRoadStep = 0.56f;    // road cells, 4 to a sector side
inline constexpr float kHalfStep = 0.28f;    // relief and scenery cells, 8 to a sector side
inline constexpr int kRoadCellsPerSector = 4;
inline constexpr int kHalfCellsPerSector = 8;

// The marker of a road teleport mouth: its cell, the cell it sends to (unset while it has no
// partner) and the colour index of its pair.
struct TeleportMarker {
  MapCell coord;
  std::optional<MapCell> pairCoord;
  int colorIndex = 0;
};

// A road tile of the edited level. Its `version` is the editor's own code: the generator piece
// number (1 to 1000), 1000 + the arm number, 100000 / -100000 for a marked plate, 777 for a base
// and 778 for the road tile under its second anchor.
struct EditorTile {
  int version = 0;
  int type = 1;  // road kind: 1 village, 2 asphalt
  bool isLock = false;
  DirectionType direction = DirectionType::none;
  std::array<int, 4> tiles = {0, 0, 0, 0};  // side codes toward x - 1, x + 1, y - 1, y + 1
  int underBridge = 0;                      // the code of the road under a bridge, 0 without
  bool isTeleport = false;
  bool isTeleportExit = false;
  std::shared_ptr<TeleportMarker> teleport;
  bool ignore = false;  // the balance tab's blocked plate
  int platePlusMinusKoef = 0;

  bool IsPlate() const {
    return version == TileCode::kPlate || version == TileCode::kPlateWithPlus ||
           version == TileCode::kPlateWithMinus;
  }
  bool IsBridge() const { return version >= TileCode::kFirstBridge && version <= TileCode::kLastBridge; }
};

namespace EditorCode {
inline constexpr int kArmOffset = 1000;
inline constexpr int kBase = 777;
inline constexpr int kBaseRoad = 778;
}  // namespace EditorCode

// Everything the level text says about an edited level, shared by the editor's tools: the size,
// the origin of the grids, the background, relief, scenery and road grids, the point lists and the
// level's settings. The tools change it; the editor scene draws it.
struct EditorLevel {
  // The size in background sectors.
  int WIDTH = 1;
  int HEIGHT = 1;
  // The world origin of every grid, fixed when the editor is made.
  float OFFSETX = 0;
  float OFFSETY = 0;

  // Background sectors: piece number as text (1-based), shown flag, piece shown (0 for none).
  Grid<std::string> aBGStr;
  Grid<bool> graph;
  Grid<int> aBG;

  // The road tool's grids: token, plan (0 none, 1 village, 2 asphalt) and tile of each road cell.
  Grid<std::string> aRoadStr;
  Grid<int> roadPlan;
  Grid<std::optional<EditorTile>> aRoad;

  // Point lists in road cells; every entry but a doomsday point is x, y.
  MarkerList aStartPoints;
  MarkerList aAccCells;
  MarkerList aTeleports;
  MarkerList aWeaponTeleports;
  MarkerList aEndPoints;  // base anchors, rebuilt from the road tokens, not stored
  MarkerList aAgerichon;
  MarkerList aDoomsdayPoints;  // x, y, direction
  MarkerList aTemporaryBlockPoints;
  MarkerList aRoadShields;
  // One marker per teleport entry, same order.
  std::vector<std::shared_ptr<TeleportMarker>> aTeleportObj;

  bool isWinter = false;
  bool isLava = false;
  bool isStorm = false;
  int bgNum = 0;
  int borderNum = 0;

  int RoadWidth() const { return aRoadStr.Width(); }
  int RoadHeight() const { return aRoadStr.Height(); }

  // The world position of grid cell (mapX, mapY) of step `step`: z is 0, objects take z = y.
  glm::vec3 iMapToStage(float mapX, float mapY, float step) const;
  // The cell under a world point at grid step `step`; the centre of cell (i, j) gives (i, j).
  glm::vec2 stageToIMap(float stX, float stY, float step) const;

  // The origin for the current size.
  void ComputeOrigin();
  // Empties every point list and the teleport markers.
  void ClearPointLists();
};
