/*
 * Draws one level's road network into a grid of cell uses. Build runs the builder for the plan's
 * layout kind, which places bases, fields and entries at random in given regions and then joins
 * them with routed roads; islands and hazards follow. The grid in layout_ is the shared state:
 * each placement tests it and marks its own cells, so the order of steps decides what still fits.
 * A step that finds no room or no route returns false or nullopt, and the whole attempt is given
 * up. All draws come from one random source, so reordering them changes every level of a seed.
 */
#include "layout_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

// Plates, bases and roads keep this many cells between them, so that a road fits between two.
constexpr int kStructureMargin = 3;
// Random positions tried before a placement gives up and the build fails.
constexpr int kPlaceTries = 40;
constexpr int kMinFieldSide = 3;
// Least Manhattan distance between two ports of one field, which keeps their roads apart where
// they meet it.
constexpr int kPortSpacing = 3;
// Upper bound of the noise drawn for a cell. Integer draws leave the bound itself out, so the
// noise runs from 0 to 5.
constexpr int kRouteNoise = 6;
// Base block around a first anchor (x, y): x - 2 to x + 1, y - 3 to y; the door below at y + 1,
// the built-in towers beside the door.
constexpr int kBaseLeft = 2;
constexpr int kBaseRight = 1;
constexpr int kBaseUp = 3;
// The side of the plate squares in the corners of a crossing.
constexpr int kCornerSide = 2;

// Turns a share of the map into a cell count, rounded to the nearest: 0.62 of 16 is 9.92, so 10.
int Cells(float share, int size) { return static_cast<int>(std::lround(share * static_cast<float>(size))); }

