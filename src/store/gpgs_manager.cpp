/*
 * Runs one sign-in attempt at a time over the installed game service, with the callbacks, the
 * attempt number and the waiting flag held in shared statics. An answer passes two gates: its
 * number must be the current one, and the attempt must still be waiting.
 */
#include "store/gpgs_manager.h"

#include <utility>

#include "core/game_services.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

void GPGSManager::StartGameServices(OnCompleteLogin onComplete, OnErrorLogin onError) {
  engine::log::Debug("StartGameServices");
  _OnCompleteLogin = std::move(onComplete);
  _OnErrorLogin = std::move(onError);
  waiting = false;
  const int thisAttempt = ++attempt;
  GameServices* services = GameServices::Current();
  // A limit of 0 means no limit. With a limit of 3, a stored count of 2 still asks, while 3 gives
  // the error.
  const int limit = services ? services->MaxSignInRequests() : 0;
  if (!services ||
      (limit > 0 && engine::Preferences::GetInt(ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, 0) >= limit)) {
    // A copy is called, since the callback may start a new attempt and replace the stored function
    // while it runs.
    if (auto error = _OnErrorLogin) error();
    return;
  }
  if (!services->PlayerId().empty()) {
    if (auto complete = _OnCompleteLogin) complete();
    return;
  }
  // Set before SignIn, so that even an answer given during the call is accepted.
  waiting = true;
  services->SignIn(
      [thisAttempt] {
        if (thisAttempt == attempt) OnUserLoginSucceeded();
      },
      [thisAttempt] {
        if (thisAttempt == attempt) OnUserLoginFailed();
      });
}

void GPGSManager::OnUserLoginSucceeded() {
  engine::log::Debug("is logged GPGS");
  // Reads and clears the flag in one step: a second answer to the same attempt finds false and
  // stops here.
  if (!std::exchange(waiting, false)) return;
  if (auto complete = _OnCompleteLogin) complete();
}

void GPGSManager::OnUserLoginFailed() {
  engine::log::Debug("login GPGS failed");
  if (!std::exchange(waiting, false)) return;
  if (auto error = _OnErrorLogin) error();
}
