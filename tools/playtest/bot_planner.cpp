#include "bot_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "battlefield/map.h"
#include "battlefield/path_logic.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/logic.h"
#include "enemies/baza.h"
#include "towers/weapon.h"

namespace {

using W = Weapon::WName;

// A route point more is worth this share of the fire a tower brings now: the room later towers
// will have along a longer maze.
constexpr float kMazeWeight = 0.3f;
// Flyers count at least this much once one has been seen, however few there were, and at most
// this much, however many: the ground is never left bare.
constexpr float kLeastAirShare = 0.25f;
constexpr float kMostAirShare = 0.5f;
// Before much stands, a route's fire pays half once it reaches what the strongest open kind brings
// to this many route points.
constexpr float kLeastScalePoints = 10;
// Flyers circle the middle at about this share of the half extents (the air paths draw 0.3 to 0.4).
constexpr float kAirCircleShare = 0.35f;
constexpr int kAirCirclePoints = 12;
constexpr int kAirApproachPoints = 6;
// A base's own cell counts for this many points: every flyer ends there.
constexpr int kBaseAirWeight = 3;
// The doomsday gun is raised to this level, from this many waves before the first boss ship.
constexpr int kGunLevel = 4;
constexpr int kGunWavesAhead = 2;
// Once the wave-type panel has announced heavy or special enemies (the healers and freezers are
// heavy too), at least this share of the life to come counts as heavy.
constexpr float kAnnouncedHeavyShare = 0.5f;

using C = Enemy::CategoryList;
constexpr std::array<C, 5> kGroundCategories = {C::Solder, C::Light, C::Middle, C::Truck, C::Heavy};

// What a kind's shot does to an enemy of a category against its damage on paper, as the towers'
// own shots reckon it (a player reads it in the towers' descriptions).
float CategoryFactor(W kind, C category) {
  switch (kind) {
    case W::GHouse:
      switch (category) {
        case C::Solder: return GLU::ghouse_ON_solder_damage;
        case C::Light: return GLU::ghouse_ON_light_damage;
        case C::Middle: return GLU::ghouse_ON_middle_damage;
        case C::Heavy: return GLU::ghouse_ON_heavy_damage;
        default: return 1;
      }
    case W::Minigun:
      switch (category) {
        case C::Light: return GLU::minigun_ON_light_damage;
        case C::Middle: return GLU::minigun_ON_middle_damage;
        case C::Truck: return GLU::minigun_ON_truck_damage;
        default: return 1;
      }
    case W::Tank:
      switch (category) {
        case C::Middle: return GLU::tank_ON_middle_damage;
        case C::Truck: return GLU::tank_ON_truck_damage;
        case C::Heavy: return GLU::tank_ON_heavy_damage;
        default: return 1;
      }
    default: return 1;
  }
}

glm::vec2 CellPosition(MapCell cell) {
  const glm::vec3 at = Map::iMapToStage(static_cast<float>(cell.x), static_cast<float>(cell.y), Map::ST);
  return {at.x, at.y};
}

int PointsInRange(glm::vec2 centre, float range, const std::vector<glm::vec2>& points) {
  if (range <= 0) return 0;
  int count = 0;
  for (const glm::vec2 point : points)
    if (Logic::entryRangeXY(centre, range, point)) ++count;
  return count;
}

// Damage, range and reload of an attack kind at level 1; null for a kind that deals none.
const std::array<float, 3>* StartParams(int kind) {
  switch (static_cast<W>(kind)) {
    case W::GHouse: return &Weapon::GhouseStartParams;
    case W::Minigun: return &Weapon::MinigunStartParams;
    case W::Tank: return &Weapon::TankStartParams;
    case W::PVO: return &Weapon::PVOStartParams;
    case W::AZS: return &Weapon::AZSStartParams;
    default: return nullptr;
  }
}

float FirePerTick(float damage, float reload) { return damage / std::max(reload, 1.0f); }

bool HitsGround(W kind) { return kind != W::PVO && kind != W::Agerichon && kind != W::Hologram; }
bool HitsAir(W kind) { return kind == W::PVO || (kind == W::GHouse && GLU::ghouse_Is_air_attack); }

// The player's own towers on the field, each once, in the order of the grid.
std::vector<Weapon*> PlayerTowers() {
  std::vector<Weapon*> towers;
  std::set<const Weapon*> seen;
  for (int x = 0; x < Map::aWeaponPlace.Width(); ++x)
    for (int y = 0; y < Map::aWeaponPlace.Height(); ++y)
      if (Weapon* tower = Map::aWeaponPlace(x, y); tower && !tower->isBase && seen.insert(tower).second)
        towers.push_back(tower);
  return towers;
}

}  // namespace

