#pragma once

// The day's attacked sector of the global map.
class AttackManager {
 public:
  // Level number of the attacked sector; 0 = none.
  static inline int AttackLevelNum = 0;
};
