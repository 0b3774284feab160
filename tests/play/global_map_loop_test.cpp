#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/driver.h"
#include "bot_fight.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/preloader.h"
#include "core/privacy_policy_window.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/gl_top_panel.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "platform/base/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "play/fresh_process.h"

namespace {

constexpr int kLongWait = 3 * PlayDriver::kDefaultWaitFrames;
// A scene change from the end window's button, through the preloader.
constexpr int kSceneChangeFrames = 20 * 60;
// The rewards' flight from the sector into the top panel, with its count-up.
constexpr int kRewardFlightFrames = 4 * 60;
constexpr int kTapFrames = 2;
constexpr int kSettleFrames = 10;
constexpr uint64_t kSeed = 3;

bool InFight(int level) {
  return engine::SceneManager::ActiveName() == Preloader::kFightScene && UIManager::instance &&
         GlobalVars::CurrLevel == level;
}

bool OnMap() { return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(1); }

SectorState StateOf(int level) { return GlobalManager::instance->GetGSectorByLevel(level)->currState; }

// A new player on an empty folder, played by taps alone: the two lesson fights, the map with the
// rewards flying in, the research lesson to the first upgrades, level 3 entered from its sector and
// won, its rewards flying in and the next sector open; after a restart all of it is still there.
// The fights are the bot's, which taps as a player does and follows the lessons.
class GlobalMapLoop : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder);
    options.userDir = folder;
    options.headless = true;
  }
  void TearDown() override {
    driver.Close();
    std::filesystem::remove_all(folder);
  }

  // Plays the fight of `level` to its end window and taps its way out: on after a win, back to the
  // map after a loss. Whether it was won, in `won`.
  void PlayTheFight(int level, bool& won) {
    ASSERT_TRUE(driver.RunUntil([level] { return InFight(level); }, "the fight", kLongWait))
        << driver.error();
    const BotResult result = PlayFight(driver, {});
    ASSERT_TRUE(result.failure.empty()) << "level " << level << ": " << result.failure;
    won = result.won;
    const std::string button = won ? "Continue" : "Buttons/Exit";
    const UIManager* ended = UIManager::instance;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
          if (!InFight(level) || UIManager::instance != ended) return true;
          driver.RunFrames(kTapFrames);
          driver.Tap(button);
          return false;
        },
        "the way out of the end window", kSceneChangeFrames))
        << driver.error();
  }
  void WinTheFight(int level) {
    bool won = false;
    PlayTheFight(level, won);
    EXPECT_TRUE(won) << "level " << level;
  }

  // Level 3 is a real fight that the player may lose: it tries again from its sector, as a player
  // does, up to three times.
  void WinLevelThree() {
    constexpr int kTries = 3;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
      bool won = false;
      PlayTheFight(3, won);
      if (HasFatalFailure() || won) return;
      ASSERT_TRUE(driver.RunUntil(OnMap, "the global map after a loss", kLongWait)) << driver.error();
      driver.RunFrames(kSettleFrames);
      const GSector* sector = GlobalManager::instance->GetGSectorByLevel(3);
      const MapCell cell{sector->coordX, sector->coordY};
      GlobalManager::instance->OnSector(cell);  // the sector's tap: chosen, then entered
      driver.RunFrames(kTapFrames);
      GlobalManager::instance->OnSector(cell);
    }
    FAIL() << "level 3 lost " << kTries << " times";
  }

  // The amounts the last win paid fly into the top panel: the panel first shows the wallet
  // without them and counts up to it.
  void WatchTheRewardsFlyIn() {
    const int crystalsWon = WinBoxesManager::GetCrysNum;
    ASSERT_GT(crystalsWon, 0) << "the win paid crystals";
    engine::Object* flying = engine::World::Find("Canvas/Rewards/Crystals");
    ASSERT_NE(flying, nullptr);
    EXPECT_TRUE(flying->activeSelf());
    EXPECT_EQ(GLTopPanel::instance->crystallTxt->text(),
              std::to_string(GlobalVars::CrystalNum - crystalsWon));
    driver.RunFrames(kRewardFlightFrames);
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_EQ(GLTopPanel::instance->crystallTxt->text(), std::to_string(GlobalVars::CrystalNum));
    EXPECT_EQ(WinBoxesManager::GetCrysNum, 0) << "paid once, not again at the next visit";
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("iron-loop-" + std::to_string(::getpid()));
  PlayDriver::Options options;
  PlayDriver driver;
};

