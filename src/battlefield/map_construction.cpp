/*
 * Builds a level's map in the scene from its parsed data. TakeLevel copies the data, then
 * LoadConstruct runs its steps in a fixed order: ground, relief, empty grids, roads, scenery,
 * markers and the baked picture, then towers, teleports, blocks, bridges, nodes and, for a fight,
 * the first routes. Place makes the objects; when it fails it sets missingTemplate_ and building
 * goes on, so the result of LoadConstruct tells at the end whether something was lacking. The
 * roads fill aRoad, roadGraph and aMap, which later steps read and change.
 */
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/map_object.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/modes/night_mode.h"
#include "battlefield/modes/temporary_plate_block.h"
#include "battlefield/path_logic.h"
#include "battlefield/photographer.h"
#include "battlefield/pseudo_fight.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/teleport.h"
#include "battlefield/text_fields.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "enemies/baza.h"
#include "enemies/doomsday.h"
#include "platform/base/log.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "towers/weapon.h"
#include "towers/weapon_teleport.h"

namespace {

// Pieces of the arm sets that the construction itself picks.
constexpr int kPlateArm = 1;
constexpr int kRoadAlongYArm = 2;  // drawn under a bridge whose under-road runs along y
constexpr int kRoadAlongXArm = 3;
// A road code above this names an arm piece, so 1004 is arm 4. Other codes, the plate markers
// aside, number the plain pieces.
constexpr int kArmOffset = 1000;
// With either sign this code draws the plate arm, and the sign is passed on to the tile.
constexpr int kPlateMarker = 100000;
// A fixed level tower stands on a plate of its own, kept off the map.
constexpr glm::vec3 kOffMap{1000, 0, 0};

// This test and the next take numbers from the plain piece sets, the two after them numbers from
// the arm sets, so they can't be exchanged.
bool IsPassThroughRoad(int v) { return v >= 27 && v <= 30; }
bool IsTurnRoad(int v) { return (v >= 5 && v <= 12) || (v >= 14 && v <= 17) || v == 22 || v == 23; }
bool IsPassThroughArm(int n) { return n >= 14 && n <= 17; }
bool IsTurnArm(int n) { return n == 4 || n == 5 || (n >= 18 && n <= 25) || (n >= 58 && n <= 61); }

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Must run before LoadConstruct, which reads these fields. Taking WIDTH and HEIGHT doesn't resize
// the grids; CreateGrids does that later.
void Map::TakeLevel(const LevelText& level) {
  WIDTH = level.RoadWidth();
  HEIGHT = level.RoadHeight();
  isWinter = level.isWinter;
  isStorm = level.isStorm;
  isLava = level.isLava;
  bgNum = level.bgNum;
  borderNum = level.borderNum;
  aBGStr = level.aBGStr;
  BGGraph = level.BGGraph;
  aReliefStr = level.aReliefStr;
  aMapObjStr = level.aMapObjStr;
  aRoadStr = level.aRoadStr;
  aStartPoints = level.aStartPoints;
  aAccCells = level.aAccCells;
  aTeleports = level.aTeleports;
  aAgerichons = level.aAgerichons;
  aDoomsdayPoints = level.aDoomsdayPoints;
  aWeaponTeleports = level.aWeaponTeleports;
  aTempBlockPoints = level.aTempBlockPoints;
  aRoadShieldPoints = level.aRoadShieldPoints;
}

// A null parent means the map's own object. The result may be null, so callers have to test it,
// but they needn't report it again.
engine::Object* Map::Place(const engine::TemplateRef& original, engine::Object* parent, glm::vec3 position) {
  engine::Object* made = engine::Templates::Instantiate(original.path, position, parent ? parent : &object());
  if (!made) {
    engine::log::Error("the map could not place '{}': {}", original.path, engine::Templates::LastError());
    missingTemplate_ = true;
  }
  return made;
}

void Map::ComputeBounds() {
  const glm::vec2 origin = CentredOrigin(WIDTH, HEIGHT);
  OFFSETX = origin.x;
  OFFSETY = origin.y;
  constexpr float kBoundMargin = 2;
  // The outermost points are taken one cell outside the grid: with WIDTH 24 this is OFFSETX + 25 *
  // ST + 2. Only the right and top bounds are stored, because the camera code negates them for the
  // other two sides.
  rightBound = iMapToStage(static_cast<float>(WIDTH), -1, ST).x + kBoundMargin;
  topBound = iMapToStage(-1, -1, ST).y + kBoundMargin;
  // One unit beyond the bounds, so the camera can stray a little before IsLimitMove reports it.
  yLimit = topBound + 1;
  xLimit = rightBound + 1;
}

bool Map::LoadConstruct() {
  missingTemplate_ = false;
  placedObjectCount = 0;
  aAnimatedObjects.clear();
  aBazaObj.clear();
  aStartNodes.clear();
  aBazaNodes.clear();
  // The ground is placed before CreateGrids runs, so the offsets have to be set here already.
  ComputeBounds();
  engine::log::Debug("Right bound: {}, top bound: {}", rightBound, topBound);
  PlaceBackground();
  PlaceRelief();
  CreateGrids(WIDTH, HEIGHT);
  BuildRoadCells();
  PlaceScenery();
  // Markers set flags on the tiles under them, so the roads must stand by now.
  PlaceRoadMarkers();
  if (!photographer) photographer = engine::World::FindComponent<Photographer>(true);
  // Without a photographer nothing is baked and the map stays live.
  if (GlobalVars::isFight && photographer) Bake();
  if (photographer) photographer->object().SetActive(false);
  ShowAnimatedObjects();
  PlaceLevelTowers();
  PlaceDoomsdayPoints();
  PlaceTeleports();
  PlaceWeaponTeleports();
  PlaceTempBlocks();
  // Bake has switched off layerRoads, where the bridges were placed, so they are moved to a parent
  // outside it.
  MoveBridgesUp();
  MakeNodes();
  if (GlobalVars::isFight) {
    // The first routes are asked for only after the blocks have closed their cells and MakeNodes
    // has listed the entries.
    mapToGraph();
    PathLogic::map = this;
    std::vector<Path> firstPaths = PathLogic::SetFirstTimePathes(!aTempBlockPoints.empty());
    // The routes the enemies will take light up along the road; the demonstration shows none.
    if (SPManger && !PseudoFight::isPseudoFightEnebled) SPManger->PathDetector(firstPaths);
    // The list is given away last, since PathDetector above still reads it.
    if (fight) fight->aPathes = std::move(firstPaths);
    if (GlobalVars::FightMode == FightMode::Night)
      SetParamsForNightMode();
    else
      SetActive(nightMode, false);
  } else {
    startSectors.clear();
    // A sector is four road cells wide and high, so an entry at (9, 14) lies in sector (2, 3).
    for (const MarkerPoint& entry : aStartPoints) startSectors.push_back({entry.x / 4, entry.y / 4});
    constexpr int kFirstChapterWithoutGround = 12;
    constexpr int kLastChapterWithoutGround = 15;
    if (GlobalVars::CurrChapter >= kFirstChapterWithoutGround &&
        GlobalVars::CurrChapter <= kLastChapterWithoutGround) {
      SetActive(layerBG, false);
      // Borders are children of the map's own object and not of layerBG, so hiding the layer
      // doesn't hide them.
      deleteAllBorders();
    }
  }
  SetClouds();
  engine::log::Debug("object num: {} isFight:{} level:{}", placedObjectCount, GlobalVars::isFight,
                     GlobalVars::CurrLevel);
  // Hands over aStartNodes, which MakeNodes or, in Escape mode, the base cells have filled by now.
  HandEntriesToCountdown();
  return !missingTemplate_;
}

void Map::PlaceRelief() {
  for (int x = 0; x < aReliefStr.Width(); ++x)
    for (int y = 0; y < aReliefStr.Height(); ++y)
      if (!aReliefStr(x, y).empty()) ConstructObject("relief", aReliefStr(x, y), x, y);
}

void Map::PlaceScenery() {
  // Renewed before the scenery is built, so that no marks of an earlier level remain.
  shadowGrid = Grid<bool>(2 * WIDTH, 2 * HEIGHT, false);
  for (int x = 0; x < aMapObjStr.Width(); ++x)
    for (int y = 0; y < aMapObjStr.Height(); ++y)
      if (!aMapObjStr(x, y).empty()) ConstructObject("map_obj", aMapObjStr(x, y), x, y);
}

void Map::BuildRoadCells() {
  // The chosen arm set carries over from cell to cell: an arm cell of kind 1 or 2 changes it, and
  // one of another kind uses the last choice. The order of this walk therefore matters, and each
  // level has to begin with the same set.
  roadArmPrefabs = &VilageArmPrefabs;
  for (int x = 0; x < aRoadStr.Width(); ++x)
    for (int y = 0; y < aRoadStr.Height(); ++y)
      if (!aRoadStr(x, y).empty()) BuildRoadCell(x, y, aRoadStr(x, y));
}

RoadPiece* Map::PlaceTile(const engine::TemplateRef& original, int x, int y) {
  engine::Object* made =
      Place(original, layerRoads.TryGet(), iMapToStage(static_cast<float>(x), static_cast<float>(y), ST));
  if (!made) return nullptr;
  auto* tile = made->GetComponent<RoadPiece>();
  if (!tile) {
    engine::log::Error("the road template '{}' has no RoadPiece", original.path);
    missingTemplate_ = true;
    return nullptr;
  }
  ++placedObjectCount;
  return tile;
}

// A token reads code|kind|under-road, the last two being optional. "1002|2" is arm 2 of
// AsphaltArmPrefabs and keeps version 1002, while "5|1" is the fifth of VilagePieces and gets
// version kTurn. A code that is no number counts as 0 and ends in the error of pieceOf.
void Map::BuildRoadCell(int x, int y, std::string_view token) {
  const std::vector<std::string_view> fields = SplitKeepEmpty(token, "|");
  const int kind = fields.size() > 1 ? ParseStrictInt(fields[1]).value_or(0) : 0;
  if (fields[0] == "baza") {
    // Only kind 1 builds the base, while other base cells just become road. They get no tile, so
    // aRoad can be null where roadGraph is true.
    if (kind == 1) bazaBuildConfirm(x, y);
    roadGraph(x, y) = true;
    return;
  }
  const int v = ParseStrictInt(fields[0]).value_or(0);
  const auto pieceOf = [&](const std::vector<engine::TemplateRef>& set,
                           int number) -> const engine::TemplateRef* {
    if (number < 1 || static_cast<size_t>(number) > set.size()) {
      engine::log::Error("the level's road cell ({}, {}) names piece {} of kind {}, which the scene lacks", x,
                         y, number, kind);
      missingTemplate_ = true;
      return nullptr;
    }
    return &set[static_cast<size_t>(number) - 1];
  };
  RoadPiece* tile = nullptr;
  // The negative marker is tested by itself, since it isn't above 1000.
  if (v > kArmOffset || v == -kPlateMarker) {
    if (kind == 1) roadArmPrefabs = &VilageArmPrefabs;
    if (kind == 2) roadArmPrefabs = &AsphaltArmPrefabs;
    const bool isMarkedPlate = v == kPlateMarker || v == -kPlateMarker;
    const int n = isMarkedPlate ? kPlateArm : v - kArmOffset;
    const engine::TemplateRef* original = pieceOf(*roadArmPrefabs, n);
    if (!original || !(tile = PlaceTile(*original, x, y))) return;
    // The division leaves 1 or -1, the sign of the marker.
    if (isMarkedPlate) tile->SetPlatePlusMinus(v / kPlateMarker);
    tile->type = kind;
    tile->version = isMarkedPlate ? TileCode::kPlate : v;
    // Passing and turning arms give up their own code for a common one. The rest keep theirs,
    // which lets MoveBridgesUp recognise bridges later.
    if (IsPassThroughArm(n))
      tile->version = TileCode::kPassThrough;
    else if (IsTurnArm(n))
      tile->version = TileCode::kTurn;
    aRoad(x, y) = tile;
    roadGraph(x, y) = true;
    if (n == kPlateArm) {
      aMap(x, y) = MapObjType::Plate;
      if (craft && GlobalVars::isFight && GlobalVars::FightMode == FightMode::Craft) craft->AddPlate({x, y});
    }
    if (IsBridge(n) || IsUpBridge(n)) {
      // The bridge stays switched off until MoveBridgesUp has given it its new parent.
      tile->object().SetActive(false);
      // The cell is passed along because the tile's own x and y are set only at the end of this
      // method.
      UnderBridge(*tile, x, y);
    }
  } else {
    // Here a kind other than 2 falls back to VilagePieces, whatever arm set is in force.
    const std::vector<engine::TemplateRef>* set = kind == 2 ? &AsphaltPieces : &VilagePieces;
    const engine::TemplateRef* original = pieceOf(*set, v);
    if (!original || !(tile = PlaceTile(*original, x, y))) return;
    tile->type = kind;
    if (IsPassThroughRoad(v))
      tile->version = TileCode::kPassThrough;
    else if (IsTurnRoad(v))
      tile->version = TileCode::kTurn;
    aRoad(x, y) = tile;
    roadGraph(x, y) = true;
  }
  tile->x = x;
  tile->y = y;
}

// The first digit of the code is the road's kind, the second its direction: "21" gives arm 2 of
// AsphaltArmPrefabs and sets bridgeCode to 1076. An unknown code returns null and leaves
// bridgeCode alone. A known code whose arm is lacking also returns null but has changed
// bridgeCode, and UnderBridge tells the two cases apart by that. The pointer leads into the map's
// own vectors.
const engine::TemplateRef* Map::UnderBridgePiece(std::string_view code, int& bridgeCode) const {
  struct UnderRoad {
    std::string_view code;
    int kind;
    int arm;
    int bridgeCode;
  };
  static constexpr UnderRoad kUnderRoads[] = {
      {"11", 1, kRoadAlongYArm, 1076},
      {"21", 2, kRoadAlongYArm, 1076},
      {"12", 1, kRoadAlongXArm, 1077},
      {"22", 2, kRoadAlongXArm, 1077},
  };
  for (const UnderRoad& under : kUnderRoads) {
    if (code != under.code) continue;
    const auto& set = under.kind == 1 ? VilageArmPrefabs : AsphaltArmPrefabs;
    bridgeCode = under.bridgeCode;
    if (static_cast<size_t>(under.arm) > set.size()) return nullptr;
    return &set[static_cast<size_t>(under.arm) - 1];
  }
  return nullptr;
}

void Map::UnderBridge(RoadPiece& tile, int x, int y) {
  const std::vector<std::string_view> fields = SplitKeepEmpty(aRoadStr(x, y), "|");
  // Without a third field nothing is drawn below the bridge, and it keeps its code.
  if (fields.size() < 3) return;
  int bridgeCode = tile.version;
  const engine::TemplateRef* piece = UnderBridgePiece(fields[2], bridgeCode);
  if (!piece) {
    // A known code whose piece the scene lacks is a broken scene, not an unknown code.
    if (bridgeCode != tile.version) missingTemplate_ = true;
    return;
  }
  if (engine::Object* road = engine::Templates::Instantiate(piece->path, &tile.object())) {
    road->transform().SetLocalPosition({0, 0, 0});
    // Between the other roads and the bridge, live as in the baked picture, where it lies over
    // every road of the map.
    auto* below = road->GetComponent<engine::SpriteRenderer>();
    auto* bridge = tile.GetComponent<engine::SpriteRenderer>();
    if (below && bridge) below->sortingOrder = bridge->sortingOrder - 1;
  }
  // The new code records which way the road below runs: 1076 along y, 1077 along x.
  tile.version = bridgeCode;
}

void Map::bazaBuildConfirm(int xx, int yy) {
  engine::Object* made =
      Place(originalBaza, nullptr, iMapToStage(static_cast<float>(xx), static_cast<float>(yy), ST));
  auto* base = made ? made->GetComponent<Baza>() : nullptr;
  if (!base) return;
  base->SetUpdates();
  made->SetActive(true);
  base->fight = fight;
  Baza::moneyTimerTotal = GLU::baza_Money_time;
  // The money text and the tower fires stay visible after the bake hides the base.
  if (base->moneyPlus)
    base->moneyPlus->object().SetParent(layerMapObjShow ? layerMapObjShow.TryGet() : &object());
  if (base->towerFires) base->towerFires->SetParent(&object());
  aBazaObj.push_back(base);
  constexpr int kMarkDx = 1;
  constexpr int kMarkDy = -3;
  // In Escape mode the lists swap roles: the base's nodes become the starts, and MakeNodes puts
  // the entries into aBazaNodes.
  auto& goals = GlobalVars::FightMode == FightMode::Escape ? aStartNodes : aBazaNodes;
  goals.push_back({xx, yy});
  // A base at (10, 12) yields the nodes (10, 12) and (11, 9).
  goals.push_back({xx + kMarkDx, yy + kMarkDy});
}

void Map::HideBazes() {
  for (Baza* base : aBazaObj) base->object().SetActive(false);
}

void Map::HandEntriesToCountdown() {
  // A map built without the start-point manager or the fight's UI has no countdown to feed.
  if (!SPManger || !UIM) return;
  SPManger->map = this;
  SPManger->SetStart(aStartNodes);
  SPManger->ShowHide(false);
}

void Map::PlaceRoadMarkers() {
  // One picture serves both road directions; the negative x scale mirrors it for horizontal tiles.
  const auto mirrorOnHorizontal = [](engine::Object& marker, const RoadPiece& tile) {
    if (tile.direction == DirectionType::Horizontal) marker.transform().SetLocalScale({-1, 1, 1});
  };
  for (const MarkerPoint& cell : aAccCells) {
    engine::Object* marker = Place(AccCellOriginal, nullptr,
                                   iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), ST));
    RoadPiece* tile = aRoad.Contains(cell.x, cell.y) ? aRoad(cell.x, cell.y) : nullptr;
    // The marker is already in the scene at this point. Without a tile under it there is just
    // nothing to flag or to take a direction from.
    if (!marker || !tile) continue;
    tile->isAcc = true;
    mirrorOnHorizontal(*marker, *tile);
  }
  for (const MarkerPoint& cell : aRoadShieldPoints) {
    Place(RoadShieldOriginal, nullptr,
          iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), ST));
    if (RoadPiece* tile = aRoad.Contains(cell.x, cell.y) ? aRoad(cell.x, cell.y) : nullptr)
      tile->isRoadShield = true;
  }
}

