#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "battlefield/grid.h"
#include "chapter_table.h"

// What a road cell of a planned layout is used for.
enum class CellUse : uint8_t {
  Free,
  Plate,  // a building plate, of a maze field or beside the road
  Road,   // road, ramps and bridge spans included
  Base,   // a base's block and the two cells of its built-in towers
  Keep,   // kept free: water under a bridge, a doomsday gun's cell
};

// A rectangle of plates that the route crosses: building on it bends the way into a maze.
struct Field {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool Contains(MapCell c) const { return c.x >= x && c.x < x + w && c.y >= y && c.y < y + h; }
};

// A bridge span with a ramp on each side of it along its axis. `underRoad`: a second road runs
// below it across the axis (else the span crosses water).
struct BridgeSite {
  MapCell span;
  bool alongX = true;
  bool underRoad = false;
};

// A launch point of the boss ship and the doomsday gun that covers its stop.
struct ShipSite {
  MapCell point;
  int direction = 2;  // the side the ship comes from: 1 lower y, 2 lower x, 3 higher y, 4 higher x
  MapCell gun;
};

// A level's road network as planned, in road cells, before the editor's tools tile it.
struct Layout {
  LayoutKind kind = LayoutKind::SingleField;
  int sectorsWide = 0;
  int sectorsHigh = 0;
  Grid<CellUse> use;
  std::vector<Field> fields;
  std::vector<std::vector<MapCell>> islands;  // plates beside the road
  std::vector<std::vector<MapCell>> roads;    // each in the order it is drawn
  std::vector<MapCell> bases;                 // first anchors
  std::vector<MapCell> entries;
  std::vector<BridgeSite> bridges;
  std::vector<MapCell> teleports;  // in pairs: enemies arriving at the first leave at the second
  std::vector<MapCell> accCells;
  std::vector<MapCell> roadShields;
  std::vector<MapCell> hatches;
  std::vector<MapCell> tempBlocks;
  std::vector<MapCell> plusPlates;
  std::vector<MapCell> minusPlates;
  std::vector<ShipSite> ships;
  // Road cells that show water: under a bridge span (where the chapter's liquid may be lava) or
  // at the coast of a launch point (always water, for the ship).
  struct Water {
    MapCell cell;
    bool alongX = true;
    bool sea = false;
  };
  std::vector<Water> water;

  int RoadWidth() const { return use.Width(); }
  int RoadHeight() const { return use.Height(); }
  bool IsRoad(MapCell c) const { return use.Contains(c.x, c.y) && use(c.x, c.y) == CellUse::Road; }
  bool IsPlate(MapCell c) const { return use.Contains(c.x, c.y) && use(c.x, c.y) == CellUse::Plate; }
};

// What one level asks of its layout.
struct LevelPlan {
  int level = 0;
  const ChapterPlan* chapter = nullptr;
  float progress = 0;  // 0 at the chapter's first level, 1 at its last
  int sectorsWide = 4;
  int sectorsHigh = 5;
  int entries = 1;
  LayoutKind kind = LayoutKind::SingleField;
  std::vector<Hazard> hazards;
  float kBudget = 0.1f;
  int minWaves = 6;
  int startMoney = 1000;
  int maxWaves = 8;
  bool lava = false;
  bool Has(Hazard hazard) const;
};

// The plan of a level from its chapter's row; draws from the seeded random source.
LevelPlan PlanLevel(int level);

// Lays out roads, fields, bases, entries and the hazards' cells; nullopt when this draw of the
// random source found no layout (the caller draws again).
std::optional<Layout> MakeLayout(const LevelPlan& plan);
