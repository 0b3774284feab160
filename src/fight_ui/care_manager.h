#pragma once

// The difficulty assist: its percent lowers the life of the enemies for a player who struggles.
class CareManager {
 public:
  static inline int CarePercent = 0;

  static void LoadCarePercent();
  static int GetIntCareIndex();
};