void Map::Bake() {
  // Within this method layerMapObjHide is on for the shot and layerMapObjShow only after it, while
  // tutor is off during the shot to keep it out of the picture. The ground, relief, roads, borders
  // and bases are hidden once the picture has replaced them, so none of that may move ahead of
  // TakeShot.
  SetActive(layerMapObjHide, true);
  SetActive(layerMapObjShow, false);
  SetActive(tutor, false);
  if (photographer) photographer->TakeShot(*this);
  SetActive(tutor, true);
  deleteAllBorders();
  SetActive(layerBG, false);
  SetActive(layerRelief, false);
  SetActive(layerRoads, false);
  HideBazes();
  SetActive(layerMapObjHide, false);
  SetActive(layerMapObjShow, true);
}

void Map::ShowAnimatedObjects() {
  for (MapObject* animated : aAnimatedObjects) {
    // Objects without an animation are skipped. The others have it moved out from under them, so
    // it can go on showing when its owner is hidden.
    if (!animated->anim) continue;
    animated->anim->SetActive(true);
    animated->anim->SetParent(layerMapObjShow ? layerMapObjShow.TryGet() : &object());
  }
}

void Map::PlaceLevelTowers() {
  for (const MarkerPoint& cell : aAgerichons) {
    engine::Object* placed = Place(AgerichonOriginal, nullptr,
                                   iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), ST));
    if (auto* gun = placed ? placed->GetComponent<Weapon>() : nullptr;
        gun && aWeaponPlace.Contains(cell.x, cell.y)) {
      gun->fight = fight;
      gun->mapX = cell.x;
      gun->mapY = cell.y;
      gun->SetStartParams();
      if (fight) fight->aWeap = Arr::Add(fight->aWeap, Fight::WeaponRef(gun));
      aWeaponPlace(cell.x, cell.y) = gun;
    }
    // The gun stands on a plate of its own, off the screen: the road under it stays as it was read.
    if (!roadArmPrefabs || roadArmPrefabs->empty()) continue;
    // The first arm is number 1, the plate. It comes from the set that was last chosen while the
    // roads were read.
    engine::Object* made = Place(roadArmPrefabs->front(), layerRoads.TryGet(), kOffMap);
    auto* plate = made ? made->GetComponent<RoadPiece>() : nullptr;
    if (!plate) continue;
    plate->version = TileCode::kPlate;
    plate->x = cell.x;
    plate->y = cell.y;
    // Lookups at this cell now find the plate, with the cell's own x and y although it stands off
    // the map. The former tile's object stays in the scene, and roadGraph isn't changed.
    aRoad(cell.x, cell.y) = plate;
  }
}

