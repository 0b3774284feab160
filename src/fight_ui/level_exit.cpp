/*
 * Decides whether restarting a fight costs fuel and whether the player can pay, and takes the
 * payment, working from the global fuel count and table of won levels.
 */
#include "fight_ui/level_exit.h"

#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "global_map/global_manager.h"

namespace {
// Retries cost fuel once this level is won.
constexpr int kPaidRetriesFromLevel = 4;
}  // namespace

bool LevelExit::CanPayRetry() {
  return GlobalVars::FuelNum > GlobalVars::FUEL_ON_LEVEL - 1 || GlobalManager::IsInfinityLife();
}

bool LevelExit::RetryCostsFuel() {
  return LevelWon(kPaidRetriesFromLevel) && !GlobalManager::IsInfinityLife();
}

void LevelExit::PayRetry() {
  if (GlobalManager::IsInfinityLife()) return;
  if (RetryCostsFuel()) GlobalVars::FuelNum -= GlobalVars::FUEL_ON_LEVEL;
  PrefsM::SaveResources();
  GlobalSaveManager::SaveGame(false);
}

bool LevelExit::LevelWon(int level) {
  // Level 1 reads index 0. For level 0 the cast wraps to a huge index, which the bounds test
  // refuses.
  const auto index = static_cast<size_t>(level - 1);
  return level >= 1 && index < GlobalVars::levels_normal.size() && GlobalVars::levels_normal[index] > 0;
}