void BotPlanner::NoteFlyersSeen(int flyers, int enemies, bool announced) {
  if (flyers > 0 || announced) flyersKnown_ = true;
  flyersSeen_ += flyers;
  enemiesSeen_ += enemies;
}

void BotPlanner::NoteHeavyAnnounced() { heavyAnnounced_ = true; }

void BotPlanner::NoteGroundLife(Enemy::CategoryList category, float life) {
  const auto index = static_cast<size_t>(category);
  if (index < groundLife_.size() && life > 0) groundLife_[index] += life;
}

float BotPlanner::GroundFactor(int kind) const {
  return GroundFactorOf(kind, groundLife_, heavyAnnounced_ ? kAnnouncedHeavyShare : 0.0f);
}

float BotPlanner::GroundFactorOf(int kind, const GroundLife& groundLife, float leastHeavyShare) {
  // A kind's damage on paper already reckons with its strengths on the usual mix of enemies; what
  // it misses is the heavy armour that only some of them shrug off (the siege house and the
  // minigun barely scratch it, the tank is made for it). So the share of heavy life seen moves a
  // kind's fire from its paper value towards what it does to heavies against its even-mix mean.
  float seen = 0;
  for (const C category : kGroundCategories) seen += groundLife[static_cast<size_t>(category)];
  const float heavy =
      std::max(seen > 0 ? groundLife[static_cast<size_t>(C::Heavy)] / seen : 0.0f, leastHeavyShare);
  if (heavy <= 0) return 1;
  float even = 0;
  for (const C category : kGroundCategories) even += CategoryFactor(static_cast<W>(kind), category);
  even /= static_cast<float>(kGroundCategories.size());
  return (1 - heavy) + heavy * CategoryFactor(static_cast<W>(kind), C::Heavy) / even;
}

size_t BotPlanner::Routes::Points() const {
  size_t points = 0;
  for (const auto& route : ofEntry) points += route.size();
  return points;
}

BotPlanner::Routes BotPlanner::CurrentRoutes() const {
  Routes routes;
  for (const GraphNode& start : map_.aStartNodes) {
    const Path path = PathLogic::PathSelect(start);
    if (path.empty()) routes.complete = false;
    auto& points = routes.ofEntry.emplace_back();
    for (const GraphNode& node : path) points.push_back(CellPosition({node.x, node.y}));
  }
  return routes;
}

BotPlanner::Routes BotPlanner::RoutesWithout(MapCell plate) const {
  // The same trial as the build check: the plate blocked for the search, then given back.
  const bool wasPassable = Map::roadGraph(plate.x, plate.y);
  const MapObjType wasKind = Map::aMap(plate.x, plate.y);
  Map::roadGraph(plate.x, plate.y) = false;
  Map::aMap(plate.x, plate.y) = MapObjType::GHouse;  // any tower: the search only asks what passes
  Routes routes = CurrentRoutes();
  Map::roadGraph(plate.x, plate.y) = wasPassable;
  Map::aMap(plate.x, plate.y) = wasKind;
  return routes;
}

