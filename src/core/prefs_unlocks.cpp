/*
 * Carries the open boosters, open weapons and current weapon level between memory and the store,
 * the two flag arrays as comma-joined numbers and the level as an integer.
 */
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/saved_list.h"

using namespace pref_keys;

void PrefsM::LoadWeaponAndBoosters() {
  // Cleared first, so that no flag from an earlier load survives where the stored text sets none.
  GlobalVars::aOpenBoosters.fill(false);
  GlobalVars::aOpenWeapon.fill(false);
  saved_list::ReadFlags(ExtPrefs::GetString(kOpenBoosters, kOpenBoostersDefault), GlobalVars::aOpenBoosters);
  saved_list::ReadFlags(ExtPrefs::GetString(kOpenWeapons, kOpenWeaponsDefault), GlobalVars::aOpenWeapon);
  GlobalVars::WeaponCurrLevel = ExtPrefs::GetInt(kWeaponCurrLevel, kWeaponCurrLevelDefault);
}

void PrefsM::SaveWeaponAndBoosters() {
  ExtPrefs::SetString(kOpenBoosters, Logic::aBoolToIntJoin(GlobalVars::aOpenBoosters, ","));
  ExtPrefs::SetString(kOpenWeapons, Logic::aBoolToIntJoin(GlobalVars::aOpenWeapon, ","));
  ExtPrefs::SetInt(kWeaponCurrLevel, GlobalVars::WeaponCurrLevel);
}