void Map::PlaceDoomsdayPoints() {
  aDoomsdayPointsObj.clear();
  constexpr int kDefaultSide = 2;
  for (MarkerPoint& cell : aDoomsdayPoints) {
    // The default is written back into aDoomsdayPoints, so later readers find 2 there instead of
    // 0.
    if (cell.dir == 0) cell.dir = kDefaultSide;
    engine::Object* cursor = Place(DoomsdayPointOriginal, nullptr,
                                   iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), ST));
    if (!cursor) continue;
    // The side the strike comes from turns the marker and the way its dots flow.
    if (auto* aim = cursor->GetComponent<DoomsdayTargetCursor>()) aim->SetDirection(cell.dir);
    // The marker waits switched off and stays reachable through aDoomsdayPointsObj.
    cursor->SetActive(false);
    aDoomsdayPointsObj.emplace_back(cursor);
  }
}

void Map::PlaceTeleports() {
  aTeleportMarkers.clear();
  for (size_t l = 0; l < aTeleports.size(); ++l) {
    const MarkerPoint& cell = aTeleports[l];
    glm::vec3 position = iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), ST);
    // iMapToStage copies y into z; teleports are put at depth 0 instead.
    position.z = 0;
    engine::Object* made = Place(TeleportOriginal, nullptr, position);
    Teleport* marker = made ? made->GetComponent<Teleport>() : nullptr;
    // A marker that couldn't be made is stored as null, which keeps this list in step with
    // aTeleports. Pairs are found by index, so a gap would join the wrong ones.
    aTeleportMarkers.push_back(marker);
    RoadPiece* tile = aRoad.Contains(cell.x, cell.y) ? aRoad(cell.x, cell.y) : nullptr;
    if (!marker || !tile) continue;
    tile->isTeleport = true;
    if (tile->direction == DirectionType::Horizontal) made->transform().SetLocalScale({-1, 1, 1});
    marker->coord = {cell.x, cell.y};
    tile->teleport = marker;
    // Teleports pair up in list order, 0 with 1 and 2 with 3. The second of a pair links both,
    // because only then are both cells known. Index 3 is joined to 2, and both get colour 3 / 2 =
    // 2 / 2 = 1. A last teleport without a partner stays unlinked.
    if (l % 2 == 1 && aTeleportMarkers[l - 1]) {
      Teleport* first = aTeleportMarkers[l - 1];
      marker->pairCoord = first->coord;
      first->pairCoord = marker->coord;
    }
    marker->SetColor(static_cast<int>(l / 2));
  }
}

