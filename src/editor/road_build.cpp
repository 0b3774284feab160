/*
 * Edits the road layer of a level, held in three grids of one size: aRoad has the tiles, aRoadStr
 * the tokens of the level text, and roadPlan the road type meant for a cell. Click and Erase
 * choose their action by mode; road edits update the grids and then call Gen, while marker tools
 * edit point lists. LoadConstruct rebuilds tiles and plan from the tokens, and reBuildRefreshBG
 * carries everything to a new size. A base takes 16 cells: two anchors with tiles, "baza|1" and
 * "baza|2", and 14 cells marked "b" that the drawing tools refuse.
 */
#include "editor/road_build.h"

#include <algorithm>

#include "battlefield/text_fields.h"

namespace {

constexpr int kPlateArm = 1;
constexpr int kFirstBridgeArm = 76;
constexpr int kLastBridgeArm = 79;
// Stands in for the arm number and the tile version of a plate with a marker; its sign becomes
// platePlusMinusKoef.
constexpr int kPlateMarker = 100000;
constexpr int kUnderAlongY = 1;
constexpr int kUnderAlongX = 2;
// The under-bridge code packs the road type in the tens and the axis in the units: 21 is type 2
// along y.
constexpr int kUnderTypeFactor = 10;
constexpr int kDefaultDoomsdayDirection = 2;
// A base block is 4 x 4 cells: x from X - 2 to X + 1, y from Y - 3 to Y of its first anchor.
constexpr int kBaseLeft = 2;
constexpr int kBaseRight = 1;
constexpr int kBaseUp = 3;

// Accepts a bridge arm both as its palette number, 76 to 79, and as the stored version with
// kArmOffset added.
bool IsBridgeNumber(int n) {
  return (n >= kFirstBridgeArm && n <= kLastBridgeArm) ||
         (n >= EditorCode::kArmOffset + kFirstBridgeArm && n <= EditorCode::kArmOffset + kLastBridgeArm);
}

}  // namespace

void RoadBuild::SetFirst() {
  const int w = level_.WIDTH * kRoadCellsPerSector;
  const int h = level_.HEIGHT * kRoadCellsPerSector;
  // All three grids need the same size, because Inside asks only aRoadStr and its answer guards
  // access to the other two.
  level_.aRoad = Grid<std::optional<EditorTile>>(w, h);
  level_.aRoadStr = Grid<std::string>(w, h);
  level_.roadPlan = Grid<int>(w, h, 0);
}

void RoadBuild::clearAll() {
  for (auto& tile : level_.aRoad.Cells()) tile.reset();
  for (std::string& token : level_.aRoadStr.Cells()) token.clear();
  level_.aTeleportObj.clear();
  isBaza = false;
}

// Every choice made through here switches the base tool off, so isBaza cannot linger into another
// mode.
void RoadBuild::SelectTool(const char* tool) {
  isBaza = false;
  mode = tool;
}

void RoadBuild::setCursor(int variant) {
  // The start tool is handled first, so its variant never lands in currArmObject as an arm number.
  if (variant == kStartTool) {
    SelectTool("start");
    return;
  }
  SelectTool("arm_mode");
  currArmObject = variant;
}

void RoadBuild::setDoomsday(int direction) {
  SelectTool("doomsday");
  doomsdayDirection = direction;
}

void RoadBuild::SwitchToGenerator() {
  SelectTool("generator");
  // Arm 0 means no arm chosen: ArmDraw returns on it.
  currArmObject = 0;
}

// The base tool shares "arm_mode" with the arms, and isBaza is what makes ArmDraw hand the click
// to BazaDraw. The mode is set directly because SelectTool would clear that flag.
void RoadBuild::IsBazaBuilding() {
  isBaza = true;
  mode = "arm_mode";
}