std::vector<glm::vec2> BotPlanner::AirPoints() const {
  std::vector<glm::vec2> points;
  const glm::vec2 radius = glm::vec2(map_.rightBound, map_.topBound) * kAirCircleShare;
  for (int i = 0; i < kAirCirclePoints; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kAirCirclePoints;
    points.push_back({radius.x * std::cos(angle), radius.y * std::sin(angle)});
  }
  for (const Baza* baza : map_.aBazaObj) {
    const glm::vec3 at = baza->object().transform().position();
    const glm::vec2 base{at.x, at.y};
    for (int i = 1; i <= kAirApproachPoints; ++i)
      points.push_back(base * (static_cast<float>(i) / (kAirApproachPoints + 1)));
    for (int i = 0; i < kBaseAirWeight; ++i) points.push_back(base);
  }
  return points;
}

BotPlanner::Tower BotPlanner::TowerOf(const Weapon& weapon) const {
  Tower tower;
  tower.at = CellPosition({weapon.mapX, weapon.mapY});
  tower.range = weapon.range;
  const float fire = FirePerTick(weapon.damage, weapon.fireRate);
  if (HitsGround(weapon.buildName))
    tower.groundFire = fire * GroundFactor(static_cast<int>(weapon.buildName));
  if (HitsAir(weapon.buildName)) tower.airFire = fire;
  return tower;
}

std::optional<BotPlanner::Tower> BotPlanner::NewTower(int kind, glm::vec2 at) const {
  const std::array<float, 3>* params = StartParams(kind);
  if (!params) return std::nullopt;
  Tower tower;
  tower.at = at;
  tower.range = (*params)[1];
  const float fire = FirePerTick((*params)[0], (*params)[2]);
  if (HitsGround(static_cast<W>(kind))) tower.groundFire = fire * GroundFactor(kind);
  if (HitsAir(static_cast<W>(kind))) tower.airFire = fire;
  return tower;
}

std::vector<BotPlanner::Tower> BotPlanner::Towers() const {
  std::vector<Tower> towers;
  for (const Weapon* weapon : PlayerTowers()) towers.push_back(TowerOf(*weapon));
  return towers;
}

bool BotPlanner::AirCounts() const { return flyersKnown_ && !air_.empty(); }

float BotPlanner::AirShare() const {
  const float seen =
      enemiesSeen_ > 0 ? static_cast<float>(flyersSeen_) / static_cast<float>(enemiesSeen_) : 0.0f;
  return std::clamp(seen, kLeastAirShare, kMostAirShare);
}

void BotPlanner::Add(Exposure& exposure, const Tower& tower, const Routes& routes, float sign) const {
  for (size_t k = 0; k < routes.ofEntry.size(); ++k)
    exposure[k] +=
        sign * tower.groundFire * static_cast<float>(PointsInRange(tower.at, tower.range, routes.ofEntry[k]));
  if (!AirCounts() || tower.airFire <= 0) return;
  // The air's points weigh as much in all as one route's.
  const float routeLength =
      static_cast<float>(routes.Points()) / static_cast<float>(std::max<size_t>(routes.ofEntry.size(), 1));
  const float scale = std::max(routeLength, 1.0f) / static_cast<float>(air_.size());
  exposure.back() +=
      sign * scale * tower.airFire * static_cast<float>(PointsInRange(tower.at, tower.range, air_));
}

BotPlanner::Exposure BotPlanner::ExposureOf(const std::vector<Tower>& towers, const Routes& routes) const {
  Exposure exposure(routes.ofEntry.size() + (AirCounts() ? 1 : 0), 0.0f);
  for (const Tower& tower : towers) Add(exposure, tower, routes, 1);
  return exposure;
}

void BotPlanner::SetScale(const Exposure& now, float leastScale) {
  const size_t ground = now.size() - (AirCounts() ? 1 : 0);
  float sum = 0;
  for (size_t k = 0; k < ground; ++k) sum += now[k];
  const float mean = ground > 0 ? sum / static_cast<float>(ground) : 0;
  scale_ = std::max({mean, leastScale, 1e-3f});
}

