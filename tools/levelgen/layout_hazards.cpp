/*
 * Places loose plates and a plan's hazards on a layout that already has its roads and fields. The
 * passes talk to each other through layout_: the use grid tells which cells are still free, and
 * the lists of mouths, bridges, boosts, hatches and blocks tell later passes what to keep off.
 * AddHazards therefore runs them in a fixed order, with the one that recuts the roads first.
 * Places are drawn at random from candidate lists or in a bounded number of tries, so a crowded
 * map can end up with fewer hazards than wanted, or without some of them.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "layout_builder.h"

namespace {

constexpr std::array<MapCell, 4> kSides = {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}};
constexpr int kIslandTries = 60;
constexpr int kIslandReach = 4;  // plates beside the road lie at most this far from it
// At 14 cells only gaps of 5 to 7 fit: AddTeleports needs size - 4 - gap to be at least 3, and 14
// - 4 - 8 is 2.
constexpr int kMinTeleportRoad = 14;
constexpr int kMinTeleportGap = 5;
constexpr int kMaxTeleportGap = 8;
constexpr int kMinRiverCells = 2;

MapCell Plus(MapCell a, MapCell b) { return {a.x + b.x, a.y + b.y}; }
MapCell Minus(MapCell a, MapCell b) { return {a.x - b.x, a.y - b.y}; }
// The larger of the two axis distances, so corner neighbours are 1 apart. A spacing test of "< 2"
// thus drops a cell and its eight neighbours, and also the cell itself, which keeps a picked cell
// from being drawn again.
int Chebyshev(MapCell a, MapCell b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

bool Contains(const std::vector<MapCell>& list, MapCell cell) {
  return std::find(list.begin(), list.end(), cell) != list.end();
}

}  // namespace

void LayoutBuilder::AddIslands() {
  // The upper bound of Range is exclusive, as Pick relies on: a map 24 wide gives 1 to 4 islands.
  const int wanted = engine::Random::Range(1, 3 + layout_.RoadWidth() / 12);
  std::vector<MapCell> roadCells;
  for (const auto& road : layout_.roads) roadCells.insert(roadCells.end(), road.begin(), road.end());
  if (roadCells.empty()) return;
  int placed = 0;
  for (int attempt = 0; attempt < kIslandTries && placed < wanted; ++attempt) {
    const MapCell near = Pick(roadCells);
    const int w = engine::Random::Range(2, 4);
    const int h = engine::Random::Range(2, 5);
    const int x = near.x + engine::Random::Range(-kIslandReach - w, kIslandReach + 1);
    const int y = near.y + engine::Random::Range(-kIslandReach - h, kIslandReach + 1);
    // Leaves a rim one cell wide along the map's edge without plates. A rejected rectangle still
    // uses up an attempt, so fewer than the wanted islands may be laid.
    if (x < 1 || y < 1 || x + w > layout_.RoadWidth() - 1 || y + h > layout_.RoadHeight() - 1) continue;
    if (!RectIsFree(x, y, w, h, 1)) continue;
    LayPlateIsland(x, y, w, h);
    ++placed;
  }
}

// Writes the grid without any check, so the caller must first make sure that the rectangle lies on
// the map and is free.
void LayoutBuilder::LayPlateIsland(int x, int y, int w, int h) {
  std::vector<MapCell> island;
  for (int i = x; i < x + w; ++i)
    for (int j = y; j < y + h; ++j) {
      layout_.use(i, j) = CellUse::Plate;
      island.push_back({i, j});
    }
  layout_.islands.push_back(std::move(island));
}

void LayoutBuilder::AddHazards() {
  // Teleports go first because they split a road and free the cells between the mouths; the later
  // passes must see the roads as they are after the cut.
  if (plan_.Has(Hazard::Teleport)) AddTeleports();
  if (plan_.Has(Hazard::Bridge) && layout_.bridges.empty()) AddWaterBridge();
  // The scale is 2 from chapter 10 on and 1 before, so the draws below give 1 to 3 there and 1 to
  // 2 earlier.
  const int scale = 1 + static_cast<int>(plan_.chapter->chapter >= 10);
  if (plan_.Has(Hazard::Boost)) AddBoosts(engine::Random::Range(1, 2 + scale));
  if (plan_.Has(Hazard::RoadShield)) AddRoadShields(engine::Random::Range(1, 2 + scale));
  if (plan_.Has(Hazard::Hatch)) AddHatches();
  if (plan_.Has(Hazard::TempBlock)) AddTempBlocks();
  if (plan_.Has(Hazard::PlusMinus)) AddPlusMinus();
  if (plan_.Has(Hazard::Ship)) AddShip();
}

// Road cells with at least clearance cells of straight road on both sides. Clearance must be 1 or
// more, since the cell before each candidate is read; with 1, a road of three cells offers just
// its middle one.
std::vector<MapCell> LayoutBuilder::StraightRoadCells(int clearance) const {
  std::vector<MapCell> cells;
  for (const auto& road : layout_.roads) {
    if (static_cast<int>(road.size()) < 2 * clearance + 1) continue;
    for (size_t k = static_cast<size_t>(clearance); k + static_cast<size_t>(clearance) < road.size(); ++k) {
      const MapCell before = Minus(road[k], road[k - 1]);
      bool straight = true;
      for (int d = -clearance; d < clearance; ++d)
        straight = straight &&
                   Minus(road[k + static_cast<size_t>(d + 1)], road[k + static_cast<size_t>(d)]) == before;
      if (!straight || IsPort(road[k]) || Contains(layout_.teleports, road[k])) continue;
      const bool onBridge = std::any_of(layout_.bridges.begin(), layout_.bridges.end(),
                                        [&](const BridgeSite& b) { return Chebyshev(b.span, road[k]) <= 1; });
      // A straight cell of one road may still be a junction of another.
      int roadSides = 0;
      for (MapCell side : kSides) roadSides += layout_.IsRoad(Plus(road[k], side)) ? 1 : 0;
      // Exactly two road neighbours means the road's own cells before and after; a third would be
      // a junction or another road running alongside.
      if (!onBridge && roadSides == 2) cells.push_back(road[k]);
    }
  }
  return cells;
}

// The field without its outer ring: a 4 x 5 field gives 2 x 3 cells, and one less than 3 wide or
// high gives none.
std::vector<MapCell> LayoutBuilder::FieldInterior(const Field& field) const {
  std::vector<MapCell> cells;
  for (int i = field.x + 1; i < field.x + field.w - 1; ++i)
    for (int j = field.y + 1; j < field.y + field.h - 1; ++j) cells.push_back({i, j});
  return cells;
}

bool LayoutBuilder::AddWaterBridge() {
  struct Candidate {
    MapCell span;
    MapCell axis;
  };
  std::vector<Candidate> candidates;
  for (const auto& road : layout_.roads)
    for (size_t k = 2; k + 2 < road.size(); ++k) {
      const MapCell axis = Minus(road[k], road[k - 1]);
      bool straight = true;
      // Two equal steps on each side of the span, so the road runs straight for five cells and the
      // bridge stays clear of bends and road ends.
      for (size_t d = k - 2; d < k + 2; ++d) straight = straight && Minus(road[d + 1], road[d]) == axis;
      if (!straight || IsPort(road[k - 1]) || IsPort(road[k + 1])) continue;
      candidates.push_back({road[k], axis});
    }
  // Shuffles the candidates, so that the first one with room for water is a random one and each is
  // tried at most once.
  for (size_t k = candidates.size(); k > 1; --k)
    std::swap(candidates[k - 1],
              candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(k)))]);
  for (const Candidate& candidate : candidates) {
    // Swapping the coordinates turns the road's axis by a right angle. The sign doesn't matter, as
    // both directions are walked.
    const MapCell across{candidate.axis.y, candidate.axis.x};
    const auto clear = [&](MapCell cell) {
      if (!layout_.use.Contains(cell.x, cell.y) || layout_.use(cell.x, cell.y) != CellUse::Free) return false;
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
          const MapCell near{cell.x + i, cell.y + j};
          // Neighbours off the map don't block, so the stream can run right up to the edge, while
          // anything else in use stops it one cell short.
          if (!layout_.use.Contains(near.x, near.y) || layout_.use(near.x, near.y) == CellUse::Free) continue;
          // The bridge's own three cells may lie beside the water.
          if (Chebyshev(near, candidate.span) <= 1 && layout_.IsRoad(near)) continue;
          return false;
        }
      return true;
    };
    // The stream runs both ways from the span until something stands in its way or the map ends.
    std::vector<MapCell> stream;
    for (int direction : {1, -1}) {
      MapCell at = Plus(candidate.span, {across.x * direction, across.y * direction});
      int length = 0;
      while (clear(at)) {
        stream.push_back(at);
        ++length;
        at = Plus(at, {across.x * direction, across.y * direction});
      }
      // Both banks need at least two cells of water. One short side drops the whole candidate,
      // including what the other side collected; the layout has not been touched yet.
      if (length < kMinRiverCells) {
        stream.clear();
        break;
      }
    }
    if (stream.empty()) continue;
    const bool waterAlongX = across.x != 0;
    for (MapCell cell : stream) {
      layout_.use(cell.x, cell.y) = CellUse::Keep;
      layout_.water.push_back({cell, waterAlongX, false});
    }
    // The span gets water too, but its entry in the use grid is left alone, so that it still
    // counts as road.
    layout_.water.push_back({candidate.span, waterAlongX, false});
    layout_.bridges.push_back({candidate.span, candidate.axis.x != 0, false});
    return true;
  }
  return false;
}

bool LayoutBuilder::AddTeleports() {
  // Cut a long stretch out of an entry's road: enemies drive into the first mouth and come out
  // of the second further on.
  for (size_t r = 0; r < layout_.roads.size(); ++r) {
    std::vector<MapCell>& road = layout_.roads[r];
    if (static_cast<int>(road.size()) < kMinTeleportRoad || !Contains(layout_.entries, road.front()))
      continue;
    const int gap = engine::Random::Range(kMinTeleportGap, kMaxTeleportGap + 1);
    // The last index for the first mouth that leaves four cells from the second mouth to the
    // road's end. With 20 cells and a gap of 6 it is 10, which puts the second mouth at 16 at the
    // latest.
    const int last = static_cast<int>(road.size()) - 4 - gap;
    if (last < 3) continue;
    const int i = engine::Random::Range(3, last + 1);
    const int j = i + gap;
    const MapCell in = road[static_cast<size_t>(i)];
    const MapCell out = road[static_cast<size_t>(j)];
    // A winding road can bring the two mouths close together although many cells lie between them
    // along it.
    if (std::abs(in.x - out.x) + std::abs(in.y - out.y) < 3) continue;
    // Just the cells strictly between the mouths are freed; the mouths stay as the end of the
    // first part and the start of the second.
    for (int k = i + 1; k < j; ++k)
      layout_.use(road[static_cast<size_t>(k)].x, road[static_cast<size_t>(k)].y) = CellUse::Free;
    std::vector<MapCell> after(road.begin() + j, road.end());
    road.resize(static_cast<size_t>(i) + 1);
    // May reallocate the list of roads and invalidate the reference road, so it has to come after
    // the last use of it.
    layout_.roads.push_back(std::move(after));
    layout_.teleports = {in, out};
    return true;
  }
  return false;
}

void LayoutBuilder::AddBoosts(int count) {
  std::vector<MapCell> cells = StraightRoadCells(1);
  for (int k = 0; k < count && !cells.empty(); ++k) {
    const MapCell cell = Pick(cells);
    layout_.accCells.push_back(cell);
    std::erase_if(cells, [&](MapCell other) { return Chebyshev(other, cell) < 3; });
  }
}

void LayoutBuilder::AddRoadShields(int count) {
  std::vector<MapCell> cells = StraightRoadCells(1);
  // Keeps a shield off a boost's own cell; the two may still be neighbours.
  std::erase_if(cells, [&](MapCell c) { return Contains(layout_.accCells, c); });
  for (int k = 0; k < count && !cells.empty(); ++k) {
    const MapCell cell = Pick(cells);
    layout_.roadShields.push_back(cell);
    std::erase_if(cells, [&](MapCell other) { return Chebyshev(other, cell) < 3; });
  }
}

void LayoutBuilder::AddHatches() {
  // Two hatches, far apart, so that a swap moves a tower somewhere else.
  std::vector<MapCell> plates;
  for (const Field& field : layout_.fields) {
    const auto inner = FieldInterior(field);
    plates.insert(plates.end(), inner.begin(), inner.end());
  }
  if (plates.size() < 2) return;
  const MapCell first = Pick(plates);
  MapCell second = first;
  for (MapCell plate : plates)
    if (Chebyshev(plate, first) > Chebyshev(second, first)) second = plate;
  // In a 4 x 4 interior a corner pick finds a partner 3 away, but a pick from the middle reaches
  // only 2 and no hatches are set.
  if (Chebyshev(first, second) < 3) return;
  layout_.hatches = {first, second};
}

// Needs at least one field, since one is picked by index.
void LayoutBuilder::AddTempBlocks() {
  // Interior plates no two of which touch, even at a corner, never cut a field apart.
  const Field& field =
      layout_.fields[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(layout_.fields.size())))];
  std::vector<MapCell> cells = FieldInterior(field);
  std::erase_if(cells, [&](MapCell c) { return Contains(layout_.hatches, c); });
  const int wanted = engine::Random::Range(2, 6);
  for (int k = 0; k < wanted && !cells.empty(); ++k) {
    const MapCell cell = Pick(cells);
    layout_.tempBlocks.push_back(cell);
    std::erase_if(cells, [&](MapCell other) { return Chebyshev(other, cell) < 2; });
  }
}

// Unlike the passes above, this one draws from whole fields, outer ring included. Plus plates are
// laid first, so when room runs out it is the minus plates that are missing.
void LayoutBuilder::AddPlusMinus() {
  std::vector<MapCell> plates;
  for (const Field& field : layout_.fields)
    for (int i = field.x; i < field.x + field.w; ++i)
      for (int j = field.y; j < field.y + field.h; ++j) plates.push_back({i, j});
  std::erase_if(plates,
                [&](MapCell c) { return Contains(layout_.hatches, c) || Contains(layout_.tempBlocks, c); });
  const int plus = engine::Random::Range(1, 4);
  const int minus = engine::Random::Range(1, 3);
  for (int k = 0; k < plus + minus && !plates.empty(); ++k) {
    const MapCell cell = Pick(plates);
    (k < plus ? layout_.plusPlates : layout_.minusPlates).push_back(cell);
    std::erase_if(plates, [&](MapCell other) { return Chebyshev(other, cell) < 2; });
  }
}

bool LayoutBuilder::AddShip() {
  // The ship sails in from beyond a side of the map and stops off the coast; the gun stands on
  // dry land near the launch point.
  const int width = layout_.RoadWidth();
  const int height = layout_.RoadHeight();
  struct Coast {
    int direction;
    MapCell inward;
  };
  constexpr std::array<Coast, 4> kCoasts = {Coast{2, {1, 0}}, Coast{1, {0, 1}}, Coast{4, {-1, 0}},
                                            Coast{3, {0, -1}}};
  // Starts at a random side and goes round all four, moving on when every try on a side has
  // failed.
  const int first = engine::Random::Range(0, 4);
  for (int c = 0; c < 4; ++c) {
    const Coast coast = kCoasts[static_cast<size_t>((first + c) % 4)];
    const bool alongY = coast.inward.x != 0;
    const int length = alongY ? height : width;
    for (int attempt = 0; attempt < kIslandTries; ++attempt) {
      // Keeps the strip of five cells, t - 2 to t + 2, off the map's corners.
      const int t = engine::Random::Range(3, length - 3);
      MapCell edge = alongY ? MapCell{coast.inward.x > 0 ? 0 : width - 1, t}
                            : MapCell{t, coast.inward.y > 0 ? 0 : height - 1};
      const MapCell point = Plus(edge, coast.inward);
      // On the left side with t = 10, the water covers x 0 to 1 and y 8 to 12, the ship's point is
      // (1, 10) and the gun stands at (4, 10), two columns behind the water.
      const MapCell gun = Plus(point, {coast.inward.x * 3, coast.inward.y * 3});
      const MapCell along = alongY ? MapCell{0, 1} : MapCell{1, 0};
      bool free = true;
      for (int k = -2; k <= 2 && free; ++k)
        for (int depth = 0; depth < 2 && free; ++depth) {
          const MapCell cell =
              Plus(Plus(edge, {along.x * k, along.y * k}), {coast.inward.x * depth, coast.inward.y * depth});
          free = RectIsFree(cell.x, cell.y, 1, 1, 1);
        }
      // The whole strip and the gun's cell are tested before anything is written, so a failed try
      // leaves no trace in the layout.
      if (!free || !RectIsFree(gun.x, gun.y, 1, 1, 1)) continue;
      for (int k = -2; k <= 2; ++k)
        for (int depth = 0; depth < 2; ++depth) {
          const MapCell cell =
              Plus(Plus(edge, {along.x * k, along.y * k}), {coast.inward.x * depth, coast.inward.y * depth});
          layout_.use(cell.x, cell.y) = CellUse::Keep;
          layout_.water.push_back({cell, !alongY, true});
        }
      layout_.use(gun.x, gun.y) = CellUse::Keep;
      layout_.ships.push_back({point, coast.direction, gun});
      return true;
    }
  }
  return false;
}
