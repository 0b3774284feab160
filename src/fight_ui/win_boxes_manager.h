#pragma once

// What the last won fight paid (mode reward, gifts, bonuses): already in the wallet, still to be
// counted into the global map's top panel, which sets each to 0 when its flight lands.
class WinBoxesManager {
 public:
  static inline int GetCrysNum = 0;
  static inline int GetGoldNum = 0;
  static inline int GetFuelNum = 0;
};