int Manhattan(MapCell a, MapCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace

// A sector is 4 road cells wide and high, so 4 x 5 sectors give a grid of 16 x 20. The noise is
// drawn once, which lets all routes of a layout weigh the same noise.
LayoutBuilder::LayoutBuilder(const LevelPlan& plan) : plan_(plan) {
  layout_.kind = plan.kind;
  layout_.sectorsWide = plan.sectorsWide;
  layout_.sectorsHigh = plan.sectorsHigh;
  const int width = plan.sectorsWide * 4;
  const int height = plan.sectorsHigh * 4;
  layout_.use = Grid<CellUse>(width, height, CellUse::Free);
  noise_ = Grid<int>(width, height, 0);
  for (int& cell : noise_.Cells()) cell = engine::Random::Range(0, kRouteNoise);
  // The builders describe a layout in one orientation; these two draws flip it, which gives four
  // variants of each.
  mirrorX_ = engine::Random::Range(0, 2) == 1;
  mirrorY_ = engine::Random::Range(0, 2) == 1;
}

bool LayoutBuilder::Build() {
  bool built = false;
  switch (plan_.kind) {
    case LayoutKind::SingleField: built = BuildSingleField(); break;
    case LayoutKind::ChainedFields: built = BuildChainedFields(); break;
    case LayoutKind::Ring: built = BuildRing(); break;
    case LayoutKind::CrossingRoutes: built = BuildCrossingRoutes(); break;
    case LayoutKind::SeveralBases: built = BuildSeveralBases(); break;
    case LayoutKind::AllSides: built = BuildAllSides(); break;
  }
  // The grid may hold half a layout at this point, so a failed builder must be thrown away, as
  // MakeLayout does.
  if (!built) return false;
  AddIslands();
  AddHazards();
  return true;
}

// A flip takes each bound from 1 and swaps the pair, so the lower one stays first: x from 0.55 to
// 1 becomes 0 to 0.45. PlaceField and PlaceBase call this themselves, so their callers must pass
// regions that are not yet mirrored.
Region LayoutBuilder::Mirror(Region region) const {
  if (mirrorX_) region = {1 - region.x1, region.y0, 1 - region.x0, region.y1};
  if (mirrorY_) region = {region.x0, 1 - region.y1, region.x1, 1 - region.y0};
  return region;
}

Side LayoutBuilder::MirrorSide(Side side) const {
  if (mirrorX_ && side == Side::Left) return Side::Right;
  if (mirrorX_ && side == Side::Right) return Side::Left;
  if (mirrorY_ && side == Side::Top) return Side::Bottom;
  if (mirrorY_ && side == Side::Bottom) return Side::Top;
  return side;
}

// The margin widens the rectangle on all four sides: 3 x 3 cells with margin 3 test 9 x 9. Cells
// off the map count as free, so callers must keep the rectangle itself inside.
bool LayoutBuilder::RectIsFree(int x, int y, int w, int h, int margin) const {
  for (int i = x - margin; i < x + w + margin; ++i)
    for (int j = y - margin; j < y + h + margin; ++j)
      if (layout_.use.Contains(i, j) && layout_.use(i, j) != CellUse::Free) return false;
  return true;
}

std::optional<Field> LayoutBuilder::PlaceField(Region region, float minShare, float maxShare) {
  region = Mirror(region);
  const int width = layout_.RoadWidth();
  const int height = layout_.RoadHeight();
  // Two cells stay free along each edge of the map, so a port beside the field and a road round it
  // still lie on the grid.
  const int rx0 = std::max(2, Cells(region.x0, width));
  const int ry0 = std::max(2, Cells(region.y0, height));
  const int rx1 = std::min(width - 2, Cells(region.x1, width));
  const int ry1 = std::min(height - 2, Cells(region.y1, height));
  const int regionW = rx1 - rx0;
  const int regionH = ry1 - ry0;
  if (regionW < kMinFieldSide || regionH < kMinFieldSide) return std::nullopt;
  for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
    const int w =
        std::clamp(Cells(engine::Random::Range(minShare, maxShare), regionW), kMinFieldSide, regionW);
    const int h =
        std::clamp(Cells(engine::Random::Range(minShare, maxShare), regionH), kMinFieldSide, regionH);
    // The clamp above keeps w within the region, so this range holds at least one value. With w =
    // 7 in cells 2 to 13, x runs from 2 to 7.
    const int x = engine::Random::Range(rx0, rx1 - w + 1);
    const int y = engine::Random::Range(ry0, ry1 - h + 1);
    if (!RectIsFree(x, y, w, h, kStructureMargin)) continue;
    Field field{x, y, w, h};
    for (int i = x; i < x + w; ++i)
      for (int j = y; j < y + h; ++j) layout_.use(i, j) = CellUse::Plate;
    layout_.fields.push_back(field);
    // portsUsed_ runs parallel to layout_.fields; FieldPort uses one index for both, so they must
    // grow together.
    portsUsed_.emplace_back();
    return field;
  }
  return std::nullopt;
}

// The region bounds the block, not the anchor, so the limits are moved in by the block's extent.
// On a map 16 wide, a region from 0.62 to 1 starts at cell 10 and allows anchors 12 and 13, whose
// blocks cover 10 to 13 and 11 to 14.
std::optional<MapCell> LayoutBuilder::PlaceBase(Region region) {
  region = Mirror(region);
  const int width = layout_.RoadWidth();
  const int height = layout_.RoadHeight();
  // The whole block and the two road cells below its door must fit, one cell from the edges.
  const int minX = std::max(kBaseLeft + 1, Cells(region.x0, width) + kBaseLeft);
  const int maxX = std::min(width - kBaseRight - 2, Cells(region.x1, width) - kBaseRight - 1);
  const int minY = std::max(kBaseUp + 1, Cells(region.y0, height) + kBaseUp);
  const int maxY = std::min(height - 4, Cells(region.y1, height) - 3);
  if (minX > maxX || minY > maxY) return std::nullopt;
  for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
    const MapCell anchor{engine::Random::Range(minX, maxX + 1), engine::Random::Range(minY, maxY + 1)};
    const int left = anchor.x - kBaseLeft;
    const int top = anchor.y - kBaseUp;
    // The tested height is the block's four rows plus two below it for the door and its road.
    if (!RectIsFree(left, top, kBaseLeft + kBaseRight + 1, kBaseUp + 3, kStructureMargin - 1)) continue;
    for (int i = left; i <= anchor.x + kBaseRight; ++i)
      for (int j = top; j <= anchor.y; ++j) layout_.use(i, j) = CellUse::Base;
    // Only the cells left and right of the door are taken. The one between them, (x, y + 1), stays
    // Free so that a road can reach it.
    layout_.use(anchor.x - 1, anchor.y + 1) = CellUse::Base;
    layout_.use(anchor.x + 1, anchor.y + 1) = CellUse::Base;
    layout_.bases.push_back(anchor);
    return anchor;
  }
  return std::nullopt;
}

