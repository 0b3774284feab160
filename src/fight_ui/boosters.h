#pragma once

// The paid boosters of a fight.
class Boosters {
 public:
  // Multiplies every hit on an enemy: 2 while the rage booster works, else 1.
  static inline float rageKoef = 1;
};