void RoadBuild::changeRoadType(int num) {
  constexpr int kBridgePalette = 3;
  // The bridge palette returns before SwitchToGenerator, so the current tool and arm stay
  // selected.
  if (num == kBridgePalette) {
    pieceSetType = 2;
    currRoadType = 2;
    return;
  }
  if (num != 1 && num != 2) return;
  pieceSetType = num;
  currRoadType = num;
  SwitchToGenerator();
}

// Reads the grid unchecked, so the cell must be inside; CanDrawPoint tests that first.
bool RoadBuild::IsBaseCell(int x, int y) const {
  const std::string& token = level_.aRoadStr(x, y);
  return token == "b" || token == "baza|1" || token == "baza|2";
}

// The pointer refers to the tile inside the grid, so it must not be kept past a reset of the cell
// or a rebuild of the grid.
const EditorTile* RoadBuild::TileAt(int x, int y) const {
  if (!Inside(x, y) || !level_.aRoad(x, y)) return nullptr;
  return &*level_.aRoad(x, y);
}

void RoadBuild::Click(int x, int y) {
  // Doomsday points may lie off the grid, so this tool runs before the Inside test.
  if (mode == "doomsday") {
    DoomsdayDraw(x, y);
    return;
  }
  if (!Inside(x, y)) return;
  if (mode == "generator")
    GenDraw(x, y);
  else if (mode == "arm_mode")
    ArmDraw(x, y, true);
  else if (mode == "start")
    StartPointDraw(x, y);
  else if (mode == "acc")
    AccCellDraw(x, y);
  else if (mode == "teleport")
    TeleportDraw(x, y);
  else if (mode == "weapon_teleport")
    WeaponTeleportDraw(x, y);
  else if (mode == "agerichon")
    AgerichonDraw(x, y);
  else if (mode == "temporary_block")
    TemporaryBlockDraw(x, y);
  else if (mode == "road_shield")
    RoadShieldDraw(x, y);
}

void RoadBuild::GenDraw(int x, int y) {
  if (!CanDrawPoint(x, y)) return;
  currXX = x;
  currYY = y;
  // A locked tile, such as a placed arm, survives this call; only the plan entry of its cell is
  // rewritten below.
  DeleteRoad(x, y, false);
  checkPointD(x, y);
  level_.roadPlan(x, y) = currRoadType;
  tryCount = 0;
  Gen(true);
}

// Arm numbers count from 1, so arm 1 is entry 0 of the set. Without a set, or with a number beyond
// it, the tile is still placed and locked but keeps its default sides and direction.
void RoadBuild::PlaceArm(int x, int y, int number, int version) {
  const std::vector<PieceCodes>* arms = pieces_.Arms(pieceSetType);
  EditorTile tile;
  tile.version = version;
  tile.type = currRoadType;
  tile.isLock = true;
  if (arms && number >= 1 && static_cast<size_t>(number) <= arms->size()) {
    tile.tiles = (*arms)[static_cast<size_t>(number) - 1].tiles;
    tile.direction = (*arms)[static_cast<size_t>(number) - 1].direction;
  }
  // The division leaves just the sign: 100000 gives 1 and -100000 gives -1.
  if (version == kPlateMarker || version == -kPlateMarker) tile.platePlusMinusKoef = version / kPlateMarker;
  level_.aRoad(x, y) = tile;
}