// from and to are shares along the side, before mirroring. The cell found is listed in entries but
// stays Free in the grid.
std::optional<MapCell> LayoutBuilder::PlaceEntry(Side side, float from, float to) {
  side = MirrorSide(side);
  const bool alongY = side == Side::Left || side == Side::Right;
  // Flipping the map also reverses the range along a side that runs in the flipped direction: 0.05
  // to 0.4 becomes 0.6 to 0.95.
  if ((alongY && mirrorY_) || (!alongY && mirrorX_)) {
    const float mirroredFrom = 1 - to;
    to = 1 - from;
    from = mirroredFrom;
  }
  const int width = layout_.RoadWidth();
  const int height = layout_.RoadHeight();
  const int length = alongY ? height : width;
  const int lo = std::max(2, Cells(from, length));
  const int hi = std::min(length - 3, Cells(to, length));
  if (lo > hi) return std::nullopt;
  for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
    const int t = engine::Random::Range(lo, hi + 1);
    MapCell cell;
    switch (side) {
      case Side::Left: cell = {0, t}; break;
      case Side::Right: cell = {width - 1, t}; break;
      case Side::Top: cell = {t, 0}; break;
      case Side::Bottom: cell = {t, height - 1}; break;
    }
    // Tests the 5 x 5 cells round the entry, so it keeps clear of roads and structures already
    // laid. The part beyond the edge counts as free.
    if (!RectIsFree(cell.x - 1, cell.y - 1, 3, 3, 1)) continue;
    layout_.entries.push_back(cell);
    return cell;
  }
  return std::nullopt;
}

// Picks a cell just outside the given side, near its middle if possible, and records it. The
// result may still be unusable when no offset passes the checks, so callers must heed what Join
// returns.
MapCell LayoutBuilder::FieldPort(const Field& field, Side side) {
  // The index comes from the field's address, so the argument must be an element of
  // layout_.fields. The copy that PlaceField returns would give a meaningless index.
  const auto index = static_cast<size_t>(&field - layout_.fields.data());
  std::vector<MapCell>& used = portsUsed_[index];
  const bool vertical = side == Side::Left || side == Side::Right;
  const int length = vertical ? field.h : field.w;
  std::vector<int> offsets(static_cast<size_t>(std::max(length, 0)));
  std::iota(offsets.begin(), offsets.end(), 0);
  // Ports away from the corners first, in a random order.
  std::sort(offsets.begin(), offsets.end(), [length](int a, int b) {
    return std::abs(2 * a - (length - 1)) < std::abs(2 * b - (length - 1));
  });
  // Only the half nearest the middle is shuffled. A side of 7 tries offsets 3, 2 and 4 in random
  // order, then 1 and 5, and the corners 0 and 6 last.
  const int spread = std::max(1, length / 2);
  std::vector<int> order(offsets.begin(), offsets.begin() + spread);
  for (size_t k = order.size(); k > 1; --k)
    std::swap(order[k - 1], order[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(k)))]);
  order.insert(order.end(), offsets.begin() + spread, offsets.end());
  MapCell port{};
  for (int t : order) {
    switch (side) {
      case Side::Left: port = {field.x - 1, field.y + t}; break;
      case Side::Right: port = {field.x + field.w, field.y + t}; break;
      case Side::Top: port = {field.x + t, field.y - 1}; break;
      case Side::Bottom: port = {field.x + t, field.y + field.h}; break;
    }
    const bool spaced = std::all_of(used.begin(), used.end(),
                                    [&](MapCell other) { return Manhattan(other, port) >= kPortSpacing; });
    if (spaced && layout_.use.Contains(port.x, port.y) && layout_.use(port.x, port.y) == CellUse::Free) break;
  }
  // Recorded even if no road reaches it later, so a repeated call for the same side looks at least
  // kPortSpacing cells away while such a spot is free.
  used.push_back(port);
  return port;
}

