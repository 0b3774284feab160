/*
 * Asks the server for the user id belonging to a platform id and reports through one of two
 * callbacks. GetID keeps the callbacks in static members, from which Finished reads them when the
 * request ends, so they belong to the latest call.
 */
#include "core/global_save_manager.h"
#include "core/request_outcome.h"
#include "core/server_manager.h"
#include "core/server_requests.h"
#include "platform/base/log.h"

namespace {

void Finished(const engine::HttpRequest& request) {
  if (request_outcome::Check(request, "HTTPGetID.GetID Save ")) {
    engine::log::Info("GetID resp.IsSuccess");
    const auto reply = ServerManager::GetPSFromJson(request.Body());
    engine::log::Info("{}", ServerManager::MaskReply(request.Body()));
    if (reply) {
      ServerManager::SetServerTime(reply->ct);
      // A reply without a uid falls through to OnError, although its server time has been taken.
      if (!reply->uid.empty()) {
        if (HTTPGetID::OnComplete) HTTPGetID::OnComplete(reply->uid);
        return;
      }
    }
  }
  if (HTTPGetID::OnError) HTTPGetID::OnError();
}

}  // namespace

void HTTPGetID::GetID(const std::string& platformId, Complete onComplete, Error onError) {
  OnComplete = std::move(onComplete);
  OnError = std::move(onError);
  if (GlobalSaveManager::IsNoConnection(true)) {
    if (OnError) OnError();
    return;
  }
  request_outcome::Send({{"type", "get_id"}, {"android_id", platformId}}, Finished);
  engine::log::Debug("HTTPGetID.GetID() {}", ServerManager::MaskId(platformId));
}
