#include <gtest/gtest.h>

#include <set>

#include "core/global_vars.h"
#include "global_map/attack_manager.h"
#include "global_map/levels_utils.h"

namespace {

// Levels 1 to `complete` won in every mode, and the first chapters won in normal mode, so that
// the chapter of the first unwon level is `openChapter`.
void Progress(int complete, int openChapter) {
  for (auto* results : {&GlobalVars::levels_normal, &GlobalVars::levels_escape, &GlobalVars::levels_night})
    results->assign(GlobalVars::ALL_LEVEL_NUM, 0);
  for (int level = 1; level <= complete; ++level) {
    GlobalVars::levels_normal[static_cast<size_t>(level) - 1] = 100;
    GlobalVars::levels_escape[static_cast<size_t>(level) - 1] = 10;
    GlobalVars::levels_night[static_cast<size_t>(level) - 1] = 100;
  }
  const int firstOpen = LevelsUtils::GetStartNumCounter(openChapter);
  for (int level = complete + 1; level < firstOpen; ++level)
    GlobalVars::levels_normal[static_cast<size_t>(level) - 1] = 50;
  GlobalVars::MaxLastLevel = LevelsUtils::GetMaxLastLevel();
}

TEST(AttackManager, AttacksOnlyOnceFifteenLevelsAreCompleteFromChapterThreeOn) {
  Progress(14, 3);
  EXPECT_EQ(AttackManager::GenerateAttackSectorNum(), 0);
  Progress(30, 3);
  GlobalVars::levels_normal[9] = 0;
  EXPECT_EQ(AttackManager::GenerateAttackSectorNum(), 0) << "level 10 of chapter 2 is still open";
  Progress(15, 3);
  std::set<int> picked;
  for (int i = 0; i < 200; ++i) picked.insert(AttackManager::GenerateAttackSectorNum());
  EXPECT_EQ(picked, (std::set<int>{1, 2, 3, 4, 5})) << "never one of the ten latest";
}

// The panel, the sector's mini panel and the level end each ask for the reward: a low level must
// give one amount to all of them.
TEST(AttackManager, TheGoldRewardIsOneAmountForEachAttackedLevel) {
  for (int level : {1, 3, 7, 12}) {
    AttackManager::AttackLevelNum = level;
    const int first = AttackManager::GetGoldReward();
    EXPECT_GE(first, 20);
    EXPECT_LE(first, 29);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(AttackManager::GetGoldReward(), first) << level;
  }
  AttackManager::AttackLevelNum = 100;
  EXPECT_EQ(AttackManager::GetGoldReward(), 125) << "15 % of 834, rounded";
}

TEST(AttackManager, OnlyTheNormalFightOfTheAttackedLevelIsAnAttack) {
  AttackManager::AttackLevelNum = 40;
  GlobalVars::CurrLevel = 40;
  GlobalVars::FightMode = FightMode::Normal;
  EXPECT_TRUE(AttackManager::ThisFightIsAttackLevel());
  GlobalVars::FightMode = FightMode::Escape;
  EXPECT_FALSE(AttackManager::ThisFightIsAttackLevel());
  GlobalVars::FightMode = FightMode::Normal;
  GlobalVars::CurrLevel = 41;
  EXPECT_FALSE(AttackManager::ThisFightIsAttackLevel());
  AttackManager::AttackLevelNum = 0;
  GlobalVars::CurrLevel = 0;
  EXPECT_FALSE(AttackManager::ThisFightIsAttackLevel());
}

}  // namespace