void RoadBuild::ArmDraw(int x, int y, bool isGen) {
  if (isBaza) {
    BazaDraw(x, y);
    return;
  }
  if (!CanDrawPoint(x, y) || currArmObject == 0) return;
  currXX = x;
  currYY = y;
  DeleteRoad(x, y, true);
  // Both marked plates use the piece of arm 1, but store the marker itself as version, without the
  // offset. LoadConstruct relies on that to tell them from ordinary arms.
  const bool isMarkedPlate = currArmObject == kPlateMarker || currArmObject == -kPlateMarker;
  const int number = isMarkedPlate ? kPlateArm : currArmObject;
  const int version = isMarkedPlate ? currArmObject : currArmObject + EditorCode::kArmOffset;
  PlaceArm(x, y, number, version);
  EditorTile& tile = *level_.aRoad(x, y);
  const int under = IsBridgeNumber(version) ? UnderBridge(tile, x, y) : 0;
  tile.underBridge = under;
  level_.roadPlan(x, y) = currRoadType;
  std::string token = std::to_string(version) + "|" + std::to_string(currRoadType);
  if (under != 0) token += "|" + std::to_string(under);
  // The token is written after DeleteRoad, which would have cleared it. It reads "version|type",
  // with a third field only when a road runs under the bridge.
  level_.aRoadStr(x, y) = token;
  // LoadConstruct passes false here, so placing one stored arm does not set off the generator
  // while the grid is half rebuilt.
  if (isGen) {
    tryCount = 0;
    Gen(true);
  }
}

// Looks at the planned road on both sides of the bridge along its axis. Type 1 wins if either side
// has it, then type 2: sides 2 and 0 along y give 21, sides 2 and 1 along x give 12. A bridge on
// the border across its axis gets 0, as one side would lie off the grid.
int RoadBuild::UnderBridge(EditorTile& tile, int x, int y) const {
  const auto plan = [&](int px, int py) { return Inside(px, py) ? level_.roadPlan(px, py) : 0; };
  const bool alongY = tile.version == 1076 || tile.version == 1078;
  const bool alongX = tile.version == 1077 || tile.version == 1079;
  int a = 0;
  int b = 0;
  int axis = 0;
  if (alongY && y >= 1 && y <= rHEIGHT() - 2) {
    a = plan(x, y + 1);
    b = plan(x, y - 1);
    axis = kUnderAlongY;
  } else if (alongX && x >= 1 && x <= rWIDTH() - 2) {
    a = plan(x + 1, y);
    b = plan(x - 1, y);
    axis = kUnderAlongX;
  } else {
    return 0;
  }
  const int type = (a == 1 || b == 1) ? 1 : (a == 2 || b == 2) ? 2 : 0;
  if (type == 0) return 0;
  return kUnderTypeFactor * type + axis;
}

// The whole block must fit and touch no other base. The lowest anchor is (2, 3), covering x 0 to 3
// and y 0 to 3; X may reach only width - 2 because the block extends one column to the right.
void RoadBuild::BazaDraw(int X, int Y) {
  if (X < kBaseLeft || Y < kBaseUp || X > rWIDTH() - 2 || !Inside(X, Y)) return;
  for (int x = X - kBaseLeft; x <= X + kBaseRight; ++x)
    for (int y = Y - kBaseUp; y <= Y; ++y)
      if (IsBaseCell(x, y)) return;
  bazaBuildConfirm(X, Y);
}

void RoadBuild::bazaBuildConfirm(int X, int Y) {
  // Tiles under the block go, locked ones too: a base stands on no road piece.
  for (int x = X - kBaseLeft; x <= X + kBaseRight; ++x)
    for (int y = Y - kBaseUp; y <= Y; ++y) {
      // DeleteRoad clears the token of a cell that had a tile, so "b" has to be written after it.
      DeleteRoad(x, y, true);
      level_.roadPlan(x, y) = 0;
      level_.aRoadStr(x, y) = "b";
    }
  EditorTile base;
  base.version = EditorCode::kBase;
  base.isLock = true;
  base.type = currRoadType;
  level_.aRoad(X, Y) = base;
  // The anchors overwrite two of the "b" cells just written. For a click at (5, 7) the block is x
  // 3 to 6 and y 4 to 7, with anchors at (5, 7) and (6, 4), and both become end points.
  level_.aRoadStr(X, Y) = "baza|1";
  level_.roadPlan(X, Y) = currRoadType;
  EditorTile road = base;
  road.version = EditorCode::kBaseRoad;
  level_.aRoad(X + 1, Y - kBaseUp) = road;
  level_.aRoadStr(X + 1, Y - kBaseUp) = "baza|2";
  level_.roadPlan(X + 1, Y - kBaseUp) = currRoadType;
  level_.aEndPoints.push_back({X, Y});
  level_.aEndPoints.push_back({X + 1, Y - kBaseUp});
}

