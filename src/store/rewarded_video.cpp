/*
 * Shows a rewarded ad, reports it to analytics and turns the waiting spinner. Start registers the
 * caller's handlers, and Unregister or ShowFailed takes them off again.
 */
#include "store/rewarded_video.h"

#include "platform/scene/object.h"
#include "platform/services/ads.h"
#include "platform/tween/tween.h"
#include "store/firebase_manager.h"

namespace {

constexpr float kFullTurn = -360;

}  // namespace

bool RewardedVideo::Start(Handler onRewarded, Handler onShowFailed, Handler onClosed) {
  // When no ad is ready, nothing is registered or reported and none of the handlers will be
  // called.
  if (!engine::Ads::IsRewardedReady()) return false;
  // The handlers are in place before the ad is shown, so an early callback isn't missed.
  registered_ = AdsController::AddEvents(std::move(onRewarded), std::move(onShowFailed), std::move(onClosed));
  engine::Ads::ShowRewarded(placement);
  Report(AdsShownStates::Shown);
  return true;
}

void RewardedVideo::Unregister() {
  // The flag limits removal to handlers this object registered, and makes a second call harmless.
  if (!registered_) return;
  registered_ = false;
  AdsController::RemoveEvents();
}

void RewardedVideo::ShowFailed() {
  Unregister();
  Report(AdsShownStates::Skipped);
}

void RewardedVideo::Report(AdsShownStates state) const {
  FirebaseManager::SendAdsShown(AdsTypes::Rewarded, placement, state);
}

// The attempt is reported even when no ad is ready.
bool RewardedVideo::Attempt() const {
  const bool ready = engine::Ads::IsRewardedReady();
  FirebaseManager::SendAdsAttemt(placement, ready);
  return ready;
}

void RewardedVideo::StartSpinner(engine::Object& spinner, Handler onTurn, Handler onGiveUp) {
  // Ends an earlier spin first, so two rotations never run on one spinner.
  engine::Tweens::Kill(spinner);
  engine::Tweens::Rotate(spinner.transform(), glm::vec3(0, 0, kFullTurn), kTurnSeconds)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetLoops(kSpinnerTurns, engine::LoopType::Incremental)
      .SetTarget(spinner)
      .OnStepComplete(std::move(onTurn))
      .OnComplete(std::move(onGiveUp));
}

void RewardedVideo::StopSpinner(const engine::Ref<engine::Object>& spinner) {
  if (engine::Object* found = spinner.TryGet()) engine::Tweens::Kill(*found);
}
