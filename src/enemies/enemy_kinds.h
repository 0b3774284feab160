#pragma once

#include "battlefield/enemy_name.h"
#include "enemies/enemy.h"

// How a kind moves: along the road on the ground, along the road in the air, or on air paths.
enum class Movement { Ground, RoadFlyer, Aircraft, Ship };

// One kind's numbers: the one table of what every kind is.
struct EnemyKind {
  EnemyName name;
  Enemy::CategoryList category;
  Movement movement;
  float speed;  // world units per second of the movement tween
  int life;     // base life before the level's and the wave's scaling
  int cost;     // the kill reward
  int damage;   // armour taken from the bases on arrival
};

// The row of a kind; every value of EnemyName has one.
const EnemyKind& KindOf(EnemyName name);