void RoadBuild::LoadBase(int X, int Y, int type) {
  EditorTile base;
  base.version = EditorCode::kBase;
  base.isLock = true;
  base.type = type;
  level_.aRoad(X, Y) = base;
  level_.roadPlan(X, Y) = type;
  level_.aEndPoints.push_back({X, Y});
  // A second anchor is rebuilt only where the text has one, so a level keeps its tokens.
  const int markX = X + 1;
  const int markY = Y - kBaseUp;
  if (Inside(markX, markY) && level_.aRoadStr(markX, markY) == "baza|2") {
    EditorTile road = base;
    road.version = EditorCode::kBaseRoad;
    level_.aRoad(markX, markY) = road;
    level_.roadPlan(markX, markY) = type;
    level_.aEndPoints.push_back({markX, markY});
  }
}

// Expects the first anchor and clears the same block that bazaBuildConfirm fills, then drops the
// end points of both anchors. The Inside test matters for a base whose right column was cut off by
// a resize.
void RoadBuild::EraseBase(int x, int y) {
  for (int bx = x - kBaseLeft; bx <= x + kBaseRight; ++bx)
    for (int by = y - kBaseUp; by <= y; ++by) {
      if (!Inside(bx, by)) continue;
      level_.aRoad(bx, by).reset();
      level_.aRoadStr(bx, by).clear();
      level_.roadPlan(bx, by) = 0;
    }
  std::erase_if(level_.aEndPoints, [&](const MarkerPoint& p) {
    return (p.x == x && p.y == y) || (p.x == x + kBaseRight && p.y == y - kBaseUp);
  });
}

void RoadBuild::Erase(int x, int y) {
  // Only the first anchor can stand for its base here; the other cells of the block are refused.
  if (Inside(x, y) && level_.aRoadStr(x, y) != "baza|2" && level_.aRoadStr(x, y) != "b") {
    if (mode == "start") {
      PointErase(level_.aStartPoints, x, y);
    } else if (mode == "acc") {
      PointErase(level_.aAccCells, x, y);
    } else if (mode == "teleport") {
      TeleportErase(x, y);
    } else if (mode == "weapon_teleport") {
      PointErase(level_.aWeaponTeleports, x, y);
    } else if (mode == "agerichon") {
      PointErase(level_.aAgerichon, x, y);
    } else if (mode == "temporary_block") {
      PointErase(level_.aTemporaryBlockPoints, x, y);
    } else if (mode == "road_shield") {
      PointErase(level_.aRoadShields, x, y);
    } else if (isBaza && level_.aRoadStr(x, y) == "baza|1") {
      // The base tool removes a base from its first anchor only; elsewhere it erases road.
      EraseBase(x, y);
    } else {
      currXX = x;
      currYY = y;
      DeleteRoad(x, y, true);
      level_.roadPlan(x, y) = 0;
      tryCount = 0;
      Gen(true);
    }
  }
  // Kept outside the Inside test, since these points can lie off the grid.
  if (mode == "doomsday") PointErase(level_.aDoomsdayPoints, x, y);
}

// Searches from the end and removes at most one point, the last match. The loop tests i before
// lowering it, so the unsigned index stops after 0.
bool RoadBuild::PointErase(MarkerList& list, int x, int y) {
  for (size_t i = list.size(); i-- > 0;)
    if (list[i].x == x && list[i].y == y) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  return false;
}

void RoadBuild::StartPointDraw(int x, int y) {
  if (!CanDrawPoint(x, y)) return;
  // Removing the old point first keeps one per cell; a repeated click moves it to the end of the
  // list.
  PointErase(level_.aStartPoints, x, y);
  level_.aStartPoints.push_back({x, y});
}

