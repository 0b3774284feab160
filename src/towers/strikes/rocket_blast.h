#pragma once

#include <functional>

#include <glm/glm.hpp>

class Enemy;
class Fight;

// The blast where a strike's rocket lands (the air strike's, the Katana launcher's).
struct RocketBlast {
  float radius = 0;  // on the map's squashed ellipse, as tower ranges are
  float damage = 0;
  float earn = 0;
  bool isHit = false;  // passed on to Enemy::shootInEnemy
};

// Every ground enemy of the fight within the blast's radius of `at`, the doomsday machine
// excepted, takes the blast; `afterHit(enemy, wasAlive)` is told of each. True when one of them is
// a vehicle that died: it bursts by itself, so the rocket's own burst is to be left out.
bool BlastGroundEnemies(Fight* fight, glm::vec3 at, const RocketBlast& blast,
                        const std::function<void(Enemy&, bool wasAlive)>& afterHit);
