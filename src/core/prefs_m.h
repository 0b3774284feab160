#pragma once

#include <string>
#include <string_view>
#include <vector>

// Load and save operations of the persisted state, one pair per group of preference keys, the
// whole-save string, and the start and hint flags. Every stored list is read tolerantly: a missing
// or bad item keeps its default, surplus items are ignored, flag strings are padded.
class PrefsM {
 public:
  static void SaveWeaponAndBoosters();
  static void LoadWeaponAndBoosters();
};
