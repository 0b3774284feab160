/*
 * Fills a road plan, a grid of road types, with pieces whose side codes match those of their
 * neighbours. Gen walks the planned cells that have no road and lets IsDraw pick a random fitting
 * piece for each; a cell that finds none makes it repeat the pass, up to a limit counted in
 * tryCount. A run that clears its region first ends in checkDiagonals, which swaps staircase pairs
 * for diagonal pieces and calls Gen again for what is left. Tiles and their text form are written
 * in drawRoadPiece.
 */
#include "editor/road_build.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace {

// Side indexes of the side codes, and the side of the neighbour that faces each.
constexpr size_t kTowardXMinus = 0;
constexpr size_t kTowardXPlus = 1;
constexpr size_t kTowardYMinus = 2;
constexpr size_t kTowardYPlus = 3;
constexpr int kStaircaseLeft = 1;
constexpr int kStaircaseRight = 2;
constexpr int kStaircaseBottom = 3;
constexpr int kStaircaseTop = 4;
constexpr int kRegionRadius = 2;

struct Side {
  int dx;
  int dy;
  size_t facing;  // the neighbour's side that touches this one
};

// The order follows the side indexes, and `facing` is the opposite side: side 1 looks at x + 1,
// whose side 0 touches this cell.
constexpr Side kSides[4] = {
    {-1, 0, kTowardXPlus}, {1, 0, kTowardXMinus}, {0, -1, kTowardYPlus}, {0, 1, kTowardYMinus}};

}  // namespace

int RoadBuild::FacingCode(int x, int y, size_t side) const {
  const EditorTile* tile = TileAt(x + kSides[side].dx, y + kSides[side].dy);
  return tile ? tile->tiles[kSides[side].facing] : 0;
}

bool RoadBuild::Gen(bool isDeleteRegion) {
  for (;;) {
    // Done again on every try, so new random picks aren't bound by the pieces that led to the dead
    // end.
    if (isDeleteRegion) DeleteRegion(currXX, currYY);
    bool failed = false;
    for (int x = 0; x < rWIDTH() && !failed; ++x)
      for (int y = 0; y < rHEIGHT() && !failed; ++y)
        if (!level_.aRoad(x, y) && level_.roadPlan(x, y) != 0 && !IsDraw(x, y)) failed = true;
    if (!failed) break;
    if (++tryCount >= kMaxGeneratorFailures) {
      engine::log::Warning("can not draw road");
      return false;
    }
  }
  if (isDeleteRegion) checkDiagonals();
  return true;
}

bool RoadBuild::IsDraw(int i, int j) {
  if (!Inside(i, j)) return true;
  const std::vector<PieceCodes>* candidates = pieces_.Generator(pieceSetType);
  if (!candidates || candidates->empty()) return false;
  std::array<int, 4> facing{};
  std::array<bool, 4> isOpen{};  // a planned neighbour still without road toward this cell
  for (size_t side = 0; side < 4; ++side) {
    facing[side] = FacingCode(i, j, side);
    const int nx = i + kSides[side].dx;
    const int ny = j + kSides[side].dy;
    isOpen[side] = Inside(nx, ny) && level_.roadPlan(nx, ny) >= 1 && facing[side] == 0;
  }
  const int count = static_cast<int>(candidates->size());
  for (int attempt = 0; attempt < kMaxPieceCandidates; ++attempt) {
    const int index = engine::Random::Range(0, count);
    const std::array<int, 4>& tiles = (*candidates)[static_cast<size_t>(index)].tiles;
    bool fits = true;
    // An open side takes any code here, a closed one must match. With code 2 facing from the right
    // and an empty planned cell on the left, a piece needs 2 on its right and, through
    // isCheckNullSide, anything but 0 on its left.
    for (size_t side = 0; side < 4 && fits; ++side) fits = isOpen[side] || tiles[side] == facing[side];
    if (fits && isCheckNullSide(tiles, i, j)) {
      drawRoadPiece(i, j, index + 1);
      return true;
    }
  }
  return false;
}

bool RoadBuild::isCheckNullSide(const std::array<int, 4>& tiles, int i, int j) const {
  for (size_t side = 0; side < 4; ++side) {
    const int nx = i + kSides[side].dx;
    const int ny = j + kSides[side].dy;
    if (!Inside(nx, ny)) continue;
    const int plan = level_.roadPlan(nx, ny);
    if (plan > 0 && tiles[side] == 0) return false;
    if (plan == 0 && tiles[side] > 0) return false;
  }
  return true;
}

