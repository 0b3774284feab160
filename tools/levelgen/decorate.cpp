#include "decorate.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>

#include "editor/editor_pieces.h"
#include "editor/level_editor.h"
#include "layout.h"
#include "platform/base/random.h"

namespace {

constexpr int kHalf = 2;  // half cells to a road cell side
constexpr int kGroupTries = 8;
constexpr int kItemTries = 6;
constexpr int kFar = 1000;
constexpr int kDensity = 3;         // groups for each `groupEvery` free half cells
constexpr int kRoadsideOffset = 4;  // half cells from a road's middle to the houses beside it
constexpr int kCentreGround = 9;    // road cells round the map's centre that always have ground
constexpr int kGroundMargin = 2;    // road cells of ground at least round what the fight uses

// Room each size needs: the distance to the nearest road, plate or base half cell, how far up
// the screen the picture rises, and how much of the ground it takes from its neighbours.
struct Room {
  int clearance;
  int rise;
  int width;  // half cells to either side, across the screen, of what rises
  int footprint;
};

Room RoomOf(Size size) {
  switch (size) {
    case Size::Tiny: return {2, 0, 0, 0};
    case Size::Flat: return {3, 0, 0, 1};
    case Size::Tree: return {3, 6, 2, 1};
    case Size::House: return {3, 4, 2, 1};
    case Size::Big: return {4, 7, 3, 2};
  }
  return {2, 0, 0, 0};
}

class Decorator {
 public:
  Decorator(LevelEditor& editor, const LevelPlan& plan, const Layout& layout)
      : editor_(editor),
        plan_(plan),
        layout_(layout),
        look_(LookOf(plan.chapter->theme, plan.chapter->winter, plan.lava)),
        width_(layout.RoadWidth() * kHalf),
        height_(layout.RoadHeight() * kHalf) {}

  void Run() {
    Repaint();
    BuildMask();
    if (plan_.chapter->hideBackground && look_.groundTiling)
      GroundTiles();
    else if (plan_.chapter->hideBackground)
      Ground();
    Streams();
    if (look_.coast) Coast();
    Patches();
    Groups();
  }

 private:
  // The background in the chapter's paint: each piece becomes the one whose edge codes carry the
  // painted colours; of several such (a plain piece and its quiet variants) the piece's own number
  // picks one, so that no draw is taken.
  void Repaint() {
    const std::array<int, 3> paint = GroundPaintOf(plan_.chapter->chapter);
    if (paint == std::array<int, 3>{1, 2, 3}) return;
    const std::vector<PieceCodes>& pieces = EditorPieces::Shared().background;
    const auto painted = [&paint](int code) {
      return paint.at(code / 10 - 1) * 10 + paint.at(code % 10 - 1);
    };
    EditorLevel& level = editor_.level;
    for (int i = 0; i < level.aBG.Width(); ++i)
      for (int j = 0; j < level.aBG.Height(); ++j) {
        const int number = level.aBG(i, j);
        if (number < 1 || number > static_cast<int>(pieces.size())) continue;
        std::array<int, 4> want{};
        for (size_t side = 0; side < want.size(); ++side)
          want[side] = painted(pieces[static_cast<size_t>(number - 1)].tiles[side]);
        std::vector<int> fits;
        for (size_t k = 0; k < pieces.size(); ++k)
          if (pieces[k].tiles == want) fits.push_back(static_cast<int>(k) + 1);
        if (fits.empty()) continue;
        const int chosen = fits[static_cast<size_t>(number) % fits.size()];
        level.aBG(i, j) = chosen;
        level.aBGStr(i, j) = std::to_string(chosen);
      }
  }

  bool Inside(int hx, int hy) const { return hx >= 0 && hy >= 0 && hx < width_ && hy < height_; }