// Offsets from the centre are divided by the field's size, so the field's diagonals separate the
// sides. For a field of 10 x 4 at (0, 0), the target (12, 6) gives 0.7 across and 1 down, hence
// Bottom, though it lies farther away in x. A tie goes to Top or Bottom.
Side LayoutBuilder::SideFacing(const Field& field, MapCell target) const {
  const float dx = (static_cast<float>(target.x) - (static_cast<float>(field.x) + field.w * 0.5f)) /
                   static_cast<float>(field.w);
  const float dy = (static_cast<float>(target.y) - (static_cast<float>(field.y) + field.h * 0.5f)) /
                   static_cast<float>(field.h);
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? Side::Right : Side::Left;
  return dy > 0 ? Side::Bottom : Side::Top;
}

// Overwrites whatever the cells held, without a check; the route must already avoid plates and
// bases.
void LayoutBuilder::MarkRoad(const std::vector<MapCell>& cells) {
  for (MapCell cell : cells) layout_.use(cell.x, cell.y) = CellUse::Road;
  layout_.roads.push_back(cells);
}

// The router is made anew for each road, so it works from the grid with all earlier roads in it.
// Without a route nothing is marked, and the caller can try other ends.
bool LayoutBuilder::Join(MapCell from, MapCell to) {
  const RoadRouter router(layout_, noise_);
  auto cells = router.Route(from, {to});
  if (!cells) return false;
  MarkRoad(*cells);
  return true;
}

// True for a cell with a plate, base or kept cell directly beside it; diagonal neighbours don't
// count. JoinToRoad uses it to keep new roads from meeting an old one at such a cell.
bool LayoutBuilder::IsPort(MapCell cell) const {
  constexpr std::array<MapCell, 4> kSides = {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}};
  for (MapCell side : kSides) {
    const MapCell next{cell.x + side.x, cell.y + side.y};
    if (!layout_.use.Contains(next.x, next.y)) continue;
    const CellUse use = layout_.use(next.x, next.y);
    if (use == CellUse::Plate || use == CellUse::Base || use == CellUse::Keep) return true;
  }
  return false;
}

bool LayoutBuilder::JoinToRoad(MapCell from) {
  std::vector<MapCell> targets;
  for (const auto& road : layout_.roads)
    for (MapCell cell : road)
      if (!IsPort(cell) && cell != from) targets.push_back(cell);
  const RoadRouter router(layout_, noise_);
  auto cells = router.Route(from, targets);
  if (!cells) return false;
  MarkRoad(*cells);
  return true;
}

// Tries the side towards the entry first, then the other three. Each failed try still uses up a
// port of the field.
bool LayoutBuilder::JoinEntryToField(MapCell entry, const Field& field) {
  const Side facing = SideFacing(field, entry);
  std::vector<Side> sides = {facing};
  for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom})
    if (side != facing) sides.push_back(side);
  for (Side side : sides)
    if (Join(entry, FieldPort(field, side))) return true;
  return false;
}

bool LayoutBuilder::JoinFieldToBase(const Field& field, MapCell base) {
  const MapCell door = BaseDoor(base);
  const Side facing = SideFacing(field, door);
  // The facing side occurs twice, and its second turn gets a new port, since the first one is
  // recorded as used. Facing Left, the order is Left, Bottom, Left, Right, Top.
  for (Side side : {facing, Side::Bottom, Side::Left, Side::Right, Side::Top})
    if (Join(FieldPort(field, side), door)) return true;
  return false;
}

