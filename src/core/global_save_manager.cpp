/*
 * Runs the boot load and funnels whole-game saves into HTTPSave::Save. SetStartParams comes first,
 * because it sets the `instance` that hosts delayed saves and the `preloader` that LoadGame
 * consults and EndingLoad resumes. Afterwards SaveGame either sends directly or goes through
 * DelayedSave; both ways end in ContinueSave.
 */
#include "core/global_save_manager.h"

#include "core/ext_prefs.h"
#include "core/game_services.h"
#include "core/global_vars.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/server_manager.h"
#include "core/server_requests.h"
#include "platform/base/log.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/services/app.h"

ENGINE_REGISTER(GlobalSaveManager);

void GlobalSaveManager::SetStartParams(BootController* bootController) {
  engine::log::Debug("GlobalSaveM SetStart");
  instance = this;
  preloader = bootController;
  PrefsM::LoadAll();
  // The store now holds whatever progress the player chose; the server may receive it again.
  HTTPSave::isHeldForChoice = false;
  PrefsM::AllVarsToString();
  engine::World::KeepAcrossScenes(&object());
}

void GlobalSaveManager::LoadGame() {
  engine::log::Debug("LoadGame()");
  if (preloader && preloader->IsAmazon()) {
    engine::log::Debug("isAmazon");
  } else if (ExtPrefs::HasKey(pref_keys::kConnectId)) {
    // On the other branches UserID is left as it was; if it is still "111", IsNoConnection refuses
    // requests that need an id.
    GlobalVars::UserID = ExtPrefs::GetString(pref_keys::kConnectId, "111");
    engine::log::Debug("HasPlayerConnectID() true {}", ServerManager::MaskId(GlobalVars::UserID));
    if (GameServices* services = GameServices::Current()) services->SignInQuietly();
  } else {
    engine::log::Debug("HasPlayerConnectID() false");
  }
  // Reached from every branch, because the start sequence continues only through this call.
  EndingLoad();
}

void GlobalSaveManager::EndingLoad() {
  engine::log::Debug("EndingLoad()");
  if (preloader) preloader->ManageStartCourse();
}

void GlobalSaveManager::SaveGame(bool isDelayed) {
  if (GlobalVars::FightMode == FightMode::Clear) return;
  PrefsM::SaveGCount();
  // Without a kept component there is nothing to run the routine on, so even a delayed request is
  // sent at once.
  if (!instance || !isDelayed) {
    ContinueSave();
    return;
  }
  // Dropping the waiting routine restarts the delay: requests at 0 s and 1.5 s give one send at
  // 3.5 s, though the counter rose twice.
  instance->StopAllRoutines();
  instance->StartRoutine(instance->DelayedSave());
}

engine::Routine GlobalSaveManager::DelayedSave() {
  co_await engine::WaitSeconds{kSaveDelaySeconds};
  engine::log::Debug("DelayedSave()");
  ContinueSave();
}

void GlobalSaveManager::ContinueSave() {
  engine::log::Debug("ContinueSave()");
  HTTPSave::Save();
}

bool GlobalSaveManager::IsNoConnection(bool isGetTime) {
  if (!engine::App::IsReachable()) {
    engine::log::Debug("No Internet Connection");
    return true;
  }
  // A time request needs only the network, so it passes without a server id.
  if (isGetTime || (!GlobalVars::UserID.empty() && GlobalVars::UserID != "111")) return false;
  engine::log::Debug("Situation 111");
  return true;
}