  void BuildMask() {
    distance_ = Grid<int>(width_, height_, kFar);
    taken_ = Grid<bool>(width_, height_, false);
    water_ = Grid<bool>(width_, height_, false);
    ground_ = Grid<bool>(width_, height_, !plan_.chapter->hideBackground);
    slab_ = Grid<bool>(width_, height_, false);
    std::deque<MapCell> open;
    const auto block = [&](int x, int y) {
      for (int i = 0; i < kHalf; ++i)
        for (int j = 0; j < kHalf; ++j) {
          const int hx = x * kHalf + i;
          const int hy = y * kHalf + j;
          if (!Inside(hx, hy) || distance_(hx, hy) == 0) continue;
          distance_(hx, hy) = 0;
          open.push_back({hx, hy});
        }
    };
    const EditorLevel& level = editor_.level;
    for (int x = 0; x < level.aRoadStr.Width(); ++x)
      for (int y = 0; y < level.aRoadStr.Height(); ++y)
        if (!level.aRoadStr(x, y).empty() || layout_.use(x, y) == CellUse::Base) block(x, y);
    for (const ShipSite& ship : layout_.ships) {
      block(ship.gun.x, ship.gun.y);
      block(ship.point.x, ship.point.y);
    }
    while (!open.empty()) {
      const MapCell at = open.front();
      open.pop_front();
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
          const MapCell next{at.x + i, at.y + j};
          if (!Inside(next.x, next.y) || distance_(next.x, next.y) <= distance_(at.x, at.y) + 1) continue;
          distance_(next.x, next.y) = distance_(at.x, at.y) + 1;
          open.push_back(next);
        }
    }
  }

