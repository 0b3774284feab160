#pragma once

#include "battlefield/effects/indicators.h"
#include "towers/weapon.h"

// The bulldozer: a cheap blocker that only shapes the enemies' route.
class Buldozer : public Weapon {
  ENGINE_COMPONENT(Buldozer)

 public:
  // Bulldozer sales begun in this fight: each takes longer than the last.
  static inline int numOfRemoving = 0;

  static void Describe(auto& type) { Weapon::Describe(type); }
  void SetStartParams() override;
};

// The radar: widens the range and raises the damage of the towers beside it.
class Radar : public Weapon {
  ENGINE_COMPONENT(Radar)

 public:
  static void Describe(auto& type) { Weapon::Describe(type); }
  void SetStartParams() override;
  // Recomputes the radar bonus of every attack tower of the fight.
  static void CheckNeighbors(Fight& fight);
};

// The oil pump: pays money at a fixed interval; two side by side merge into a big one.
class Oilpump : public Weapon {
  ENGINE_COMPONENT(Oilpump)

 public:
  engine::Ref<MoneyPlus> moneyPlus;  // the income popup
  bool isBig = false;
  int timer = 0;
  int totalTime = 10;
  int resPlus = 1;  // money per payment
  int totalEarn = 0;
  int twinX = -10000;  // the merged pump's second cell
  int twinY = -10000;

  static void Describe(auto& type) {
    Weapon::Describe(type);
    type.Field("moneyPlus", &Oilpump::moneyPlus).Field("isBig", &Oilpump::isBig);
  }
  void SetStartParams() override;
  void StartMoneyPlus();
};
