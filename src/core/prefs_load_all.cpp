/*
 * Fills the game's state from the store, one group after another; start flags are left to
 * LoadINIT.
 */
#include "core/prefs_m.h"
#include "fight_ui/care_manager.h"

void PrefsM::LoadAll() {
  LoadMyCards();
  LoadInstalledCards();
  LoadHeroes();
  LoadUpdates();
  LoadAchivs();
  LoadResources();
  LoadLevels();
  LoadUncompleteSector();
  LoadWeaponAndBoosters();
  LoadAFXAndMusic();
  LoadInola();
  LoadAttackLevel();
  CareManager::LoadCarePercent();
}