float BotPlanner::Value(const Exposure& exposure) const {
  const bool air = AirCounts();
  const size_t ground = exposure.size() - (air ? 1 : 0);
  const float airShare = air ? AirShare() : 0.0f;
  float value = 0;
  for (size_t k = 0; k < exposure.size(); ++k) {
    const float weight = k < ground ? (1 - airShare) / static_cast<float>(ground) : airShare;
    value += weight * scale_ * std::log1p(std::max(exposure[k], 0.0f) / scale_);
  }
  return value;
}

std::optional<BotPlanner::Move> BotPlanner::Choose(int money, const std::vector<MapCell>& buildable) {
  air_ = AirPoints();
  const std::vector<Tower> towers = Towers();
  const Routes now = CurrentRoutes();
  const Exposure exposureNow = ExposureOf(towers, now);
  float groundFire = 0;
  bool hasAir = false;
  for (const Tower& tower : towers) {
    groundFire += tower.groundFire;
    hasAir = hasAir || tower.airFire > 0;
  }
  // Flyers that nothing can shoot down come first, unless the one kind kept to cannot either.
  const bool mayShootAir = onlyKind_ == 0 || HitsAir(static_cast<W>(onlyKind_));
  const bool airFirst = AirCounts() && !hasAir && mayShootAir;
  // Only a level's doomsday gun hurts the boss ship, which comes at the tenth wave or the last (the
  // HUD counts the waves). From two waves before it the gun's next levels come first, up to
  // kGunLevel, and their price is kept in hand until they can be paid.
  int gunReserve = 0;
  const int shipWave = std::min(WaveManager::doomsdayLevels.front(), WaveManager::WaveCount());
  if (WaveManager::tempNumWave >= shipWave - kGunWavesAhead)
    for (Weapon* weapon : PlayerTowers()) {
      if (weapon->buildName != W::Agerichon || weapon->level < 1 || weapon->level >= kGunLevel ||
          weapon->level >= GlobalVars::WeaponCurrLevel || weapon->isBuilding)
        continue;
      const int price = weapon->updCost[static_cast<size_t>(weapon->level - 1)];
      if (price <= money)
        return Move{.kind = Move::Kind::Upgrade,
                    .cell = {weapon->mapX, weapon->mapY},
                    .tower = weapon,
                    .price = price,
                    .worth = 1};
      gunReserve += price;
    }
  // A player who has met flyers keeps the price of an air-defence tower in hand until one stands,
  // so that it goes up as soon as the first flyers are announced.
  const auto pvo = static_cast<size_t>(static_cast<int>(W::PVO) - 1);
  const bool mayBuildPvo = onlyKind_ == 0 || onlyKind_ == static_cast<int>(W::PVO);
  const int reserve = GlobalVars::aOpenWeapon[pvo] && mayBuildPvo && !hasAir ? Weapon::aCurrPrices[pvo] : 0;

  std::optional<Move> best;
  auto consider = [&](const Move& move, bool shootsAir) {
    if (move.price > money - gunReserve - (shootsAir ? 0 : reserve) || move.worth <= 0) return;
    if (!best || move.worth > best->worth) best = move;
  };

  std::vector<int> kinds;
  float strongestFire = 0;
  for (int kind = 1; kind <= Weapon::ATTACK_KIND_NUM; ++kind)
    if (GlobalVars::aOpenWeapon[static_cast<size_t>(kind - 1)] && StartParams(kind) &&
        (onlyKind_ == 0 || kind == onlyKind_)) {
      if (const auto tower = NewTower(kind, {})) strongestFire = std::max(strongestFire, tower->groundFire);
      if (Weapon::aCurrPrices[static_cast<size_t>(kind - 1)] <= money) kinds.push_back(kind);
    }
  SetScale(exposureNow, strongestFire * kLeastScalePoints);
  const float valueNow = Value(exposureNow);

  if (!kinds.empty()) {
    for (const MapCell plate : buildable) {
      const Routes after = RoutesWithout(plate);
      if (!after.complete) continue;
      const Exposure ofOthers = ExposureOf(towers, after);
      for (const int kind : kinds) {
        const std::optional<Tower> tower = NewTower(kind, CellPosition(plate));
        if (!tower || (airFirst && tower->airFire <= 0)) continue;
        Exposure exposure = ofOthers;
        Add(exposure, *tower, after, 1);
        // Every step the build adds to a route is room for the fire of towers still to come.
        const float meanFire = (groundFire + tower->groundFire) / static_cast<float>(towers.size() + 1);
        for (size_t k = 0; k < after.ofEntry.size(); ++k)
          exposure[k] +=
              kMazeWeight * meanFire *
              (static_cast<float>(after.ofEntry[k].size()) - static_cast<float>(now.ofEntry[k].size()));
        Move move;
        move.cell = plate;
        move.towerKind = kind;
        move.price = Weapon::aCurrPrices[static_cast<size_t>(kind - 1)];
        move.worth = (Value(exposure) - valueNow) / static_cast<float>(std::max(move.price, 1));
        consider(move, tower->airFire > 0);
      }
    }
  }
  if (airFirst) return best;

  for (Weapon* weapon : PlayerTowers()) {
    if (weapon->isBuilding || weapon->isRemoving || weapon->level >= GlobalVars::WeaponCurrLevel ||
        weapon->level < 1)
      continue;
    const auto step = static_cast<size_t>(weapon->level - 1);
    const Tower before = TowerOf(*weapon);
    Tower raised = before;
    raised.range *= weapon->updRange[step];
    const float factor = weapon->updDamage[step] / std::max(weapon->updRate[step], 0.01f);
    raised.groundFire *= factor;
    raised.airFire *= factor;
    Exposure exposure = exposureNow;
    Add(exposure, before, now, -1);
    Add(exposure, raised, now, 1);
    Move move;
    move.kind = Move::Kind::Upgrade;
    move.cell = {weapon->mapX, weapon->mapY};
    move.tower = weapon;
    move.price = weapon->updCost[step];
    move.worth = (Value(exposure) - valueNow) / static_cast<float>(std::max(move.price, 1));
    consider(move, raised.airFire > 0);
  }
  if (!best && GlobalVars::FightMode == FightMode::Night && !kinds.empty() && NothingFires(exposureNow))
    best = TowardsTheRoute(kinds, buildable, now);
  return best;
}

