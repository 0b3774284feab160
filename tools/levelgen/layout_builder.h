#pragma once

#include <optional>
#include <vector>

#include "layout.h"
#include "platform/base/random.h"
#include "route.h"

// A rectangle of a layout in fractions of the map, turned into road cells by the builder.
struct Region {
  float x0 = 0;
  float y0 = 0;
  float x1 = 1;
  float y1 = 1;
};

// The sides of a field or of the map.
enum class Side { Left, Right, Top, Bottom };

// Builds one layout of a level plan: places fields, bases and entries by the layout kind, joins
// them with roads, adds plates beside the road and the hazards' cells. Every choice draws from
// the seeded random source.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(const LevelPlan& plan);

  bool Build();
  Layout Take() { return std::move(layout_); }

 private:
  // Layout kinds.
  bool BuildSingleField();
  bool BuildChainedFields();
  bool BuildRing();
  bool BuildCrossingRoutes();
  bool BuildSeveralBases();
  bool BuildAllSides();

  // Placing.
  Region Mirror(Region region) const;
  std::optional<Field> PlaceField(Region region, float minShare, float maxShare);
  std::optional<MapCell> PlaceBase(Region region);
  std::optional<MapCell> PlaceEntry(Side side, float from, float to);
  bool RectIsFree(int x, int y, int w, int h, int margin) const;
  Side MirrorSide(Side side) const;

  // Joining.
  MapCell FieldPort(const Field& field, Side side);
  Side SideFacing(const Field& field, MapCell target) const;
  static MapCell BaseDoor(MapCell anchor) { return {anchor.x, anchor.y + 1}; }
  bool Join(MapCell from, MapCell to);
  bool JoinToRoad(MapCell from);
  bool JoinEntryToField(MapCell entry, const Field& field);
  bool JoinFieldToBase(const Field& field, MapCell base);
  bool JoinFields(const Field& from, const Field& to);
  void MarkRoad(const std::vector<MapCell>& cells);

  // Plates beside the road and hazards.
  void AddIslands();
  // A w x h rectangle of plates from (x, y), kept as one island.
  void LayPlateIsland(int x, int y, int w, int h);
  void AddCrossingCorners(MapCell centre);
  void AddHazards();
  bool AddWaterBridge();
  bool AddTeleports();
  void AddBoosts(int count);
  void AddRoadShields(int count);
  void AddHatches();
  void AddTempBlocks();
  void AddPlusMinus();
  bool AddShip();
  std::vector<MapCell> StraightRoadCells(int clearance) const;
  std::vector<MapCell> FieldInterior(const Field& field) const;
  bool IsPort(MapCell cell) const;

  template <typename T>
  T Pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  const LevelPlan& plan_;
  Layout layout_;
  Grid<int> noise_;
  bool mirrorX_ = false;
  bool mirrorY_ = false;
  std::vector<std::vector<MapCell>> portsUsed_;  // per field
};
