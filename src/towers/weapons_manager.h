#pragma once

#include <initializer_list>

#include "platform/scene/handle.h"

class Enemy;
class Fight;
class Map;
class Weapon;

// The tower loop: once per battle tick it drives every attack tower of the fight, and it chooses
// their targets.
class WeaponsManager {
 public:
  static inline Fight* fight = nullptr;
  static inline Map* map = nullptr;
  // Whether the looping minigun sound should play.
  static inline bool minigunSound = false;

  static void Iteration();
  static void SearchTarget(Weapon& currWeap);
  // The last enemy of the fight's list within `range` of the tower (ground ones only when asked),
  // other than those listed.
  static engine::Ref<Enemy> LastEnemyInRange(const Weapon& weapon, float range, bool groundOnly,
                                             std::initializer_list<const Enemy*> except);

 private:
  // One tower's tick; returns whether a minigun fired in it.
  static bool Step(Weapon& weapon, bool soundFlag);
};