void Map::PlaceWeaponTeleports() {
  aWeaponTeleportsObj.clear();
  // A new level: the hatches of the last one are gone and nothing is moving.
  WeaponTeleport::Reset();
  for (const MarkerPoint& cell : aWeaponTeleports) {
    glm::vec3 position = iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), ST);
    position.z = 0;
    engine::Object* hatch = Place(WeaponTeleportOriginal, nullptr, position);
    if (!hatch) continue;
    // The map keeps every hatch it made, while the static list in WeaponTeleport takes only those
    // that carry the component.
    aWeaponTeleportsObj.emplace_back(hatch);
    if (auto* teleport = hatch->GetComponent<WeaponTeleport>()) {
      teleport->coord = {cell.x, cell.y};
      teleport->ShowHideMask(false);
      WeaponTeleport::aTeleportsObj.emplace_back(teleport);
    }
  }
}

void Map::PlaceTempBlocks() {
  aTempBlocksObjs.clear();
  TemporaryPlateBlock::aTempBlocksObjs.clear();
  for (const MarkerPoint& cell : aTempBlockPoints) {
    if (engine::Object* block =
            Place(TempBlockOriginal, nullptr,
                  iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), ST))) {
      aTempBlocksObjs.emplace_back(block);
      if (auto* lying = block->GetComponent<TemporaryPlateBlock>()) {
        lying->mapX = cell.x;
        lying->mapY = cell.y;
        TemporaryPlateBlock::aTempBlocksObjs.emplace_back(lying);
      }
    }
    if (!aMap.Contains(cell.x, cell.y)) continue;
    aMap(cell.x, cell.y) = MapObjType::TempBlock;
    // With roadGraph false and aMap set to TempBlock, IsRoad refuses the cell to all enemy kinds,
    // the jumper included. The cell is closed even when the block's object couldn't be made.
    roadGraph(cell.x, cell.y) = false;
  }
}