void RoadBuild::drawRoadPiece(int i, int j, int version) {
  if (!Inside(i, j) || IsBaseCell(i, j)) return;
  DeleteRoad(i, j, false);
  const int plan = level_.roadPlan(i, j);
  const std::vector<PieceCodes>* set = pieces_.Generator(plan);
  // The old tile is already deleted, so a version outside the set of the cell's own plan leaves
  // the cell empty.
  if (!set || version < 1 || static_cast<size_t>(version) > set->size()) return;
  EditorTile tile;
  tile.version = version;
  tile.type = plan;
  tile.tiles = (*set)[static_cast<size_t>(version) - 1].tiles;
  tile.direction = (*set)[static_cast<size_t>(version) - 1].direction;
  for (size_t k = 0; k < level_.aTeleports.size() && k < level_.aTeleportObj.size(); ++k)
    if (level_.aTeleports[k].x == i && level_.aTeleports[k].y == j) {
      tile.isTeleport = true;
      tile.teleport = level_.aTeleportObj[k];
      break;
    }
  level_.aRoad(i, j) = tile;
  level_.aRoadStr(i, j) = std::to_string(version) + "|" + std::to_string(plan);
}

// Turns contact by a corner into contact by sides: from (5, 5) with road at (6, 4), cells (5, 4)
// and (6, 5) join the plan. Both must still be 0, so a fill for one diagonal can rule out the
// next.
void RoadBuild::checkPointD(int xx, int yy) {
  constexpr int kDiagonals[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const auto& d : kDiagonals) {
    const int xd = xx + d[0];
    const int yd = yy + d[1];
    const EditorTile* tile = TileAt(xd, yd);
    if (!tile || tile->isLock || level_.roadPlan(xd, yd) <= 0) continue;
    if (Inside(xx, yd) && Inside(xd, yy) && level_.roadPlan(xx, yd) == 0 && level_.roadPlan(xd, yy) == 0) {
      setGraph(xx, yd, currRoadType);
      setGraph(xd, yy, currRoadType);
    }
  }
}

void RoadBuild::setGraph(int xx, int yy, int num) {
  if (Inside(xx, yy) && !IsBaseCell(xx, yy)) level_.roadPlan(xx, yy) = num;
}

void RoadBuild::DeleteRegion(int xx, int yy) {
  for (int x = xx - kRegionRadius; x <= xx + kRegionRadius; ++x)
    for (int y = yy - kRegionRadius; y <= yy + kRegionRadius; ++y) DeleteRoad(x, y, false);
}

void RoadBuild::checkDiagonals() {
  const auto versionAt = [&](int x, int y) {
    const EditorTile* tile = TileAt(x, y);
    return tile ? tile->version : 0;
  };
  for (int x = 0; x < rWIDTH(); ++x)
    for (int y = 0; y < rHEIGHT(); ++y) {
      const int v = versionAt(x, y);
      if (v == kStaircaseLeft && y >= 1 && x <= rWIDTH() - 2 && versionAt(x + 1, y - 1) == kStaircaseRight) {
        // The pair touches only by a corner; once both are redrawn, the other two cells of their
        // 2x2 block are cleared.
        DeleteRoad(x, y, false);
        DeleteRoad(x + 1, y - 1, false);
        drawRoadPiece(x, y, kFirstDiagonalPiece);
        drawRoadPiece(x + 1, y - 1, kFirstDiagonalPiece + 1);
        DeleteRoad(x + 1, y, false);
        DeleteRoad(x, y - 1, false);
      } else if (v == kStaircaseBottom && x >= 1 && x <= rWIDTH() - 2 && y >= 1 && y <= rHEIGHT() - 2 &&
                 versionAt(x - 1, y - 1) == kStaircaseTop) {
        DeleteRoad(x, y, false);
        DeleteRoad(x - 1, y - 1, false);
        drawRoadPiece(x, y, kFirstDiagonalPiece + 2);
        drawRoadPiece(x - 1, y - 1, kFirstDiagonalPiece + 3);
        DeleteRoad(x, y - 1, false);
        DeleteRoad(x - 1, y, false);
      }
    }
  // With false the region and its new diagonals aren't wiped, and the recursion ends, as such a
  // run doesn't come back to checkDiagonals.
  Gen(false);
}
