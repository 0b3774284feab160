#pragma once

#include "core/global_vars.h"
#include "core/glu.h"
#include "core/preloader.h"

// The game's statics as a new process over the same folder finds them: what the last run read,
// won or was paid is forgotten, so that only the folder can bring it back.
inline void ForgetTheRun() {
  Preloader::isGameStart = true;
  GlobalVars::levels_normal.clear();
  GLU::updates.clear();
  GlobalVars::isFight = false;
  GlobalVars::CurrLevel = 0;
  GlobalVars::CrystalNum = GlobalVars::GoldNum = GlobalVars::FuelNum = 0;
}