TEST_F(GlobalMapLoop, FromTheFirstFightsToLevelFourByTapsAloneAndBackAfterARestart) {
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  engine::Random::Seed(kSeed);
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.AnswerConsent()) << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return engine::World::FindComponent<PrivacyPolicyWindow>() != nullptr; },
                              "the privacy window"))
      << driver.error();
  driver.RunFrames(1);
  ASSERT_TRUE(driver.Tap("Accept")) << driver.error();

  // The first win leads straight into the second fight, the second to the map.
  WinTheFight(1);
  const int fuel = GlobalVars::FuelNum;
  WinTheFight(2);
  ASSERT_TRUE(driver.RunUntil(OnMap, "the global map", kLongWait)) << driver.error();
  EXPECT_EQ(GlobalVars::FuelNum, fuel) << "the lesson fights take no fuel";
  WatchTheRewardsFlyIn();
  EXPECT_EQ(StateOf(3), SectorState::Red) << "the next sector";
  EXPECT_EQ(StateOf(4), SectorState::Fog);

  // The research lesson, by taps on its highlight: the upgrade window opens on the first tree
  // with the siege house's first node chosen and buys it, then the minigun's, closes the window
  // and points at level 3's sector, which the last two taps choose and enter.
  ASSERT_TRUE(TutorManager::isActive);
  const int goldBeforeResearch = GlobalVars::GoldNum;
  ASSERT_TRUE(driver.RunUntil(
      [this] {
        if (!InFight(3) && driver.Tap("Dim/Mask")) driver.RunFrames(30);
        return InFight(3);
      },
      "level 3's fight", kLongWait))
      << driver.error();
  ASSERT_EQ(GLU::updates.size(), static_cast<size_t>(GLU::kCategoryCount));
  EXPECT_EQ(GLU::updates[0][0], 1);
  EXPECT_EQ(GLU::updates[1][0], 1);
  EXPECT_LT(GlobalVars::GoldNum, goldBeforeResearch) << "the two nodes were paid for";
  EXPECT_EQ(GlobalVars::FuelNum, fuel - GlobalVars::FUEL_ON_LEVEL);

  WinLevelThree();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(driver.RunUntil(OnMap, "the global map after level 3", kLongWait)) << driver.error();
  EXPECT_GT(GlobalVars::levels_normal[2], 0) << "level 3 stored as won";
  const std::vector<int> results(GlobalVars::levels_normal.begin(), GlobalVars::levels_normal.begin() + 3);
  WatchTheRewardsFlyIn();
  EXPECT_EQ(StateOf(3), SectorState::Green);
  EXPECT_EQ(StateOf(4), SectorState::Red) << "the sector after level 3";
  const int gold = GlobalVars::GoldNum;
  const int crystals = GlobalVars::CrystalNum;
  const int fuelAfter = GlobalVars::FuelNum;

  // A new process over the same folder: the game's statics as a fresh start has them.
  driver.Close();
  ForgetTheRun();
  WinBoxesManager::ResetWon();
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  ASSERT_TRUE(driver.Start()) << driver.error();
  ASSERT_TRUE(driver.RunUntil(OnMap, "the global map after the restart", kLongWait)) << driver.error();
  EXPECT_EQ(std::vector<int>(GlobalVars::levels_normal.begin(), GlobalVars::levels_normal.begin() + 3),
            results)
      << "the three results, each the armour kept";
  EXPECT_EQ(GLU::updates[0][0], 1);
  EXPECT_EQ(GLU::updates[1][0], 1);
  EXPECT_EQ(GlobalVars::CrystalNum, crystals);
  EXPECT_EQ(GlobalVars::GoldNum, gold);
  EXPECT_GE(GlobalVars::FuelNum, fuelAfter) << "fuel only refills while away";
  EXPECT_EQ(GlobalVars::CurrChapter, 1);
  EXPECT_EQ(StateOf(4), SectorState::Red);
  EXPECT_FALSE(TutorManager::isActive) << "the research lesson is not taught twice";
}

}  // namespace