bool LayoutBuilder::JoinFields(const Field& from, const Field& to) {
  const MapCell toCentre{to.x + to.w / 2, to.y + to.h / 2};
  const MapCell fromCentre{from.x + from.w / 2, from.y + from.h / 2};
  const Side out = SideFacing(from, toCentre);
  const Side in = SideFacing(to, fromCentre);
  // The sides stay the same, but each turn draws new ports on both fields, so a repeat can succeed
  // where the first pair was blocked.
  for (int attempt = 0; attempt < 3; ++attempt)
    if (Join(FieldPort(from, out), FieldPort(to, in))) return true;
  return false;
}

// One field in the middle, the base in a corner, the entries on the two sides away from it. All
// routes lead through the field, so plates there affect every enemy's way.
bool LayoutBuilder::BuildSingleField() {
  const bool baseRight = engine::Random::Range(0, 2) == 1;
  const bool baseLow = engine::Random::Range(0, 2) == 1;
  const Region baseRegion = {baseRight ? 0.62f : 0.0f, baseLow ? 0.6f : 0.0f, baseRight ? 1.0f : 0.38f,
                             baseLow ? 1.0f : 0.4f};
  // The base goes first: the field's region overlaps this corner, and a large field could leave no
  // room for the block.
  const auto base = PlaceBase(baseRegion);
  if (!base) return false;
  const auto field = PlaceField({0.12f, 0.15f, 0.88f, 0.85f}, 0.55f, 0.8f);
  if (!field) return false;
  // With the base at the lower right, the first entry is on the left and the second at the top.
  const std::array<Side, 2> entrySides = {baseRight ? Side::Left : Side::Right,
                                          baseLow ? Side::Top : Side::Bottom};
  for (int k = 0; k < plan_.entries; ++k) {
    const auto entry = PlaceEntry(entrySides[static_cast<size_t>(k % 2)], 0.15f, 0.85f);
    if (!entry || !JoinEntryToField(*entry, layout_.fields[0])) return false;
  }
  return JoinFieldToBase(layout_.fields[0], *base);
}

bool LayoutBuilder::BuildChainedFields() {
  // Quadrants clockwise: top left, top right, bottom right, bottom left. The base takes one, the
  // fields follow round the others, so the route circles the map.
  constexpr std::array<Region, 4> kQuadrants = {Region{0, 0, 0.5f, 0.5f}, Region{0.5f, 0, 1, 0.5f},
                                                Region{0.5f, 0.5f, 1, 1}, Region{0, 0.5f, 0.5f, 1}};
  // The sides of the map each quadrant lies on.
  constexpr std::array<std::array<Side, 2>, 4> kOuterSides = {
      std::array{Side::Left, Side::Top}, std::array{Side::Top, Side::Right},
      std::array{Side::Right, Side::Bottom}, std::array{Side::Bottom, Side::Left}};
  const int baseQuadrant = engine::Random::Range(0, 4);
  // 24 x 24 cells are 36 sectors; smaller maps always get two fields. The coin is tossed only on
  // big maps, so the number of draws depends on the size.
  const bool big = layout_.RoadWidth() * layout_.RoadHeight() >= 24 * 24;
  const int fieldCount = big && engine::Random::Range(0, 2) == 1 ? 3 : 2;
  // Quadrants are counted clockwise from the base. Three fields fill all the others, from 1 on;
  // two fields start at 1 or 2.
  const int firstQuadrant = fieldCount == 3 ? 1 : engine::Random::Range(1, 3);
  Region baseRegion = kQuadrants[static_cast<size_t>(baseQuadrant)];
  const auto base = PlaceBase(baseRegion);
  if (!base) return false;
  // Fields are placed in the order the route passes them, which the joins below rely on: fields[0]
  // takes the entries and the last one leads to the base.
  for (int k = 0; k < fieldCount; ++k) {
    const Region quadrant = kQuadrants[static_cast<size_t>((baseQuadrant + firstQuadrant + k) % 4)];
    if (!PlaceField(quadrant, 0.55f, 0.85f)) return false;
  }
  // The entry lies on an outer side of the first field's quadrant, or of the one before it.
  const int entryQuadrant =
      (baseQuadrant + firstQuadrant + (fieldCount == 2 && firstQuadrant == 2 ? -1 : 0)) % 4;
  // The entry is always one quadrant clockwise from the base. With the base top left and two
  // fields starting at 2, the fields lie bottom right and bottom left and the entry top right.
  const Region q = kQuadrants[static_cast<size_t>(entryQuadrant)];
  for (int k = 0; k < plan_.entries; ++k) {
    const Side side = kOuterSides[static_cast<size_t>(entryQuadrant)][static_cast<size_t>(k % 2)];
    const bool alongY = side == Side::Left || side == Side::Right;
    const auto entry =
        PlaceEntry(side, alongY ? q.y0 + 0.1f : q.x0 + 0.1f, alongY ? q.y1 - 0.1f : q.x1 - 0.1f);
    if (!entry || !JoinEntryToField(*entry, layout_.fields[0])) return false;
  }
  for (int k = 0; k + 1 < fieldCount; ++k)
    if (!JoinFields(layout_.fields[static_cast<size_t>(k)], layout_.fields[static_cast<size_t>(k) + 1]))
      return false;
  return JoinFieldToBase(layout_.fields.back(), *base);
}

