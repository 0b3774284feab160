#pragma once

#include "core/fight_mode.h"

// The fight's ways out of its scene and the fuel rule they share.
class LevelExit {
 public:
  // Goes through the loading scene to the fight (a restart, the next level) or the global map.
  static void GoToScene(SceneName scene);
  // Fuel is unlimited: by a subscription's end time still to come.
  static bool IsInfinityLife();
  // A retry's fuel: free until level 4 is won, then the level's price; saved and sent at once.
  // Nothing is taken or saved while fuel is unlimited.
  static void PayRetry();
  // Whether the player has the fuel of a retry.
  static bool CanPayRetry();
  // Level `level` (from 1) is won in normal mode.
  static bool LevelWon(int level);
};
