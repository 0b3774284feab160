#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battlefield/text_fields.h"
#include "core/fight_mode.h"
#include "core/global_vars.h"
#include "platform/base/paths.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

// Makes a level of levels/samples/ the next fight, on a fresh world, as a returning player's fight
// in `mode`: every level is won before, so no lesson starts or holds the countdown.
inline void ChooseSampleFight(const std::string& name, FightMode mode = FightMode::Normal) {
  engine::World::Reset();
  engine::Tweens::Reset();
  const auto sample = engine::Paths::ReadData("levels/samples/" + name + ".txt");
  ASSERT_TRUE(sample.has_value()) << name;
  GlobalVars::MapStringEditor = std::string(SplitKeepEmpty(*sample, "&&&")[0]);
  GlobalVars::CurrLevel = 1;
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 1);
  GlobalVars::FightMode = mode;
}
