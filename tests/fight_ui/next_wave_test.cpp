#include <gtest/gtest.h>

#include <string>

#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "fight_scene.h"
#include "fight_ui/care_manager.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/win_window.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/ui/text.h"

namespace {

constexpr const char* kSeveralWaves = "levels/complete/0003.txt";

// An early call of the last wave, by a tap on the HUD's button: the wave starts at once with its
// start services, not at some later countdown that never comes for it.
TEST(NextWave, TheButtonStartsTheCalledWaveAtOnceAndPaysItsBonus) {
  engine::Preferences::DeleteAll();
  TutorManager::isActive = false;
  FightScene scene;
  ASSERT_TRUE(scene.Open({1280, 720}, true, kSeveralWaves));
  const int waves = WaveManager::WaveCount();
  // From five waves on, only the last wave's raise (+3) falls on the last wave.
  ASSERT_GE(waves, 5);
  CareManager::CarePercent = 0;
  WaveManager::waveCount = waves - 2;
  WaveManager::tempNumWave = waves - 1;
  Fight::money = 250;
  WinWindow::StatEarn = 40;
  scene.ui->ShowNextWaveButton(true);
  ASSERT_TRUE(scene.ui->nextWaveButton->activeInHierarchy());

  FightScene::Tap(FightScene::Centre(*scene.ui->nextWaveButton));

  EXPECT_EQ(WaveManager::waveCount, waves - 1);
  EXPECT_EQ(scene.ui->waveText, std::to_string(waves) + " / " + std::to_string(waves));
  EXPECT_FALSE(scene.ui->nextWaveButton->activeSelf());
  EXPECT_EQ(CareManager::CarePercent, 3) << "the called last wave counts for the assist";
  EXPECT_EQ(Fight::money, 350);
  EXPECT_EQ(WinWindow::StatEarn, 140);
  ASSERT_TRUE(scene.ui->moneyPlusForNextWave);
  EXPECT_TRUE(scene.ui->moneyPlusForNextWave->object().activeInHierarchy());
  EXPECT_EQ(scene.ui->moneyPlusForNextWave->text(), "+100");

  // The marker rises, fades and goes; the wave's start services ran once only.
  engine::AppLoop::RunFrames(120);
  EXPECT_FALSE(scene.ui->moneyPlusForNextWave->object().activeSelf());
  EXPECT_EQ(CareManager::CarePercent, 3);
  scene.Close();
}

// The first wave waits a long count for a tap on the skull: each shown countdown says in words
// that a tap starts the wave.
TEST(NextWave, EachCountdownSaysThatATapStartsTheWave) {
  engine::Preferences::DeleteAll();
  TutorManager::isActive = false;
  FightScene scene;
  ASSERT_TRUE(scene.Open({1280, 720}, true, kSeveralWaves));
  StartPointManager& countdown = *scene.map->SPManger;
  for (int frame = 0; frame < 600 && !countdown.isActive; ++frame) engine::AppLoop::RunFrames(1);
  ASSERT_TRUE(countdown.isActive);
  int shown = 0;
  for (const auto& indicator : countdown.aSpObj) {
    if (!indicator || !indicator->object().activeInHierarchy()) continue;
    ++shown;
    const engine::Object* hint = indicator->object().FindDeep("TapHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy());
    const auto* words = hint->Find("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(words->text(), engine::Localization::Get("entry_tap_hint"));
    EXPECT_NE(words->text(), "entry_tap_hint");
  }
  EXPECT_GT(shown, 0);
  scene.Close();
}

}  // namespace
