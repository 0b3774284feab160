#pragma once

#include <functional>

// The sign-in to the game service, as the settings window's connect button starts it: a service
// that has stopped asking gives the error at once, a player already signed in the completion at
// once, and otherwise the service's answer decides. Exactly one callback runs per attempt.
// ("GPGS" is the established name of the game service's wrapper.)
class GPGSManager {
 public:
  using OnCompleteLogin = std::function<void()>;
  using OnErrorLogin = std::function<void()>;

  // The preference key under which the game service counts its sign-in requests.
  static constexpr const char* ANDROID_LOGIN_REQUEST_NUMBER_PPKEY = "game_services_sign_in_requests";

  static void StartGameServices(OnCompleteLogin onComplete, OnErrorLogin onError);
  static void OnUserLoginSucceeded();
  static void OnUserLoginFailed();

 private:
  static inline OnCompleteLogin _OnCompleteLogin;
  static inline OnErrorLogin _OnErrorLogin;
  // The attempt the service's answer belongs to; a later answer of an older attempt is ignored.
  static inline int attempt = 0;
  static inline bool waiting = false;
};