void Map::MoveBridgesUp() {
  for (RoadPiece* tile : aRoad.Cells()) {
    // Cells without a tile are null here, base cells among them.
    if (!tile || !(IsUpBridge(tile->version) || IsBridge(tile->version))) continue;
    tile->object().SetParent(layerBridges ? layerBridges.TryGet() : &object());
    tile->object().SetActive(true);
  }
}

void Map::MakeNodes() {
  // Picks the list that the bases did not fill and clears only that one. The bases' nodes were
  // added while the roads were read and must survive.
  auto& entries = GlobalVars::FightMode == FightMode::Escape ? aBazaNodes : aStartNodes;
  entries.clear();
  for (const MarkerPoint& cell : aStartPoints) entries.push_back({cell.x, cell.y});
}

void Map::mapToGraph() {
  // Rows come first in this graph, as graph[y][x], the reverse of the grids' (x, y). All cells get
  // a node, whether they are road or not.
  graph.clear();
  for (int y = 0; y < HEIGHT; ++y) {
    std::vector<GraphNode> row;
    row.reserve(static_cast<size_t>(WIDTH));
    for (int x = 0; x < WIDTH; ++x) row.push_back({x, y});
    graph.push_back(std::move(row));
  }
}

void Map::SetParamsForNightMode() {
  SetActive(cloudOr, false);
  if (camera1) camera1->backgroundColor = engine::Color(0, 0, 0, 1);
  SetActive(nightMode, true);
  // The fog belongs to a fight: a map built only to be looked at shows the night without it.
  NightMode* night = fight && nightMode ? nightMode->GetComponent<NightMode>() : nullptr;
  if (night) {
    // The map is handed over before SetParams is called, and by then the night object is already
    // switched on.
    night->map = this;
    night->SetParams();
  }
}
