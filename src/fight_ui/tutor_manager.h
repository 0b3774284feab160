#pragma once

#include "battlefield/grid.h"

// The state of the fight's tutorial that the fight's code consults.
class TutorManager {
 public:
  static inline bool isActive = false;  // a lesson runs
  static inline int stepNum = 0;
  // The one cell the current lesson step accepts.
  static inline MapCell iMapV;
};
