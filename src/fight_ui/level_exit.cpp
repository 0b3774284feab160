#include "fight_ui/level_exit.h"

#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/time_manager.h"
#include "platform/scene/scene_manager.h"

namespace {
// Retries cost fuel once this level is won.
constexpr int kPaidRetriesFromLevel = 4;
}  // namespace

void LevelExit::GoToScene(SceneName scene) {
  GlobalVars::isFight = scene == SceneName::Figth;
  engine::SceneManager::Load(Preloader::kScene);
}

bool LevelExit::IsInfinityLife() {
  return GlobalVars::InfLifeEndTime != kUnsetMoment && GlobalVars::InfLifeEndTime > TimeManager::Now();
}

bool LevelExit::CanPayRetry() {
  return GlobalVars::FuelNum > GlobalVars::FUEL_ON_LEVEL - 1 || IsInfinityLife();
}

void LevelExit::PayRetry() {
  if (IsInfinityLife()) return;
  if (LevelWon(kPaidRetriesFromLevel)) GlobalVars::FuelNum -= GlobalVars::FUEL_ON_LEVEL;
  PrefsM::SaveResources();
  GlobalSaveManager::SaveGame(false);
}

bool LevelExit::LevelWon(int level) {
  const auto index = static_cast<size_t>(level - 1);
  return level >= 1 && index < GlobalVars::levels_normal.size() && GlobalVars::levels_normal[index] > 0;
}
