#pragma once

#include "battlefield/fight.h"

// The demonstration fight behind the start menu: a fight driver with its own start.
class PseudoFight : public Fight {
  ENGINE_COMPONENT(PseudoFight)

 public:
  // Set while the demonstration runs; input, coins, bars and wave displays test it (odd spelling
  // kept).
  static inline bool isPseudoFightEnebled = false;
};
