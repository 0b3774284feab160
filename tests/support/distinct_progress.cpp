/*
 * Fills the game's static progress with recognisable values and writes it out through PrefsM and
 * ExtPrefs. Loading comes first, since a later load could overwrite what is assigned here; the
 * saves follow once the values are in place.
 */
#include "support/distinct_progress.h"

#include "collections/capsules.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/time_manager.h"
#include "fight_ui/care_manager.h"
#include "global_map/attack_manager.h"

void MakeDistinctProgress() {
  PrefsM::LoadAll();
  GlobalVars::GCount = 41;
  GlobalVars::CrystalNum = 1;
  GlobalVars::GoldNum = 2;
  GlobalVars::FuelNum = 3;
  // Each mode gets its own value at its own index, so both swapped modes and shifted entries are
  // noticed.
  GlobalVars::levels_normal[0] = 4;
  GlobalVars::levels_escape[1] = 5;
  GlobalVars::levels_night[2] = 6;
  GlobalVars::levels_survive[3] = 7;
  // Marks only the diagonal, category 0 at update 0, category 1 at update 1 and so on, so no two
  // rows are alike.
  for (int category = 0; category < GLU::kCategoryCount; ++category) GLU::updates[category][category] = 1;
  GLUCards::MyCards = {CardObj{"0", 1, 2, 3, 4, 5, 1}};
  GLUCards::MyInstallCards[2][1] = CardObj{"0", 2, 3, 4, 5, 4, 0};
  for (int h = 0; h < Heroes::kHeroCount; ++h) Heroes::heroes[h] = Hero{10 + h, 20 + h, {}};
  Heroes::heroes[4].perks[3].isBuy = true;
  GlobalVars::aOpenBoosters = {true, false, true};
  GlobalVars::aOpenWeapon = {true, true, true, false, true};
  GlobalVars::WeaponCurrLevel = 4;
  ExtPrefs::SetString("achiv_levels", "1,2,3");
  // 6000000000 does not fit in 32 bits, so a reader that narrows progress to an int is caught.
  ExtPrefs::SetString("achiv_progress", "4,5,6000000000");
  GlobalVars::Rewarded = 25;
  GlobalVars::LastBanerLevel = 26;
  GlobalVars::OpenChapter = 27;
  GlobalVars::HelpSteps = "1010000000";
  ExtPrefs::SetString("inola_details", "1,0,1");
  ExtPrefs::SetString("inola_usb_parts", "1|12|2|1,3|400|1|0");
  GlobalVars::EveryDayLastDay = 31;
  GlobalVars::EveryDayLastDate = TimeManager::FromStamp(1'700'000'032);
  GlobalVars::GetGroupBonus = 33;
  AttackManager::AttackLevelNum = 35;
  CareManager::CarePercent = 32;  // within the assist's 0..33
  Capsules::SetCurrCapsule(2);
  PrefsM::SaveLevels();
  PrefsM::SaveUpdates();
  PrefsM::SaveMyCards();
  PrefsM::SaveInstalledCards();
  PrefsM::SaveHeroes();
  PrefsM::SaveWeaponAndBoosters();
  PrefsM::SaveGetEveryDay();
  // Assigned again after the saves, so memory ends with these two values whatever SaveGetEveryDay
  // leaves in them.
  GlobalVars::EveryDayLastDay = 31;
  GlobalVars::EveryDayLastDate = TimeManager::FromStamp(1'700'000'032);
}
