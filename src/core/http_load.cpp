/*
 * Fetches the player's save from the server and hands it over unscrambled. Load keeps the
 * callbacks and sends the request; Finished checks the reply step by step, and every failed step
 * ends in OnError. An empty string passed to OnComplete means that the server holds no save.
 */
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/request_outcome.h"
#include "core/server_manager.h"
#include "core/server_requests.h"
#include "platform/base/log.h"

namespace {

void Fail() {
  if (HTTPLoad::OnError) HTTPLoad::OnError();
}

void Finished(const engine::HttpRequest& request) {
  // Cleared before any callback runs, so a callback may start another Load.
  HTTPLoad::isBusy = false;
  if (!request_outcome::Check(request, "HTTPLoad ")) return Fail();
  engine::log::Info("HTTPLoad resp.IsSuccess {}", ServerManager::MaskReply(request.Body()));
  const auto reply = ServerManager::GetPSFromJson(request.Body());
  if (!reply) return Fail();
  ServerManager::SetServerTime(reply->ct);
  if (reply->save_str.empty()) {
    if (HTTPLoad::OnComplete) HTTPLoad::OnComplete("");
    return;
  }
  // A damaged copy must not pass for "no save": the player would then overwrite it.
  const auto save = Logic::UnShifrStr(reply->save_str);
  if (!save) {
    engine::log::Error("HTTPLoad the stored save does not unscramble");
    return Fail();
  }
  if (Logic::IsErrorGPGSStr(*save)) {
    engine::log::Error("HTTPLoad the stored save is no whole save");
    return Fail();
  }
  if (HTTPLoad::OnComplete) HTTPLoad::OnComplete(*save);
}

}  // namespace

void HTTPLoad::Load(Complete onComplete, Error onError, bool isGetTime) {
  OnComplete = std::move(onComplete);
  OnError = std::move(onError);
  // The callbacks are already replaced at this point, so the running request will answer the
  // newest caller.
  if (isBusy) return;
  if (GlobalSaveManager::IsNoConnection(isGetTime)) {
    if (OnError) OnError();
    return;
  }
  request_outcome::Send({{"type", "load"}, {"user_id", GlobalVars::UserID}}, Finished);
  engine::log::Debug("HTTPLoad.Load() {}", ServerManager::MaskId(GlobalVars::UserID));
  isBusy = true;
}