bool BotPlanner::NothingFires(const Exposure& exposure) {
  return std::all_of(exposure.begin(), exposure.end(), [](float fire) { return fire <= 0; });
}

// At night only lit plates take towers, and the first lit ones (by the bases and entries) may lie
// out of reach of every route. A tower lights its own reach, so the cheapest one goes on the lit
// plate nearest to a route: its light opens plates closer to the maze.
std::optional<BotPlanner::Move> BotPlanner::TowardsTheRoute(const std::vector<int>& kinds,
                                                            const std::vector<MapCell>& buildable,
                                                            const Routes& now) const {
  int cheapest = kinds.front();
  for (const int kind : kinds)
    if (Weapon::aCurrPrices[static_cast<size_t>(kind - 1)] <
        Weapon::aCurrPrices[static_cast<size_t>(cheapest - 1)])
      cheapest = kind;
  std::optional<Move> best;
  float nearest = std::numeric_limits<float>::max();
  for (const MapCell plate : buildable) {
    if (!RoutesWithout(plate).complete) continue;
    const glm::vec2 at = CellPosition(plate);
    for (const std::vector<glm::vec2>& route : now.ofEntry)
      for (const glm::vec2 point : route)
        if (const float distance = glm::length(point - at); distance < nearest) {
          nearest = distance;
          best = Move{.kind = Move::Kind::Build,
                      .cell = plate,
                      .towerKind = cheapest,
                      .price = Weapon::aCurrPrices[static_cast<size_t>(cheapest - 1)],
                      .worth = 0};
        }
  }
  return best;
}
