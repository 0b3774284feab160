#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/driver.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/scene/scene_manager.h"
#include "store/ads_before_fight.h"

// The game played by taps on a user folder of the test's own, which a restart of the game (a
// second driver opened on the same folder) reads back; the folder goes with the test. The player
// has accepted the privacy terms, so no window stands before the start.
class PlayerFolderTest : public testing::Test {
 protected:
  explicit PlayerFolderTest(const std::string& name)
      : folder(std::filesystem::temp_directory_path() / ("iron-" + name + "-" + std::to_string(::getpid()))) {
  }

  void SetUp() override {
    std::filesystem::remove_all(folder);
    Open();
  }
  void TearDown() override {
    driver.Close();
    std::filesystem::remove_all(folder);
  }

  void Open() {
    PlayDriver::Options options;
    options.userDir = folder;
    options.headless = headless;
    ASSERT_TRUE(driver.Open(options)) << driver.error();
    constexpr int kTermsAcceptedFlag = 2;
    PrefsM::SetINIT(kTermsAcceptedFlag, '1');
    driver.RunFrames(1);
  }

  // Past six won levels a fight first offers its money video, and its window holds the map until
  // it is answered; the player declines it.
  void DeclineTheMoneyOffer() {
    if (const AdsBeforeFight* offer = AdsBeforeFight::Current();
        offer && offer->window->activeInHierarchy()) {
      ASSERT_TRUE(driver.Tap("AdsBeforeFight/Window/Panel/Close")) << driver.error();
    }
  }

  // The fight's lesson set aside, as a player who knows it: its highlights hidden, the map it held
  // released, the fight running and its interface shown.
  void StepOutOfTheLesson() {
    TutorManager::HideAll();
    Map::IsLockMove = false;
    Fight::instance->SetPause(false);
    if (UIManager::instance) UIManager::instance->ShowHideMainUI(true);
    driver.RunFrames(kSettleFramesAfterTheLesson);
  }

  // The fight's scene runs with its map built.
  static bool FightIsOn() {
    return engine::SceneManager::ActiveName() == Preloader::kFightScene && Map::instance;
  }

  // A fight just opened, taken up as a player past its lessons: the money offer declined and the
  // lesson set aside.
  void TakeUpTheFight() {
    driver.RunFrames(kSettleFramesInTheFight);
    DeclineTheMoneyOffer();
    if (HasFatalFailure()) return;
    TutorManager::isActive = false;
    StepOutOfTheLesson();
  }

  // The win window's way on, tapped until the fight is left: the button takes taps once the window
  // has opened and counted up.
  void LeaveTheWonFight(int waitFrames) {
    ASSERT_TRUE(driver.RunUntil(
        [this] {
          if (engine::SceneManager::ActiveName() != Preloader::kFightScene) return true;
          driver.Tap("Buttons/Continue");
          return false;
        },
        "the way on", waitFrames))
        << driver.error();
  }

  static constexpr int kSettleFramesInTheFight = 10;
  static constexpr int kSettleFramesAfterTheLesson = 10;
  // Nothing drawn, for a test that goes from scene to scene without holding at the preloader: the
  // taps, the drags and the screen's texts need no picture.
  bool headless = false;
  std::filesystem::path folder;
  PlayDriver driver;
};
