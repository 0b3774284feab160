#include "bot_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "battlefield/map.h"
#include "battlefield/path_logic.h"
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
// Flyers count at least this much once one has been seen, however few there were.
constexpr float kLeastAirShare = 0.25f;
// Flyers circle the middle at about this share of the half extents (the air paths draw 0.3 to 0.4).
constexpr float kAirCircleShare = 0.35f;
constexpr int kAirCirclePoints = 12;
constexpr int kAirApproachPoints = 6;
// A base's own cell counts for this many points: every flyer ends there.
constexpr int kBaseAirWeight = 3;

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
  if (flyers > 0 || announced) flyersSeen_ = true;
  if (enemies > 0) airShare_ = static_cast<float>(flyers) / static_cast<float>(enemies);
}

BotPlanner::Routes BotPlanner::CurrentRoutes() const {
  Routes routes;
  for (const GraphNode& start : map_.aStartNodes) {
    const Path path = PathLogic::PathSelect(start);
    if (path.empty()) routes.complete = false;
    for (const GraphNode& node : path) routes.points.push_back(CellPosition({node.x, node.y}));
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

BotPlanner::Tower BotPlanner::TowerOf(const Weapon& weapon) {
  Tower tower;
  tower.at = CellPosition({weapon.mapX, weapon.mapY});
  tower.range = weapon.range;
  const float fire = FirePerTick(weapon.damage, weapon.fireRate);
  if (HitsGround(weapon.buildName)) tower.groundFire = fire;
  if (HitsAir(weapon.buildName)) tower.airFire = fire;
  return tower;
}

std::optional<BotPlanner::Tower> BotPlanner::NewTower(int kind, glm::vec2 at) {
  const std::array<float, 3>* params = StartParams(kind);
  if (!params) return std::nullopt;
  Tower tower;
  tower.at = at;
  tower.range = (*params)[1];
  const float fire = FirePerTick((*params)[0], (*params)[2]);
  if (HitsGround(static_cast<W>(kind))) tower.groundFire = fire;
  if (HitsAir(static_cast<W>(kind))) tower.airFire = fire;
  return tower;
}

std::vector<BotPlanner::Tower> BotPlanner::Towers() const {
  std::vector<Tower> towers;
  for (const Weapon* weapon : PlayerTowers()) towers.push_back(TowerOf(*weapon));
  return towers;
}

float BotPlanner::Worth(const Tower& tower, const Routes& routes) const {
  float worth = tower.groundFire * static_cast<float>(PointsInRange(tower.at, tower.range, routes.points));
  if (flyersSeen_ && tower.airFire > 0 && !air_.empty()) {
    // Air points weigh as much in all as the road's points, scaled by how many enemies fly.
    const float scale =
        static_cast<float>(std::max<size_t>(routes.points.size(), 1)) / static_cast<float>(air_.size());
    worth += std::max(airShare_, kLeastAirShare) * scale * tower.airFire *
             static_cast<float>(PointsInRange(tower.at, tower.range, air_));
  }
  return worth;
}

float BotPlanner::Fire(const std::vector<Tower>& towers, const Routes& routes) const {
  float fire = 0;
  for (const Tower& tower : towers) fire += Worth(tower, routes);
  return fire;
}

std::optional<BotPlanner::Move> BotPlanner::Choose(int money, const std::vector<MapCell>& buildable) {
  air_ = AirPoints();
  const std::vector<Tower> towers = Towers();
  const Routes now = CurrentRoutes();
  const float fireNow = Fire(towers, now);
  float groundFire = 0;
  bool hasAir = false;
  for (const Tower& tower : towers) {
    groundFire += tower.groundFire;
    hasAir = hasAir || tower.airFire > 0;
  }
  // Flyers that nothing can shoot down come first.
  const bool airFirst = flyersSeen_ && !hasAir;

  std::optional<Move> best;
  auto consider = [&](const Move& move) {
    if (move.price > money || move.worth <= 0) return;
    if (!best || move.worth > best->worth) best = move;
  };

  std::vector<int> kinds;
  for (int kind = 1; kind <= Weapon::ATTACK_KIND_NUM; ++kind)
    if (GlobalVars::aOpenWeapon[static_cast<size_t>(kind - 1)] && StartParams(kind) &&
        Weapon::aCurrPrices[static_cast<size_t>(kind - 1)] <= money)
      kinds.push_back(kind);

  if (!kinds.empty()) {
    for (const MapCell plate : buildable) {
      const Routes after = RoutesWithout(plate);
      if (!after.complete) continue;
      const float fireOfOthers = Fire(towers, after);
      const float longer = static_cast<float>(after.points.size()) - static_cast<float>(now.points.size());
      for (const int kind : kinds) {
        const std::optional<Tower> tower = NewTower(kind, CellPosition(plate));
        if (!tower || (airFirst && tower->airFire <= 0)) continue;
        const float meanFire = (groundFire + tower->groundFire) / static_cast<float>(towers.size() + 1);
        const float added = fireOfOthers + Worth(*tower, after) - fireNow + kMazeWeight * longer * meanFire;
        Move move;
        move.cell = plate;
        move.towerKind = kind;
        move.price = Weapon::aCurrPrices[static_cast<size_t>(kind - 1)];
        move.worth = added / static_cast<float>(std::max(move.price, 1));
        consider(move);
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
    Move move;
    move.kind = Move::Kind::Upgrade;
    move.cell = {weapon->mapX, weapon->mapY};
    move.tower = weapon;
    move.price = weapon->updCost[step];
    move.worth = (Worth(raised, now) - Worth(before, now)) / static_cast<float>(std::max(move.price, 1));
    consider(move);
  }
  return best;
}
