#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "battlefield/grid.h"
#include "enemies/enemy.h"

class Map;
class Weapon;

// The bot's one decision: the next build or upgrade, judged by how much fire it brings onto the
// enemies' routes. The routes are the path finder's, one from every entry; an enemy on a route
// takes the fire of every tower whose range covers a point of it, so a route's exposure is the sum
// over its points of the damage a tick that reaches them, and a plate that bends the route past
// many towers (a longer maze) is worth more than one beside a straight road. Exposure pays less
// the more a route already has: the enemies of the weakest route are the ones that get through, so
// a second entry's route or the flyers' way in is not left bare while towers pile up on the first.
// Flyers circle the map's middle and come down on the bases; once the player has seen one, the air
// counts as one more route, weighted by the share of flyers among the enemies seen.
class BotPlanner {
 public:
  static constexpr size_t kCategoryCount = static_cast<size_t>(Enemy::CategoryList::FlyOther) + 1;
  // Full life of the ground enemies seen, by category.
  using GroundLife = std::array<float, kCategoryCount>;
  struct Move {
    enum class Kind { Build, Upgrade } kind = Kind::Build;
    MapCell cell;       // the plate, or the tower's cell
    int towerKind = 0;  // Weapon::WName of the build
    Weapon* tower = nullptr;
    int price = 0;
    float worth = 0;  // the fire it adds, per coin
  };

  explicit BotPlanner(Map& map) : map_(map) {}

  // Tells the planner what the player sees: the enemies that came onto the field since the last
  // look, of which `flyers` fly, and whether the wave-type panel announces flyers in the coming
  // wave.
  void NoteFlyersSeen(int flyers, int enemies, bool announced);
  // Tells the planner the full life of a ground enemy that came onto the field: the towers' fire
  // is weighed by how hard each kind hits the categories that make up the life still to come.
  void NoteGroundLife(Enemy::CategoryList category, float life);
  // What a kind's ground fire is worth against its damage on paper, given the ground life seen
  // with at least `leastHeavyShare` of it counted as heavy (1 while nothing counts as heavy).
  static float GroundFactorOf(int kind, const GroundLife& groundLife, float leastHeavyShare = 0);
  // Tells the planner that the wave-type panel has shown heavy enemies to come.
  void NoteHeavyAnnounced();
  // Builds towers of this kind only (Weapon::WName; 0: any open kind), as a player after a
  // single-kind achievement does.
  void KeepTo(int kind) { onlyKind_ = kind; }
  // The best move for the money at hand; nullopt when nothing is worth buying now, or the best
  // move is dear enough to be worth saving for.
  std::optional<Move> Choose(int money, const std::vector<MapCell>& buildable);

 private:
  struct Tower {
    glm::vec2 at;
    float range = 0;
    float groundFire = 0;  // damage a tick on road enemies
    float airFire = 0;
  };
  struct Routes {
    std::vector<std::vector<glm::vec2>> ofEntry;  // the points of each entry's route
    bool complete = true;                         // every entry reaches a base
    size_t Points() const;
  };
  // The fire each route takes in one pass, the air last when flyers count.
  using Exposure = std::vector<float>;

  Routes CurrentRoutes() const;
  Routes RoutesWithout(MapCell plate) const;
  std::vector<glm::vec2> AirPoints() const;
  std::vector<Tower> Towers() const;
  Tower TowerOf(const Weapon& weapon) const;
  std::optional<Tower> NewTower(int kind, glm::vec2 at) const;
  // How hard a kind's ground fire hits the mix of ground enemies seen, against its fire on paper.
  float GroundFactor(int kind) const;
  bool AirCounts() const;
  Exposure ExposureOf(const std::vector<Tower>& towers, const Routes& routes) const;
  void Add(Exposure& exposure, const Tower& tower, const Routes& routes, float sign) const;
  float AirShare() const;
  static bool NothingFires(const Exposure& exposure);
  // At night, with no tower in reach of a route: the cheapest kind on the lit plate nearest to one.
  std::optional<Move> TowardsTheRoute(const std::vector<int>& kinds, const std::vector<MapCell>& buildable,
                                      const Routes& now) const;
  // What the exposures are worth, each route paying less the more it has.
  float Value(const Exposure& exposure) const;
  // The exposure at which a route's fire pays half: the mean of the ground routes now, at least
  // `leastScale`.
  void SetScale(const Exposure& now, float leastScale);

  Map& map_;
  std::vector<glm::vec2> air_;
  float scale_ = 1;
  int flyersSeen_ = 0;   // flyers counted over all looks
  int enemiesSeen_ = 0;  // enemies counted over all looks
  bool flyersKnown_ = false;
  GroundLife groundLife_{};
  bool heavyAnnounced_ = false;
  int onlyKind_ = 0;
};
