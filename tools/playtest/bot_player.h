#pragma once

#include "battlefield/grid.h"

class Map;
class Weapon;

// What a player's fingers can do in a fight, and nothing more: tap a plate and the build menu's
// kind twice (select, confirm), select a tower and take its upgrade. Each goes through the same
// operations as the taps and panels do, so the menu's money check, the path check that refuses a
// build closing the maze, the price and the pause all apply.
class BotPlayer {
 public:
  explicit BotPlayer(Map& map) : map_(map) {}

  // Whether the player can build on the plate now: free, and not hidden by the night's fog.
  bool CanBuildOn(MapCell plate) const;
  // Builds a tower of the kind on the plate; whether it stands.
  bool Build(MapCell plate, int kind);
  // Pays for the tower's next level; whether it was raised.
  bool Upgrade(Weapon& tower);

 private:
  bool BuildMenuOpen() const;
  Map& map_;
};
