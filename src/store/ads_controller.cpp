/*
 * Guards the single set of rewarded-video handlers with `IsEventEnabled`: the first caller keeps
 * its place until `RemoveEvents`, and the flag also keeps muting and unmuting paired.
 */
#include "store/ads_controller.h"

#include <utility>

#include "core/afx.h"
#include "platform/services/ads.h"

bool AdsController::AddEvents(Handler onRewarded, Handler onShowFailed, Handler onClosed) {
  if (IsEventEnabled) return false;
  engine::Ads::SetRewardedEvents({std::move(onRewarded), std::move(onShowFailed), std::move(onClosed)});
  IsEventEnabled = true;
  AFX::MuteMusic(true);
  return true;
}

void AdsController::RemoveEvents() {
  if (!IsEventEnabled) return;
  engine::Ads::ClearRewardedEvents();
  IsEventEnabled = false;
  AFX::MuteMusic(false);
}
