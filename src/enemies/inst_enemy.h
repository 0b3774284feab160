#pragma once

#include "battlefield/enemy_name.h"

class Enemy;
namespace engine {
class Object;
}

// Makes enemies in the middle of a fight: the children of destroyed vehicles and landed
// paratroopers, each a copy of its kind's template.
class InstEnemy {
 public:
  // A new active enemy of the kind under `map`; null (logged) for a kind made only by the pool.
  static Enemy* GetEnemy(EnemyName enemyName, engine::Object& map);
};
