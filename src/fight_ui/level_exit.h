#pragma once

// The fuel rule that the pause window's restart and the lost fight's retry share, and the moment
// for which the end windows' buttons take no tap.
class LevelExit {
 public:
  // After an end window or its buttons appear they wait this long for taps: a tap meant for the
  // field must not land on a button that the player has not seen yet.
  static constexpr float kTapGuardSeconds = 0.45f;
  // A retry's fuel: free until level 4 is won, then the level's price; saved and sent at once.
  // Nothing is taken or saved while fuel is unlimited.
  static void PayRetry();
  // Whether the player has the fuel of a retry.
  static bool CanPayRetry();
  // Whether a retry takes fuel now (level 4 won, fuel not unlimited): the restart shows its price.
  static bool RetryCostsFuel();
  // Level `level` (from 1) is won in normal mode.
  static bool LevelWon(int level);
};
