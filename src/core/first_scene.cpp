/*
 * Redirects the start by overwriting GlobalVars. Levels are tested in the order 1, 2, 3, so the
 * earliest unwon one decides; when no branch applies, the values set beforehand stay.
 */
#include "core/first_scene.h"

#include "core/global_vars.h"
#include "core/glu.h"

namespace {

bool FirstUpgradeBought() {
  return !GLU::updates.empty() && !GLU::updates[0].empty() && GLU::updates[0][0] != 0;
}

void FightOn(int level) {
  GlobalVars::isFight = true;
  GlobalVars::FightMode = FightMode::Normal;
  GlobalVars::CurrLevel = level;
}

}  // namespace

bool FirstScene::IsWonNormal(int level) {
  // Level 0 wraps to a huge index here; the `level >= 1` test below rejects it before any element
  // is read.
  const auto index = static_cast<size_t>(level - 1);
  return level >= 1 && index < GlobalVars::levels_normal.size() && GlobalVars::levels_normal[index] > 0;
}

void FirstScene::Choose() {
  constexpr int kFirstLevel = 1, kSecondLevel = 2, kThirdLevel = 3;
  if (!IsWonNormal(kFirstLevel)) {
    FightOn(kFirstLevel);
  } else if (!IsWonNormal(kSecondLevel)) {
    FightOn(kSecondLevel);
  } else if (!IsWonNormal(kThirdLevel) && !FirstUpgradeBought()) {
    GlobalVars::isFight = false;
    GlobalVars::CurrLevel = kSecondLevel;
  }
}