void RoadBuild::AccCellDraw(int x, int y) {
  if (!CanDrawPoint(x, y)) return;
  const EditorTile* tile = TileAt(x, y);
  // The cell is tested before the list is touched, so a refused click changes nothing. It needs a
  // tile that has a direction.
  if (!tile || tile->direction == DirectionType::none) return;
  PointErase(level_.aAccCells, x, y);
  level_.aAccCells.push_back({x, y});
}

void RoadBuild::RoadShieldDraw(int x, int y) {
  if (!CanDrawPoint(x, y) || !TileAt(x, y)) return;
  PointErase(level_.aRoadShields, x, y);
  level_.aRoadShields.push_back({x, y});
}

void RoadBuild::TeleportDraw(int x, int y) {
  if (!CanDrawPoint(x, y)) return;
  const EditorTile* tile = TileAt(x, y);
  if (!tile || tile->direction == DirectionType::none) return;
  // A teleport placed again on its cell goes to the end of the list, which changes the pairs: with
  // A, B, C, D, a click on A leaves B with C and D with A.
  TeleportErase(x, y);
  auto marker = std::make_shared<TeleportMarker>();
  marker->coord = {x, y};
  level_.aTeleports.push_back({x, y});
  level_.aTeleportObj.push_back(marker);
  LinkTeleport(marker);
  CountColorAllTeleports();
}

void RoadBuild::LinkTeleport(const std::shared_ptr<TeleportMarker>& marker) {
  if (!Inside(marker->coord.x, marker->coord.y)) return;
  auto& tile = level_.aRoad(marker->coord.x, marker->coord.y);
  // A marker on a cell without a tile stays in the lists, but no tile points to it.
  if (!tile) return;
  tile->isTeleport = true;
  tile->teleport = marker;
}

void RoadBuild::TeleportErase(int x, int y) {
  for (size_t i = level_.aTeleports.size(); i-- > 0;) {
    if (level_.aTeleports[i].x != x || level_.aTeleports[i].y != y) continue;
    level_.aTeleports.erase(level_.aTeleports.begin() + static_cast<std::ptrdiff_t>(i));
    // aTeleports and aTeleportObj are matched by index, so the same position must leave both
    // lists.
    if (i < level_.aTeleportObj.size())
      level_.aTeleportObj.erase(level_.aTeleportObj.begin() + static_cast<std::ptrdiff_t>(i));
    if (auto& tile = level_.aRoad(x, y)) {
      tile->isTeleport = false;
      tile->teleport.reset();
    }
    // Every marker after the removed one has moved down a place, so colours and partners are
    // worked out again.
    CountColorAllTeleports();
    return;
  }
}

void RoadBuild::WeaponTeleportDraw(int x, int y) {
  if (!CanDrawPoint(x, y)) return;
  const EditorTile* tile = TileAt(x, y);
  if (!tile || !tile->IsPlate()) return;
  PointErase(level_.aWeaponTeleports, x, y);
  level_.aWeaponTeleports.push_back({x, y});
}

void RoadBuild::TemporaryBlockDraw(int x, int y) {
  if (!CanDrawPoint(x, y)) return;
  const EditorTile* tile = TileAt(x, y);
  if (!tile || !tile->IsPlate()) return;
  PointErase(level_.aTemporaryBlockPoints, x, y);
  level_.aTemporaryBlockPoints.push_back({x, y});
}

void RoadBuild::AgerichonDraw(int x, int y) {
  if (!CanDrawPoint(x, y)) return;
  PointErase(level_.aAgerichon, x, y);
  level_.aAgerichon.push_back({x, y});
}

void RoadBuild::DoomsdayDraw(int x, int y) {
  // Clicking an existing point replaces it, which is how its direction is changed.
  PointErase(level_.aDoomsdayPoints, x, y);
  level_.aDoomsdayPoints.push_back({x, y, doomsdayDirection});
}