// The road from the top splits, passes a field on each side, joins again below them and ends at
// the base. Further entries come in from the sides, each to the field on its own side.
bool LayoutBuilder::BuildRing() {
  const bool baseRight = engine::Random::Range(0, 2) == 1;
  const auto base = PlaceBase({baseRight ? 0.62f : 0.0f, 0.7f, baseRight ? 1.0f : 0.38f, 1.0f});
  if (!base) return false;
  if (!PlaceField({0.04f, 0.26f, 0.47f, 0.7f}, 0.6f, 0.9f)) return false;
  if (!PlaceField({0.53f, 0.26f, 0.96f, 0.7f}, 0.6f, 0.9f)) return false;
  const auto entry = PlaceEntry(Side::Top, 0.35f, 0.65f);
  if (!entry) return false;
  // The splitting and the joining cell of the ring, between the fields above and below them.
  const Region split = Mirror({0.5f, 0.14f, 0.5f, 0.14f});
  const Region join = Mirror({0.5f, 0.84f, 0.5f, 0.84f});
  // These two cells go through no Place method, so they are mirrored by hand. On a map 28 high the
  // split lies in row 4, or in row 24 when flipped.
  const MapCell splitCell{Cells(split.x0, layout_.RoadWidth()), Cells(split.y0, layout_.RoadHeight())};
  const MapCell joinCell{Cells(join.x0, layout_.RoadWidth()), Cells(join.y0, layout_.RoadHeight())};
  if (!Join(*entry, splitCell)) return false;
  // Copies will do for SideFacing, which only reads coordinates; FieldPort still needs the
  // elements themselves.
  const Field first = layout_.fields[0];
  const Field second = layout_.fields[1];
  if (!Join(splitCell, FieldPort(layout_.fields[0], SideFacing(first, splitCell)))) return false;
  if (!Join(splitCell, FieldPort(layout_.fields[1], SideFacing(second, splitCell)))) return false;
  if (!Join(FieldPort(layout_.fields[0], SideFacing(first, joinCell)), joinCell)) return false;
  if (!Join(FieldPort(layout_.fields[1], SideFacing(second, joinCell)), joinCell)) return false;
  if (!Join(joinCell, BaseDoor(*base))) return false;
  for (int k = 1; k < plan_.entries; ++k) {
    const auto more = PlaceEntry(k % 2 == 1 ? Side::Left : Side::Right, 0.2f, 0.6f);
    if (!more || !JoinEntryToField(*more, layout_.fields[static_cast<size_t>(k % 2 == 1 ? 0 : 1)]))
      return false;
  }
  return true;
}