  std::string NameOf(const Kind& kind) {
    const int number =
        kind.numbers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kind.numbers.size())))];
    return fmt::format("{}{}", kind.prefix, number);
  }

  void Relief(const std::string& name, int hx, int hy, bool flipX, bool flipY = false) {
    if (!Inside(hx, hy)) return;
    ObjectBrush& brush = editor_.relief;
    brush.SetCursor(name);
    brush.currFlipX = flipX;
    brush.currFlipY = flipY;
    brush.currScale05 = 1.0f;
    editor_.ReliefClick(hx, hy);
  }

  void Scenery(const std::string& name, int hx, int hy, bool flipX) {
    ObjectBrush& brush = editor_.scenery;
    brush.SetCursor(name);
    brush.currFlipX = flipX;
    brush.currFlipY = false;
    brush.currScale05 = 1.0f;
    editor_.SceneryClick(hx, hy);
  }

  // The ground of a level without background: slabs under everything the fight uses and a
  // little round it, so the map is a piece of land in the sky.
  void Ground() {
    const int step = look_.groundStep;
    const int roadWidth = layout_.RoadWidth();
    const int roadHeight = layout_.RoadHeight();
    for (int x = 0; x < roadWidth; x += step)
      for (int y = 0; y < roadHeight; y += step) {
        // The quest's drives lie round the map's centre: the ground reaches there too.
        bool needed = std::abs(x - roadWidth / 2) + std::abs(y - roadHeight / 2) <= kCentreGround;
        const int margin = std::min(step, kGroundMargin);
        for (int i = x - margin; i < x + step + margin && !needed; ++i)
          for (int j = y - margin; j < y + step + margin && !needed; ++j)
            needed = layout_.use.Contains(i, j) && layout_.use(i, j) != CellUse::Free;
        if (!needed) continue;
        const int hx = x * kHalf + step;
        const int hy = y * kHalf + step;
        // Each slab mirrored at random, so that the ground does not repeat like wallpaper.
        const std::string slab = NameOf(look_.ground);
        const bool flipX = engine::Random::Range(0, 2) == 1;
        const bool flipY = engine::Random::Range(0, 2) == 1;
        Relief(slab, std::min(hx, width_ - 1), std::min(hy, height_ - 1), flipX, flipY);
        slab_(std::min(hx, width_ - 1), std::min(hy, height_ - 1)) = true;
        for (int i = x * kHalf; i < (x + step) * kHalf; ++i)
          for (int j = y * kHalf; j < (y + step) * kHalf; ++j)
            if (Inside(i, j)) ground_(i, j) = true;
      }
  }

  // The first slab centre, in half cells, of a row of slabs `block` half cells apart, each
  // covering from its centre - block / 2 to its centre + block / 2 - 1: the row must cover all
  // `length` half cells with every centre inside them, since a slab moved off its place would
  // break the texture it continues.
  static int FirstTileCentre(int length, int block) {
    const int half = block / 2;
    for (int last = length - half; last < length; ++last)
      if (last >= 0 && last % block <= half) return last % block;
    return 0;
  }

  // A road cell the fight uses: in the layout, or tiled with road (the ramps round a span).
  bool UsedCell(int x, int y) const {
    if (!layout_.use.Contains(x, y)) return false;
    return layout_.use(x, y) != CellUse::Free || !editor_.level.aRoadStr(x, y).empty();
  }

  // The ground as a tiling of one texture: tile (i, j) of the 2 x 2 set lies on every block whose
  // column is i and row is j modulo 2, never mirrored, so that the slabs continue each other.
  void GroundTiles() {
    const int block = look_.groundStep * kHalf;
    const int firstX = FirstTileCentre(width_, block);
    const int firstY = FirstTileCentre(height_, block);
    const int margin = kGroundMargin * kHalf;
    const int roadWidth = layout_.RoadWidth();
    const int roadHeight = layout_.RoadHeight();
    for (int hx = firstX, column = 0; hx < width_; hx += block, ++column)
      for (int hy = firstY, row = 0; hy < height_; hy += block, ++row) {
        const int left = hx - block / 2;
        const int top = hy - block / 2;
        bool needed =
            std::abs(hx / kHalf - roadWidth / 2) + std::abs(hy / kHalf - roadHeight / 2) <= kCentreGround;
        for (int i = (left - margin) / kHalf; i <= (left + block + margin) / kHalf && !needed; ++i)
          for (int j = (top - margin) / kHalf; j <= (top + block + margin) / kHalf && !needed; ++j)
            needed = UsedCell(i, j);
        if (!needed) continue;
        const size_t tile = static_cast<size_t>(column % 2 + 2 * (row % 2));
        Relief(fmt::format("{}{}", look_.ground.prefix, look_.ground.numbers.at(tile)), hx, hy, false, false);
        slab_(hx, hy) = true;
        for (int i = left; i < left + block; ++i)
          for (int j = top; j < top + block; ++j)
            if (Inside(i, j)) ground_(i, j) = true;
      }
  }

  void MarkWater(MapCell cell) {
    for (int i = 0; i < kHalf; ++i)
      for (int j = 0; j < kHalf; ++j)
        if (Inside(cell.x * kHalf + i, cell.y * kHalf + j))
          water_(cell.x * kHalf + i, cell.y * kHalf + j) = true;
  }

  // Streams under the bridges and the coast of a launch point, a tile on every road cell.
  void Streams() {
    // Strips of the water family: 3 and 9 run along x, 4 and 10 along y.
    // The ship needs real water even where the chapter's streams are lava.
    const std::string_view sea = plan_.chapter->winter ? "icewater" : "water";
    for (const Layout::Water& water : layout_.water) {
      const std::string_view family = water.sea ? sea : look_.water.prefix;
      const Kind strip{family, water.alongX ? std::vector<int>{3, 9} : std::vector<int>{4, 10}, Size::Flat};
      Relief(NameOf(strip), water.cell.x * kHalf + 1, water.cell.y * kHalf + 1, false);
      MarkWater(water.cell);
    }
  }

  // A strip of sea along the side of the map that no entry lies on, kept off the road.
  void Coast() {
    const int roadWidth = layout_.RoadWidth();
    const int roadHeight = layout_.RoadHeight();
    const auto entryOn = [&](int side) {
      return std::any_of(layout_.entries.begin(), layout_.entries.end(), [&](MapCell e) {
        return (side == 0 && e.x == 0) || (side == 1 && e.x == roadWidth - 1) || (side == 2 && e.y == 0) ||
               (side == 3 && e.y == roadHeight - 1);
      });
    };
    std::vector<int> sides;
    for (int side = 0; side < 4; ++side)
      if (!entryOn(side)) sides.push_back(side);
    if (sides.empty()) return;
    const int side = sides[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sides.size())))];
    constexpr int kDepth = 3;
    const int length = side < 2 ? roadHeight : roadWidth;
    for (int t = 0; t < length; ++t)
      for (int depth = 0; depth < kDepth; ++depth) {
        const MapCell cell = side == 0   ? MapCell{depth, t}
                             : side == 1 ? MapCell{roadWidth - 1 - depth, t}
                             : side == 2 ? MapCell{t, depth}
                                         : MapCell{t, roadHeight - 1 - depth};
        if (distance_(cell.x * kHalf, cell.y * kHalf) < 2 * kHalf) continue;
        if ((t + depth) % 2 == 0)
          Relief(NameOf(look_.water), cell.x * kHalf + 1, cell.y * kHalf + 1, side < 2);
        MarkWater(cell);
      }
    for (int k = 0; k < length / 3 && !look_.onWater.empty(); ++k) {
      const int hx = engine::Random::Range(0, width_);
      const int hy = engine::Random::Range(0, height_);
      if (water_(hx, hy) && distance_(hx, hy) >= 3 && !taken_(hx, hy)) {
        Scenery(NameOf(look_.onWater[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(look_.onWater.size())))]),
                hx, hy, engine::Random::Range(0, 2) == 1);
        taken_(hx, hy) = true;
      }
    }
  }

  int FreeHalfCells(int clearance) const {
    int free = 0;
    for (int x = 0; x < width_; ++x)
      for (int y = 0; y < height_; ++y)
        free += distance_(x, y) >= clearance && ground_(x, y) && !water_(x, y);
    return free;
  }

  void Patches() {
    if (look_.patchEvery <= 0 || look_.reliefPatches.empty()) return;
    const int count = FreeHalfCells(4) * kDensity / look_.patchEvery;
    for (int k = 0; k < count; ++k) {
      const int hx = engine::Random::Range(1, width_ - 1);
      const int hy = engine::Random::Range(1, height_ - 1);
      // A patch never replaces a ground slab: the slab's whole block would open onto the sky.
      if (distance_(hx, hy) < 4 || !ground_(hx, hy) || water_(hx, hy) || slab_(hx, hy)) continue;
      const Kind& kind = look_.reliefPatches[static_cast<size_t>(
          engine::Random::Range(0, static_cast<int>(look_.reliefPatches.size())))];
      Relief(NameOf(kind), hx, hy, engine::Random::Range(0, 2) == 1);
    }
  }

  bool CanPlace(Size size, int hx, int hy) const {
    const Room room = RoomOf(size);
    if (hx < 1 || hy < 1 || hx >= width_ - 1 || hy >= height_ - 1) return false;
    if (distance_(hx, hy) < room.clearance || !ground_(hx, hy) || water_(hx, hy)) return false;
    for (int i = -room.footprint; i <= room.footprint; ++i)
      for (int j = -room.footprint; j <= room.footprint; ++j)
        if (Inside(hx + i, hy + j) && taken_(hx + i, hy + j)) return false;
    // Up the screen is toward lower x and lower y, across it toward higher x and lower y;
    // nothing the picture rises over may be road or plate.
    for (int k = 1; k <= room.rise; ++k)
      for (int a = -room.width; a <= room.width; ++a) {
        const int cx = hx - k + a;
        const int cy = hy - k - a;
        if (Inside(cx, cy) && distance_(cx, cy) == 0) return false;
      }
    return true;
  }

  bool Place(const Kind& kind, int hx, int hy, bool flipX) {
    if (!CanPlace(kind.size, hx, hy)) return false;
    Scenery(NameOf(kind), hx, hy, flipX);
    const int footprint = RoomOf(kind.size).footprint;
    for (int i = -footprint; i <= footprint; ++i)
      for (int j = -footprint; j <= footprint; ++j)
        if (Inside(hx + i, hy + j)) taken_(hx + i, hy + j) = true;
    return true;
  }

  const GroupRule& PickGroup() {
    int total = 0;
    for (const GroupRule& rule : look_.groups) total += rule.weight;
    int roll = engine::Random::Range(0, total);
    for (const GroupRule& rule : look_.groups) {
      if (roll < rule.weight) return rule;
      roll -= rule.weight;
    }
    return look_.groups.front();
  }

  const Kind& PickKind(const GroupRule& rule, bool centre) {
    if (centre || rule.kinds.size() == 1) return rule.kinds.front();
    const int first = rule.shape == Shape::Clump ? 1 : 0;
    return rule.kinds[static_cast<size_t>(engine::Random::Range(first, static_cast<int>(rule.kinds.size())))];
  }

  // Objects of a line or a grid stand no closer than their footprints allow.
  static int Spacing(const GroupRule& rule, const Kind& kind) {
    return std::max(rule.spacing, 2 * RoomOf(kind.size).footprint + 1);
  }

  void Group(const GroupRule& rule, int hx, int hy) {
    const int items = engine::Random::Range(rule.minItems, rule.maxItems + 1);
    switch (rule.shape) {
      case Shape::Clump: {
        Place(PickKind(rule, true), hx, hy, engine::Random::Range(0, 2) == 1);
        for (int k = 1; k < items; ++k)
          for (int attempt = 0; attempt < kItemTries; ++attempt) {
            const int reach = rule.spacing + k / 3;
            const int x = hx + engine::Random::Range(-reach, reach + 1);
            const int y = hy + engine::Random::Range(-reach, reach + 1);
            if (Place(PickKind(rule, false), x, y, engine::Random::Range(0, 2) == 1)) break;
          }
        break;
      }
      case Shape::Row: {
        const bool alongX = engine::Random::Range(0, 2) == 1;
        for (int k = 0; k < items; ++k) {
          const Kind& kind = PickKind(rule, false);
          // A row's pictures all face its way: mirrored when their own way is the other axis.
          const bool flip = kind.runsAlongY == alongX;
          const int step = Spacing(rule, kind);
          const int x = hx + (alongX ? k * step : 0);
          const int y = hy + (alongX ? 0 : k * step);
          if (!Place(kind, x, y, flip)) break;
        }
        break;
      }
      case Shape::Roadside: {
        const auto side = RoadsideStart();
        if (!side) break;
        for (int k = 0; k < items; ++k) {
          const Kind& kind = PickKind(rule, false);
          const int step = Spacing(rule, kind);
          const int x = side->x + k * step * side->stepX;
          const int y = side->y + k * step * side->stepY;
          Place(kind, x, y, kind.runsAlongY == (side->stepX != 0));
        }
        break;
      }
      case Shape::Grid: {
        const int columns = std::max(2, items / 2);
        for (int k = 0; k < items; ++k) {
          const Kind& kind = PickKind(rule, false);
          const int step = Spacing(rule, kind);
          Place(kind, hx + (k % columns) * step, hy + (k / columns) * step, engine::Random::Range(0, 2) == 1);
        }
        break;
      }
    }
  }

  struct RoadsideSpot {
    int x;
    int y;
    int stepX;
    int stepY;
  };

  // A half cell a little off a straight stretch of road, and the way along it.
  std::optional<RoadsideSpot> RoadsideStart() {
    if (layout_.roads.empty()) return std::nullopt;
    const auto& road =
        layout_.roads[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(layout_.roads.size())))];
    if (road.size() < 4) return std::nullopt;
    const size_t k = static_cast<size_t>(engine::Random::Range(1, static_cast<int>(road.size()) - 2));
    const int dx = road[k + 1].x - road[k].x;
    const int dy = road[k + 1].y - road[k].y;
    const int offset = kRoadsideOffset * (engine::Random::Range(0, 2) == 1 ? 1 : -1);
    return RoadsideSpot{road[k].x * kHalf + (dy != 0 ? offset : 0),
                        road[k].y * kHalf + (dx != 0 ? offset : 0), dx, dy};
  }

  void Groups() {
    if (look_.groups.empty()) return;
    const int count = FreeHalfCells(3) * kDensity / std::max(1, look_.groupEvery);
    for (int g = 0; g < count; ++g) {
      const GroupRule& rule = PickGroup();
      for (int attempt = 0; attempt < kGroupTries; ++attempt) {
        const int hx = engine::Random::Range(1, width_ - 1);
        const int hy = engine::Random::Range(1, height_ - 1);
        if (!CanPlace(PickKind(rule, true).size, hx, hy)) continue;
        Group(rule, hx, hy);
        break;
      }
    }
  }

  LevelEditor& editor_;
  const LevelPlan& plan_;
  const Layout& layout_;
  const ThemeLook& look_;
  int width_;
  int height_;
  Grid<int> distance_;
  Grid<bool> taken_;
  Grid<bool> water_;
  Grid<bool> ground_;
  Grid<bool> slab_;  // the half cell holds a ground slab
};

}  // namespace

void Decorate(LevelEditor& editor, const LevelPlan& plan, const Layout& layout) {
  Decorator(editor, plan, layout).Run();
}