// Indices 0 and 1 share colour 0, 2 and 3 colour 1, and so on. With five markers the last gets
// colour 2 and its pairCoord is not written, so ask IsPaired before using that field.
void RoadBuild::CountColorAllTeleports() {
  auto& markers = level_.aTeleportObj;
  for (size_t i = 0; i < markers.size(); ++i) {
    markers[i]->colorIndex = static_cast<int>(i / 2);
    if (i % 2 == 1) {
      markers[i - 1]->pairCoord = markers[i]->coord;
      markers[i]->pairCoord = markers[i - 1]->coord;
    }
  }
}

// Leaves roadPlan alone, so callers set the plan themselves. A cell without a tile also keeps its
// token, which is why the "b" cells of a base are not cleared by this.
void RoadBuild::DeleteRoad(int x, int y, bool isLockedToo) {
  if (!Inside(x, y) || !level_.aRoad(x, y)) return;
  if (level_.aRoad(x, y)->isLock && !isLockedToo) return;
  level_.aRoad(x, y).reset();
  level_.aRoadStr(x, y).clear();
}

void RoadBuild::LoadConstruct() {
  // A copy is needed because ArmDraw clears and rewrites aRoadStr while the loop is still reading.
  const Grid<std::string> tokens = level_.aRoadStr;
  level_.aRoad = Grid<std::optional<EditorTile>>(tokens.Width(), tokens.Height());
  level_.roadPlan = Grid<int>(tokens.Width(), tokens.Height(), 0);
  level_.aEndPoints.clear();
  level_.aTeleportObj.clear();
  for (int x = 0; x < tokens.Width(); ++x)
    for (int y = 0; y < tokens.Height(); ++y) {
      const std::string& token = tokens(x, y);
      if (token.empty() || token == "b") continue;
      const auto fields = SplitKeepEmpty(token, "|");
      const int second = fields.size() > 1 ? ParseStrictInt(fields[1]).value_or(0) : 0;
      if (fields[0] == "baza") {
        // A base token holds no road type, so the base takes the one from the last road token read
        // before it, column by column. "baza|2" is skipped here because LoadBase sets it up.
        if (second == 1) LoadBase(x, y, currRoadType);
        continue;
      }
      int v = ParseStrictInt(fields[0]).value_or(0);
      // A first field of 0, or one that is no number, is loaded as the plate with the positive
      // marker.
      if (v == 0) v = kPlateMarker;
      level_.roadPlan(x, y) = second;
      currRoadType = second;
      // The negative marker is below kArmOffset too, so it has to be excluded by name to reach the
      // arm branch.
      if (v <= EditorCode::kArmOffset && v != -kPlateMarker) {
        drawRoadPiece(x, y, v);
      } else {
        pieceSetType = second;
        currArmObject = (v == kPlateMarker || v == -kPlateMarker) ? v : v - EditorCode::kArmOffset;
        const bool wasBaza = isBaza;
        // With the base tool on, ArmDraw would try to build a base instead of the arm.
        isBaza = false;
        ArmDraw(x, y, false);
        isBaza = wasBaza;
        // The road under a bridge is kept as the text gives it.
        if (auto& tile = level_.aRoad(x, y))
          tile->underBridge = fields.size() > 2 ? ParseStrictInt(fields[2]).value_or(0) : 0;
      }
      // Puts back the exact text, since drawing may have written its own form of the token.
      level_.aRoadStr(x, y) = token;
    }
  // Teleport markers exist only now, so the mouths are linked after the tiles.
  for (const MarkerPoint& point : level_.aTeleports) {
    auto marker = std::make_shared<TeleportMarker>();
    marker->coord = {point.x, point.y};
    level_.aTeleportObj.push_back(marker);
    LinkTeleport(marker);
  }
  // A ship point without a direction keeps its 0, so that the level's bytes stay; its marker
  // shows it as direction 2.
  CountColorAllTeleports();
  isBaza = false;
}

