#pragma once

// The statistics of the running fight that the win window shows; fight code advances them.
class WinWindow {
 public:
  static inline float StatTime = 0;  // seconds of the fight, paused or not
  static inline int StatEarn = 0;    // fight money earned
  static inline int StatDeadEnemy = 0;
  static inline int StatAirStrike = 0;

  static void ClearStatistic() {
    StatTime = 0;
    StatEarn = 0;
    StatDeadEnemy = 0;
    StatAirStrike = 0;
  }
};
