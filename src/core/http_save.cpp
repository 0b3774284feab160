/*
 * Sends the player's scrambled progress to the server, one request at a time. Save returns without
 * sending while a request is running, without a connection, or while the player still has to
 * choose a progress.
 */
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "core/request_outcome.h"
#include "core/server_manager.h"
#include "core/server_requests.h"
#include "platform/base/log.h"

namespace {

void Finished(const engine::HttpRequest& request) {
  // Cleared on failure too, or one failed request would block every later save.
  HTTPSave::isBusy = false;
  if (request_outcome::Check(request, "Save ")) engine::log::Info("Save request finished Successfully");
}

}  // namespace

void HTTPSave::Save() {
  if (isBusy || GlobalSaveManager::IsNoConnection(false)) return;
  if (isHeldForChoice) {
    engine::log::Debug("SaveToServer() held until the player chooses a progress");
    return;
  }
  const std::string text = Logic::ShifrStr(PrefsM::AllVarsToString());
  request_outcome::Send({{"type", "save"}, {"user_id", GlobalVars::UserID}, {"save_str", text}}, Finished);
  engine::log::Debug("SaveToServer() {}", ServerManager::MaskId(GlobalVars::UserID));
  isBusy = true;
}