void RoadBuild::reBuildRefreshBG() {
  if (level_.aRoadStr.Width() == 0) return;
  const int w = level_.WIDTH * kRoadCellsPerSector;
  const int h = level_.HEIGHT * kRoadCellsPerSector;
  Grid<std::optional<EditorTile>> tiles(w, h);
  Grid<std::string> tokens(w, h);
  Grid<int> plan(w, h, 0);
  // rWIDTH and rHEIGHT still give the old size here, because aRoadStr is replaced only after the
  // loop.
  for (int x = 0; x < std::min(w, rWIDTH()); ++x)
    for (int y = 0; y < std::min(h, rHEIGHT()); ++y) {
      // A base's other cells have no tile but keep their tokens, so a kept base stays whole.
      tokens(x, y) = level_.aRoadStr(x, y);
      if (level_.aRoad(x, y)) {
        tiles(x, y) = level_.aRoad(x, y);
        plan(x, y) = level_.aRoad(x, y)->type;
      }
    }
  level_.aRoad = std::move(tiles);
  level_.aRoadStr = std::move(tokens);
  level_.roadPlan = std::move(plan);
  // Runs after the moves, since it measures the new grid through Inside, as does the filter on the
  // point lists.
  DropCutOffBaseCells();
  const auto outside = [&](const MarkerPoint& p) { return !Inside(p.x, p.y); };
  for (MarkerList* list :
       {&level_.aStartPoints, &level_.aAccCells, &level_.aWeaponTeleports, &level_.aEndPoints,
        &level_.aAgerichon, &level_.aTemporaryBlockPoints, &level_.aRoadShields})
    std::erase_if(*list, outside);
  // Teleports are filtered by index rather than with erase_if, to keep the two lists in step.
  for (size_t i = level_.aTeleports.size(); i-- > 0;)
    if (outside(level_.aTeleports[i])) {
      level_.aTeleports.erase(level_.aTeleports.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < level_.aTeleportObj.size())
        level_.aTeleportObj.erase(level_.aTeleportObj.begin() + static_cast<std::ptrdiff_t>(i));
    }
  CountColorAllTeleports();
  for (MarkerPoint& point : level_.aDoomsdayPoints)
    if (point.dir == 0) point.dir = kDefaultDoomsdayDirection;
}

void RoadBuild::DropCutOffBaseCells() {
  // A base whose first anchor fell beyond the new edge would leave cells that every tool refuses
  // and no eraser reaches: only the blocks of the bases that stay keep their base cells.
  Grid<bool> kept(rWIDTH(), rHEIGHT(), false);
  // Marks the blocks first and clears afterwards, so a cell is judged against every remaining
  // base. If an anchor at (5, 5) is lost by cutting the height to 4, rows 2 and 3 of its block are
  // cleared, with the second anchor at (6, 2).
  for (int X = 0; X < rWIDTH(); ++X)
    for (int Y = 0; Y < rHEIGHT(); ++Y)
      if (level_.aRoadStr(X, Y) == "baza|1")
        for (int x = X - kBaseLeft; x <= X + kBaseRight; ++x)
          for (int y = Y - kBaseUp; y <= Y; ++y)
            if (Inside(x, y)) kept(x, y) = true;
  for (int x = 0; x < rWIDTH(); ++x)
    for (int y = 0; y < rHEIGHT(); ++y) {
      std::string& token = level_.aRoadStr(x, y);
      if (kept(x, y) || (token != "b" && token != "baza|2")) continue;
      // The second anchor may still be inside the grid, so the earlier filter would not remove its
      // end point.
      if (token == "baza|2")
        std::erase_if(level_.aEndPoints, [&](const MarkerPoint& p) { return p.x == x && p.y == y; });
      token.clear();
      level_.aRoad(x, y).reset();
      level_.roadPlan(x, y) = 0;
    }
}
