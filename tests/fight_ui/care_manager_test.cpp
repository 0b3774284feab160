#include <gtest/gtest.h>

#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "fight_ui/care_manager.h"
#include "platform/storage/preferences.h"

namespace {

class CareManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::DeleteAll();
    CareManager::CarePercent = 0;
    GlobalVars::CurrLevel = 3;
    GlobalVars::FightMode = FightMode::Normal;
    GlobalVars::levels_normal.assign(1000, 0);
    GlobalVars::levels_escape.assign(1000, 0);
  }

  // The percent after a fight that reaches every wave of a level of `waves` waves.
  static int AfterAllWaves(int waves) {
    for (int wave = 1; wave <= waves; ++wave) CareManager::CheckCarePercentByWave(wave, waves);
    return CareManager::CarePercent;
  }
};

TEST_F(CareManagerTest, LateWavesRaiseThePercentUntilTheLevelIsWonPerfectly) {
  struct Case {
    int waves;
    int raise;
  };
  // 10 waves: +1 at wave 7, +2 at 9, +3 at 10; 5 waves: +1 and +2 at wave 4, +3 at 5; one wave
  // takes all three.
  for (const Case c : {Case{10, 6}, Case{5, 6}, Case{1, 6}, Case{16, 6}}) {
    CareManager::CarePercent = 0;
    EXPECT_EQ(AfterAllWaves(c.waves), c.raise) << c.waves << " waves";
  }
  CareManager::CarePercent = 0;
  CareManager::CheckCarePercentByWave(6, 10);
  EXPECT_EQ(CareManager::CarePercent, 0) << "before the late waves nothing changes";
  CareManager::CheckCarePercentByWave(7, 10);
  EXPECT_EQ(CareManager::CarePercent, 1);
  EXPECT_EQ(ExtPrefs::GetInt("care_percent", -1), 1);

  // A perfect normal win (100 %) stops the raises but still writes the key; other results do not.
  CareManager::CarePercent = 4;
  GlobalVars::levels_normal[2] = 100;
  engine::Preferences::DeleteAll();
  EXPECT_EQ(AfterAllWaves(10), 4);
  EXPECT_EQ(ExtPrefs::GetInt("care_percent", -1), 4);
  GlobalVars::levels_normal[2] = 99;
  EXPECT_EQ(AfterAllWaves(10), 10);
  // Escape counts barrels: 10 is perfect.
  GlobalVars::FightMode = FightMode::Escape;
  GlobalVars::levels_escape[2] = 10;
  EXPECT_EQ(AfterAllWaves(10), 10);
  GlobalVars::FightMode = FightMode::Survival;
  GlobalVars::levels_escape[2] = 0;
  EXPECT_EQ(AfterAllWaves(10), 10) << "survival fights never change it by waves";
}

TEST_F(CareManagerTest, APercentPast30IsFrozenAndNegativeValuesStoreAsZero) {
  CareManager::SetCarePercent(-4);
  EXPECT_EQ(CareManager::CarePercent, 0);
  CareManager::SetCarePercent(30);
  CareManager::SetCarePercent(33);
  EXPECT_EQ(CareManager::CarePercent, 33) << "at 30 a raise is still taken";
  CareManager::SetCarePercent(2);
  EXPECT_EQ(CareManager::CarePercent, 33) << "past 30 even a win's reset is ignored";
  EXPECT_FLOAT_EQ(CareManager::GetEnemyKoef(), 0.67f);
}

// A restored save may hold any number in the key; what is loaded stays within 0..33.
TEST_F(CareManagerTest, LoadingClampsTheStoredPercent) {
  for (const auto& [stored, loaded] : {std::pair{36, 33}, {-5, 0}, {12, 12}, {1000, 33}}) {
    ExtPrefs::SetInt("care_percent", stored);
    CareManager::LoadCarePercent();
    EXPECT_EQ(CareManager::CarePercent, loaded) << stored;
  }
  engine::Preferences::DeleteAll();
  CareManager::LoadCarePercent();
  EXPECT_EQ(CareManager::CarePercent, 0);
}

}  // namespace
