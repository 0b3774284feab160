#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "battlefield/grid.h"

class Map;
class Weapon;

// The bot's one decision: the next build or upgrade, judged by how much fire it brings onto the
// enemies' routes. The routes are the path finder's, from every entry; a tower's worth is its
// damage a tick times the route points inside its range, so a plate that bends the route past many
// towers (a longer maze) is worth more than one beside a straight road. Flyers circle the map's
// middle and come down on the bases; once the player has seen one, air defence counts too.
class BotPlanner {
 public:
  struct Move {
    enum class Kind { Build, Upgrade } kind = Kind::Build;
    MapCell cell;       // the plate, or the tower's cell
    int towerKind = 0;  // Weapon::WName of the build
    Weapon* tower = nullptr;
    int price = 0;
    float worth = 0;  // the fire it adds, per coin
  };

  explicit BotPlanner(Map& map) : map_(map) {}

  // Tells the planner what the player sees: the enemies on the field, of which `flyers` fly, and
  // whether the wave-type panel announces flyers in the coming wave.
  void NoteFlyersSeen(int flyers, int enemies, bool announced);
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
    std::vector<glm::vec2> points;
    bool complete = true;  // every entry reaches a base
  };

  Routes CurrentRoutes() const;
  Routes RoutesWithout(MapCell plate) const;
  std::vector<glm::vec2> AirPoints() const;
  std::vector<Tower> Towers() const;
  static Tower TowerOf(const Weapon& weapon);
  static std::optional<Tower> NewTower(int kind, glm::vec2 at);
  float Fire(const std::vector<Tower>& towers, const Routes& routes) const;
  float Worth(const Tower& tower, const Routes& routes) const;

  Map& map_;
  std::vector<glm::vec2> air_;
  float airShare_ = 0;  // the share of flyers among the enemies seen
  bool flyersSeen_ = false;
};