// Two routes cross on a bridge near the middle, each with its own entry, field and base. The
// bridge is fixed first and everything else is fitted round it, so PlanLevel asks for at least two
// entries.
bool LayoutBuilder::BuildCrossingRoutes() {
  const int width = layout_.RoadWidth();
  const int height = layout_.RoadHeight();
  const MapCell centre{Cells(engine::Random::Range(0.44f, 0.56f), width),
                       Cells(engine::Random::Range(0.44f, 0.56f), height)};
  const bool alongX = engine::Random::Range(0, 2) == 1;
  const MapCell axis = alongX ? MapCell{1, 0} : MapCell{0, 1};
  const MapCell across = alongX ? MapCell{0, 1} : MapCell{1, 0};
  // Marks a plus of five cells: the span, its ramps and the ends of the road below. Marked now, it
  // makes the placements below keep their distance.
  for (int k = -1; k <= 1; ++k) {
    layout_.use(centre.x + k * axis.x, centre.y + k * axis.y) = CellUse::Road;
    layout_.use(centre.x + k * across.x, centre.y + k * across.y) = CellUse::Road;
  }
  layout_.bridges.push_back({centre, alongX, true});
  // The first cells beyond the plus on each side, where the routed roads start and end. A route
  // uses an opposite pair, so it goes straight over or under.
  const MapCell west{centre.x - 2, centre.y};
  const MapCell east{centre.x + 2, centre.y};
  const MapCell north{centre.x, centre.y - 2};
  const MapCell south{centre.x, centre.y + 2};
  // The bridge's own five cells form a road of their own, drawn with the rest.
  layout_.roads.push_back({{centre.x - 1, centre.y}, centre, {centre.x + 1, centre.y}});
  // The centre is left out, as the road above already lists it.
  layout_.roads.push_back({{centre.x, centre.y - 1}, {centre.x, centre.y + 1}});

  // Route one runs from the left across the bridge to a base on the right, route two from the top
  // down to a base at the bottom.
  const auto firstField = PlaceField({0.03f, 0.03f, 0.43f, 0.43f}, 0.6f, 0.9f);
  const auto secondField = PlaceField({0.57f, 0.03f, 0.97f, 0.43f}, 0.6f, 0.9f);
  if (!firstField || !secondField) return false;
  const auto firstBase = PlaceBase({0.55f, 0.55f, 1.0f, 1.0f});
  const auto secondBase = PlaceBase({0.0f, 0.55f, 0.45f, 1.0f});
  if (!firstBase || !secondBase) return false;
  const auto firstEntry = PlaceEntry(Side::Left, 0.05f, 0.4f);
  const auto secondEntry = PlaceEntry(Side::Top, 0.6f, 0.95f);
  if (!firstEntry || !secondEntry) return false;
  // Mirroring can put the entry on either side, so the nearer end becomes the way in. With the
  // centre at (12, 12) and the entry at (0, 5), west is 17 cells away and east 21: in by west, out
  // by east.
  const MapCell firstIn = Manhattan(west, *firstEntry) < Manhattan(east, *firstEntry) ? west : east;
  const MapCell firstOut = firstIn == west ? east : west;
  const MapCell secondIn = Manhattan(north, *secondEntry) < Manhattan(south, *secondEntry) ? north : south;
  const MapCell secondOut = secondIn == north ? south : north;
  // Done after the fields and bases, whose margins would otherwise have to clear these plates too.
  AddCrossingCorners(centre);
  const Field f1 = layout_.fields[0];
  const Field f2 = layout_.fields[1];
  if (!JoinEntryToField(*firstEntry, layout_.fields[0])) return false;
  if (!JoinEntryToField(*secondEntry, layout_.fields[1])) return false;
  if (!Join(FieldPort(layout_.fields[0], SideFacing(f1, firstIn)), firstIn)) return false;
  if (!Join(FieldPort(layout_.fields[1], SideFacing(f2, secondIn)), secondIn)) return false;
  if (!Join(firstOut, BaseDoor(*firstBase))) return false;
  if (!Join(secondOut, BaseDoor(*secondBase))) return false;
  for (int k = 2; k < plan_.entries; ++k) {
    const auto more = PlaceEntry(k % 2 == 0 ? Side::Top : Side::Left, 0.05f, 0.45f);
    if (!more || !JoinEntryToField(*more, layout_.fields[static_cast<size_t>(k % 2)])) return false;
  }
  return true;
}

