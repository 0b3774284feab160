/*
 * Works out the fuel regained during an absence.
 */
#include "global_map/fuel_refill.h"

#include "core/global_vars.h"

FuelRefill FuelRefill::Offline(int fuel, int64_t elapsedSeconds, int previousCounter) {
  int64_t served = elapsedSeconds > kLongestAbsence ? kLongestAbsence : elapsedSeconds;
  if (served < 0) served = 0;
  if (fuel >= GlobalVars::MAX_FUEL) return {fuel, previousCounter};
  // With room in the tank, 150 seconds give 2 units and leave 30 on the counter. The cap above
  // keeps this quotient at 833 or less.
  int gained = static_cast<int>(served / kSecondsPerUnit);
  if (fuel + gained >= GlobalVars::MAX_FUEL) gained = GlobalVars::MAX_FUEL - fuel;
  const int refilled = fuel + gained;
  if (refilled >= GlobalVars::MAX_FUEL) return {refilled, previousCounter};
  return {refilled, static_cast<int>(served % kSecondsPerUnit)};
}
