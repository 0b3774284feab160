#pragma once

#include <cstdint>

// Fuel regenerates one unit a minute up to the tank's limit, also while the game is away. These are
// the rules of the time away; the top panel applies them when it is set up and on regaining focus.
struct FuelRefill {
  static constexpr int kSecondsPerUnit = 60;
  // Longer absences count as this long: more than enough to fill the tank.
  static constexpr int64_t kLongestAbsence = 50000;

  int fuel = 0;
  // Seconds already served towards the next unit.
  int counter = 0;

  // The fuel after `elapsedSeconds` away with `fuel` in the tank; `counter` keeps the part of a
  // minute served. A negative time away (the clock set back) counts as none; a tank at or above
  // the limit gains nothing and keeps `previousCounter`.
  static FuelRefill Offline(int fuel, int64_t elapsedSeconds, int previousCounter);
};
