#pragma once

#include <functional>
#include <string>
#include <string_view>

// The platform's game service as the core uses it: signing the player in and the player's id
// there, which the game server turns into a server user id, and its achievements. The service's owner
// installs its implementation at start; without one, nobody can connect an account.
class GameServices {
 public:
  virtual ~GameServices() = default;

  // The service's name as the settings window shows it.
  virtual std::string_view Name() const = 0;
  // Signs the player in; later, on the main thread, exactly one of the callbacks runs.
  virtual void SignIn(std::function<void()> onSignedIn, std::function<void()> onFailed) = 0;
  // Signs a player who connected before back in at boot; nobody awaits the outcome.
  virtual void SignInQuietly() = 0;
  // The signed-in player's id at the service; "" when nobody is signed in.
  virtual std::string PlayerId() const = 0;
  // Asks the service to unlock the achievement it knows by `alias`; later, on the main thread,
  // `onDone` tells whether it did. A service without achievements never unlocks one.
  virtual void UnlockAchievement(std::string_view alias, std::function<void(bool unlocked)> onDone) {
    (void)alias;
    if (onDone) onDone(false);
  }

  // How many sign-in requests the service keeps asking the player before it stops; 0 for no limit.
  // It counts them itself, in the preferences under GPGSManager's key.
  virtual int MaxSignInRequests() const { return 0; }

  static GameServices* Current() { return current; }
  static void SetCurrent(GameServices* services) { current = services; }

 private:
  static inline GameServices* current = nullptr;
};
