#pragma once

#include <string>
#include <string_view>

// The tuning values the game's operators may change remotely: each key's built-in default is
// registered at start, then the remote record is fetched and activated. Game code reads a key at
// the moment it needs it (RemoteConfig's getters), so reads before the fetch see the defaults;
// only the capsule and rating settings are copied into their owners' statics, after a
// successful fetch has been activated.
class RemoteConfigManager {
 public:
  static inline bool isLoaded = false;

  // The built-in 70-day table of the daily bonus.
  static const std::string& DailyBonusDefault();

  // Registers the defaults and starts the fetch from the settings' address.
  static void Init();
  static void SetDefault();
  static void FetchDataAsync();
  static void FetchFireBase() { FetchDataAsync(); }
  // The fetch's outcome, on the main thread.
  static void FetchComplete();
  static void SetStaticVars();
  // Every key's current value in the debug log.
  static void ShowData();
};
