#pragma once

// The difficulty assist: a percent that lowers the life of the enemies for a player who struggles.
// Fights that reach their late waves on a level not yet won perfectly raise it a little; a win
// sets it back to 0 to 5 by the armour left. Once it has passed 30 it stays where it is.
class CareManager {
 public:
  // At most what a raise from 30 can reach; a stored value outside 0..kMostPercent is clamped.
  static constexpr int kMostPercent = 33;
  static constexpr int kFrozenAbove = 30;

  static inline int CarePercent = 0;

  // At every real wave start, with the wave's number from 1 and the level's number of waves.
  static void CheckCarePercentByWave(int currWave, int totalWave);
  // Stores and saves a new percent, 0 at the least; nothing while the stored one is above 30.
  static void SetCarePercent(int value);
  static void SaveCarePercent();
  static void LoadCarePercent();
  static int GetIntCareIndex();
  // The factor on the enemies' life: (100 - percent) / 100.
  static float GetEnemyKoef();
};
