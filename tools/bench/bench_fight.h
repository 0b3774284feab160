#pragma once

#include <string>
#include <vector>

#include "app/driver.h"

class Enemy;
class Map;

// A fight of a real level opened through the game's own scene, then crowded for measuring: towers
// on the level's plates and enemies spread along the routes, topped up between measured frames
// so that the count holds while the towers kill them.
class BenchFight {
 public:
  struct Options {
    int level = 1;
    bool draw = false;  // a window (offscreen, software GL) that draws every frame
    glm::ivec2 size{1280, 720};
  };

  // False with error() set when the level cannot be opened.
  bool Open(const Options& options);
  // Opens the fight's scene again, from whatever scene is shown.
  bool LoadFight();
  // Builds finished towers on free plates, kinds in turn, until `count` stand or no plate is left.
  int BuildTowers(int count);
  // Puts enemies on the routes until `count` live, the base kept from falling; the number living.
  int TopUpEnemies(int count);
  int Living() const;
  bool Ended() const;
  // The window that ended it ("win", "lose"), or "".
  std::string EndWindow() const;
  // The highest level whose text the game has, at most `wanted`.
  static int LevelAtMost(int wanted);

  PlayDriver& driver() { return driver_; }
  const std::string& error() const { return driver_.error(); }

 private:
  void PrepareProfile(int level);
  Enemy* SpawnOnRoute(size_t serial);
  void CollectSpawnCells();

  PlayDriver driver_;
  Map* map_ = nullptr;
  std::vector<std::pair<int, int>> routeCells_;
  size_t spawned_ = 0;
};
