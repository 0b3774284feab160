/*
 * Unlocks tower kinds by level and formats numbers, times and counted words for display. The
 * formatting functions depend only on their arguments, while OpenWeaponAndBoosters changes shared
 * flags and stores them through PrefsM.
 */
#include "core/global_vars.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/prefs_m.h"

namespace {

// Entries of aOpenWeapon that the first levels introduce.
constexpr int kTankEntry = 3;
// These are array indices, one less than the tower's WName number: entry 5 is kind 6.
constexpr int kAzsEntry = 5;
constexpr int kHologramEntry = 2;
constexpr int kPvoEntry = 4;

std::string TwoDigits(int64_t part) { return part <= 9 ? fmt::format("0{}", part) : fmt::format("{}", part); }

}  // namespace

void GlobalVars::OpenWeaponAndBoosters() {
  switch (CurrLevel) {
    case 0: break;
    case 1: aOpenWeapon[kTankEntry] = true; break;
    case 2: aOpenWeapon[kAzsEntry] = true; break;
    case 3: aOpenWeapon[kHologramEntry] = true; break;
    default:
      // The test keeps a negative level from unlocking anything.
      if (CurrLevel > 3) aOpenWeapon[kPvoEntry] = true;
      break;
  }
  PrefsM::SaveWeaponAndBoosters();
}

std::string GlobalVars::NumberSplit(int num) {
  const std::string digits = std::to_string(num);
  const size_t signLength = num < 0 ? 1 : 0;
  std::string result;
  for (size_t i = 0; i < digits.size(); ++i) {
    const size_t fromRight = digits.size() - i;
    // Comparing with the sign length prevents a leading space: -123456 gives "-123 456", not "-
    // 123 456".
    if (i > signLength && fromRight % 3 == 0) result += ' ';
    result += digits[i];
  }
  return result;
}

std::string GlobalVars::secToTime(double seconds) {
  // A countdown that overran its end between two redraws shows 00:00, not "0-5"; the cap keeps the
  // conversion defined for any value a timer could hold.
  constexpr double kLongestSeconds = 1e12;
  // NaN fails the comparison and becomes 0. 3725.9 is cut to 3725, which gives "01:02:05".
  const double bounded = seconds > 0 ? std::min(std::trunc(seconds), kLongestSeconds) : 0.0;
  const auto whole = static_cast<int64_t>(bounded);
  const int64_t hours = whole / 3600;
  const int64_t minutes = whole % 3600 / 60;
  const int64_t rest = whole % 60;
  if (hours >= 1) return fmt::format("{}:{}:{}", TwoDigits(hours), TwoDigits(minutes), TwoDigits(rest));
  return fmt::format("{}:{}", TwoDigits(minutes), TwoDigits(rest));
}

std::string GlobalVars::getNumEnding(int n, const std::array<std::string, 3>& endings) {
  const int k = n % 100;
  // The teens are tested before the last digit: 111 takes the third ending, although 21 takes the
  // first and 22 the second.
  if (k >= 11 && k <= 19) return endings[2];
  const int last = k % 10;
  if (last == 1) return endings[0];
  if (last >= 2 && last <= 4) return endings[1];
  return endings[2];
}