// Plates in the four corners round the bridge: a tower there reaches both routes where they cross.
// They are laid before the roads, which then go round them.
void LayoutBuilder::AddCrossingCorners(MapCell centre) {
  for (const int sx : {-1, 1})
    for (const int sy : {-1, 1}) {
      // With the centre at (12, 12) the squares take columns 10 and 11 or 13 and 14, and the same
      // rows, so row 12 and column 12 stay open for the roads.
      const int x = sx > 0 ? centre.x + 1 : centre.x - kCornerSide;
      const int y = sy > 0 ? centre.y + 1 : centre.y - kCornerSide;
      // The margin is 0 because the squares are meant to touch the bridge's arms. A corner that is
      // already taken is skipped and the build goes on.
      if (RectIsFree(x, y, kCornerSide, kCornerSide, 0)) LayPlateIsland(x, y, kCornerSide, kCornerSide);
    }
}

// One field in the upper half feeds two bases below it, left and right. All entries lead to that
// field, so both roads to the bases start from it.
bool LayoutBuilder::BuildSeveralBases() {
  const auto field = PlaceField({0.15f, 0.06f, 0.85f, 0.55f}, 0.55f, 0.85f);
  if (!field) return false;
  const auto leftBase = PlaceBase({0.0f, 0.6f, 0.45f, 1.0f});
  const auto rightBase = PlaceBase({0.55f, 0.6f, 1.0f, 1.0f});
  if (!leftBase || !rightBase) return false;
  const auto entry = PlaceEntry(Side::Top, 0.2f, 0.8f);
  if (!entry || !JoinEntryToField(*entry, layout_.fields[0])) return false;
  if (!JoinFieldToBase(layout_.fields[0], *leftBase)) return false;
  if (!JoinFieldToBase(layout_.fields[0], *rightBase)) return false;
  for (int k = 1; k < plan_.entries; ++k) {
    const auto more = PlaceEntry(k % 2 == 1 ? Side::Left : Side::Right, 0.1f, 0.45f);
    if (!more || !JoinEntryToField(*more, layout_.fields[0])) return false;
  }
  return true;
}

// A central field with entries taken in turn from left, top, right and bottom. PlanLevel gives
// this kind at least three, so the bottom is used from the fourth on.
bool LayoutBuilder::BuildAllSides() {
  const bool baseRight = engine::Random::Range(0, 2) == 1;
  const auto base = PlaceBase({baseRight ? 0.55f : 0.0f, 0.72f, baseRight ? 1.0f : 0.45f, 1.0f});
  if (!base) return false;
  const auto field = PlaceField({0.22f, 0.2f, 0.78f, 0.68f}, 0.6f, 0.9f);
  if (!field) return false;
  const std::array<Side, 4> sides = {Side::Left, Side::Top, Side::Right, Side::Bottom};
  for (int k = 0; k < plan_.entries; ++k) {
    const Side side = sides[static_cast<size_t>(k % 4)];
    const bool bottom = side == Side::Bottom;
    // The bottom entry keeps to the half without the base.
    const float from = bottom ? (baseRight ? 0.05f : 0.55f) : 0.15f;
    // For the left and right sides, stopping at 0.6 keeps the entry above the base's region, which
    // starts at 0.72.
    const float to = bottom ? (baseRight ? 0.45f : 0.95f) : 0.6f;
    const auto entry = PlaceEntry(side, from, to);
    if (!entry || !JoinEntryToField(*entry, layout_.fields[0])) return false;
  }
  return JoinFieldToBase(layout_.fields[0], *base);
}
