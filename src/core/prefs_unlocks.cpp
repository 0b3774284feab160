#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "core/saved_list.h"

namespace {

constexpr std::string_view kOpenBoostersKey = "open_boosters";
constexpr std::string_view kOpenWeaponsKey = "open_weapons";
constexpr std::string_view kWeaponLevelKey = "curr_weap_level";
constexpr std::string_view kOpenBoostersDefault = "0,0,0";
constexpr std::string_view kOpenWeaponsDefault = "1,1,0,0,0,0,0,0,0,0";
constexpr int kWeaponLevelDefault = 2;

}  // namespace

void PrefsM::LoadWeaponAndBoosters() {
  GlobalVars::aOpenBoosters.fill(false);
  GlobalVars::aOpenWeapon.fill(false);
  saved_list::ReadFlags(ExtPrefs::GetString(kOpenBoostersKey, kOpenBoostersDefault),
                        GlobalVars::aOpenBoosters);
  saved_list::ReadFlags(ExtPrefs::GetString(kOpenWeaponsKey, kOpenWeaponsDefault), GlobalVars::aOpenWeapon);
  GlobalVars::WeaponCurrLevel = ExtPrefs::GetInt(kWeaponLevelKey, kWeaponLevelDefault);
}

void PrefsM::SaveWeaponAndBoosters() {
  ExtPrefs::SetString(kOpenBoostersKey, Logic::aBoolToIntJoin(GlobalVars::aOpenBoosters, ","));
  ExtPrefs::SetString(kOpenWeaponsKey, Logic::aBoolToIntJoin(GlobalVars::aOpenWeapon, ","));
  ExtPrefs::SetInt(kWeaponLevelKey, GlobalVars::WeaponCurrLevel);
}
