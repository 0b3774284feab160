/*
 * Builds the placeholder friend and sends the boost report. A busy flag stays up from the send
 * until Finished runs, so a report asked for in between is dropped.
 */
#include "store/social_manager.h"

#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/request_outcome.h"
#include "core/server_manager.h"
#include "platform/base/log.h"

namespace {

constexpr int kPlaceholderLastDay = 500;

void Finished(const engine::HttpRequest& request) {
  // Lowered before the outcome is checked, so that a failed report does not block later ones.
  HTTPFriendBoost::isBusy = false;
  if (request_outcome::Check(request, "FriendBoost "))
    engine::log::Info("FriendBoost request finished Successfully");
}

}  // namespace

FriendObj SocialManager::Placeholder() {
  FriendObj placeholder;
  placeholder.id = placeholder.name = placeholder.fam = "1";
  placeholder.level = 1;
  placeholder.last_day = kPlaceholderLastDay;
  return placeholder;
}

void HTTPFriendBoost::Send(const std::string& friendId) {
  if (isBusy || GlobalSaveManager::IsNoConnection(false)) return;
  request_outcome::Send({{"type", "fb_use"}, {"user_id", GlobalVars::UserID}, {"fid", friendId}}, Finished);
  engine::log::Debug("FriendBoost {}", ServerManager::MaskId(GlobalVars::UserID));
  isBusy = true;
}
