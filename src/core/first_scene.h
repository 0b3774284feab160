#pragma once

// Which scene a pass through the preloader leads to. While the first two levels are not won every
// pass leads into their fight, whatever scene was asked for; with them won, level 3 not won and
// the first research upgrade not bought, it leads to the global map on level 2; otherwise the
// asked-for scene (GlobalVars::isFight) stands.
class FirstScene {
 public:
  // Applies the choice to GlobalVars::isFight, FightMode and CurrLevel.
  static void Choose();
  // Whether level `level` (from 1) is won in normal mode; a missing entry is not won.
  static bool IsWonNormal(int level);
};
