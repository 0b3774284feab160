#pragma once

#include <string>

// The advertising notice that may follow a fight's end: when the player leaves the win (or lose)
// window, one is shown if the remote settings allow it from the level reached, the player has
// never paid and holds no badge, and the last one of this run is long enough ago.
class LevelEndInterstitialAds {
 public:
  // Seconds since the start of the run at the last notice shown; cleared at every start.
  static constexpr const char* SAVE_KEY = "level_end_interstitial_time";

  // The fight was won; false at every fight start, true once the win window opens.
  static inline bool isWin = false;
  static inline std::string placement = "LevelEndWin";

  static bool IsEnableAds();
  static bool IsTimeAvailable();
  // At every fight start: a notice is made ready when one may be shown.
  static void Load();
  // First thing when the player leaves a level-end window; the scene change follows at once.
  static void CheckAndInit();
  static void ClearPrefs();
};
