#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/driver.h"
#include "battlefield/map.h"
#include "collections/inola.h"
#include "core/afx.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/setting_windows.h"
#include "core/time_manager.h"
#include "enemies/info_enemy.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/air_help.h"
#include "global_map/attack_manager.h"
#include "global_map/booms_animation_under_attack.h"
#include "global_map/gl_main_menu.h"
#include "global_map/gl_top_panel.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/gsector_mode_window.h"
#include "global_map/new_level_weap_window.h"
#include "platform/audio/sound_pool.h"
#include "platform/base/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "store/get_window.h"
#include "store/shop.h"
#include "store/subscribes.h"

namespace {

using engine::World;

constexpr int kSettle = 10;
constexpr int64_t kStartClock = 1'800'000'000;  // a fixed date for the injected clock
int64_t clockNow = kStartClock;

// A player on the global map whose levels carry the given normal-mode results (level 1 first),
// with the clock under the test's hand.
class GlobalMapScene : public testing::Test {
 protected:
  void SetUp() override {
    clockNow = kStartClock;
    engine::Clock::Override([] { return clockNow; });
    ASSERT_TRUE(driver.Open(options)) << driver.error();
    PrefsM::SetINIT(2, '1');
    // Paid and took the daily bonus today: no timed offer or bonus joins the window queue here.
    PrefsM::SavePay();
    PrefsM::SaveGetEveryDay();
  }
  void TearDown() override { engine::Clock::Override({}); }

  void Results(std::initializer_list<int> normal, int complete = 0) {
    for (auto* results : {&GlobalVars::levels_normal, &GlobalVars::levels_escape, &GlobalVars::levels_night,
                          &GlobalVars::levels_survive})
      results->assign(GlobalVars::ALL_LEVEL_NUM, 0);
    size_t i = 0;
    for (int result : normal) GlobalVars::levels_normal[i++] = result;
    for (size_t level = 0; level < static_cast<size_t>(complete); ++level) {
      GlobalVars::levels_escape[level] = 10;
      GlobalVars::levels_night[level] = 100;
    }
    PrefsM::SaveLevels();
  }

  // The research lesson bought the first upgrade: level 3 and on are entered from the map.
  static void FirstUpgradeBought() {
    GLU::updates.assign(GLU::kCategoryCount, std::vector<int>(PrefsM::kUpgradeFlagLength, 0));
    GLU::updates[0][0] = 1;
    PrefsM::SaveUpdates();
  }

  void OpenMap() {
    PrefsM::SaveResources();
    driver.RunFrames(1);
    ASSERT_TRUE(driver.Start()) << driver.error();
    ASSERT_TRUE(driver.RunUntil(
        [] { return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(1); },
        "the global map", 3 * PlayDriver::kDefaultWaitFrames))
        << driver.error();
    driver.RunFrames(kSettle);
  }

  static GSector& Sector(int level) {
    GSector* sector = GlobalManager::instance->GetGSectorByLevel(level);
    EXPECT_NE(sector, nullptr) << level;
    return *sector;
  }

  void TapSector(int level) { TapSector(Sector(level)); }
  void TapSector(const GSector& sector) {
    ASSERT_TRUE(driver.TapCell(4 * sector.coordX + 2, 4 * sector.coordY + 2)) << driver.error();
    driver.RunFrames(kSettle);
  }

  // The first main button.
  static engine::Object& SettingsButton() { return *GLMainMenu::instance->MainButtons.front(); }

  void PressKey(engine::Key key) {
    engine::Input::InjectKey(key, true);
    driver.RunFrames(1);
    engine::Input::InjectKey(key, false);
    driver.RunFrames(kSettle);
  }

  bool WaitForScene(const char* scene) {
    return driver.RunUntil([scene] { return engine::SceneManager::ActiveName() == scene; }, scene,
                           3 * PlayDriver::kDefaultWaitFrames);
  }

  PlayDriver::Options options;
  PlayDriver driver;
};

TEST_F(GlobalMapScene, SectorsShowWhatIsWonPlayableAndHidden) {
  Results({100, 100, 60});
  OpenMap();
  EXPECT_EQ(Sector(1).currState, SectorState::Green);
  EXPECT_EQ(Sector(3).currState, SectorState::Green);
  EXPECT_EQ(Sector(4).currState, SectorState::Red) << "beside the won 3";
  for (int level = 5; level <= 9; ++level) EXPECT_EQ(Sector(level).currState, SectorState::Fog) << level;
  EXPECT_TRUE(Sector(1).winBadge->activeSelf());
  EXPECT_FALSE(Sector(3).winBadge->activeSelf());
  // Level 3 won with 60 still offers 40 crystals and 40 % of its 49 gold.
  EXPECT_EQ(Sector(3).miniPanel->crysTxt->text(), "+40");
  EXPECT_EQ(Sector(3).miniPanel->goldTxt->text(), "+20");
  EXPECT_EQ(Sector(4).miniPanel->crysTxt->text(), "+100");
}

TEST_F(GlobalMapScene, ATapSelectsASecondTapEntersTheFightForTenFuel) {
  Results({100, 100, 100});
  GlobalVars::FuelNum = 25;
  OpenMap();
  TapSector(5);
  EXPECT_FALSE(GlobalManager::currSelectedSector) << "fog selects nothing";
  TapSector(4);
  ASSERT_EQ(GlobalManager::currSelectedSector.TryGet(), &Sector(4));
  EXPECT_TRUE(Sector(4).selecter->activeSelf());
  clockNow += 45;  // 45 s of the fuel's minute served on the map
  driver.RunFrames(2);
  TapSector(4);
  ASSERT_TRUE(WaitForScene(Preloader::kFightScene)) << driver.error();
  EXPECT_EQ(GlobalVars::CurrLevel, 4);
  EXPECT_EQ(GlobalVars::FightMode, FightMode::Normal);
  EXPECT_EQ(GlobalVars::FuelNum, 15);
  EXPECT_EQ(ExtPrefs::GetInt("fuel", 0), 15);
  // The entry restarts the minute: the stamp is the entry's moment, so the next count starts afresh.
  PrefsM::LoadLastTime();
  EXPECT_EQ(GlobalVars::LastTime, TimeManager::Now());
}

TEST_F(GlobalMapScene, TooLittleFuelEntersNothing) {
  Results({100, 100, 100});
  GlobalVars::FuelNum = 9;
  OpenMap();
  TapSector(4);
  TapSector(4);
  driver.RunFrames(PlayDriver::kDefaultWaitFrames / 10);
  EXPECT_EQ(engine::SceneManager::ActiveName(), "GlobalMenu");
  EXPECT_EQ(GlobalVars::FuelNum, 9);
}

// A level without its level text (411, the last before the ones under construction, is written
// last): its fight cannot start, and the player is back on the map with the fuel the entry took.
TEST_F(GlobalMapScene, AFightThatCannotStartGivesTheFuelBack) {
  Results({100, 100, 100, 100});
  GlobalVars::FuelNum = 40;
  OpenMap();
  TapSector(5);
  EXPECT_EQ(GlobalVars::FuelNum, 40);
  GSector& sector = Sector(5);
  // Every level of the campaign has its text; one beyond it, opened for the test, has none.
  GlobalVars::CURR_END_LEVEL = GlobalVars::ALL_LEVEL_NUM;
  sector.levelNum = GlobalVars::ALL_LEVEL_NUM - 1;
  TapSector(sector);
  EXPECT_EQ(GlobalVars::FuelNum, 30) << "paid on entry";
  ASSERT_TRUE(driver.RunUntil([] { return GlobalManager::instance == nullptr; }, "leaving the map"))
      << driver.error();
  ASSERT_TRUE(driver.RunUntil([] { return GlobalManager::instance != nullptr; }, "the map again",
                              3 * PlayDriver::kDefaultWaitFrames))
      << driver.error();
  EXPECT_EQ(GlobalVars::FuelNum, 40);
  EXPECT_EQ(ExtPrefs::GetInt("fuel", 0), 40);
}

TEST_F(GlobalMapScene, FuelRefillsForTheTimeAwayAndNotForAClockSetBack) {
  Results({100, 100, 100});
  GlobalVars::FuelNum = 37;
  PrefsM::SaveLastTime(30 * 60 + 20);
  OpenMap();
  EXPECT_EQ(GlobalVars::FuelNum, 67);
  EXPECT_EQ(GLTopPanel::instance->FuelTxt->text(), "67/100");
  driver.RunFrames(61);
  EXPECT_EQ(GLTopPanel::instance->FuelTimeTxt->text(), "00:40") << "20 s of the minute were served away";
  driver.RunFrames(60);
  EXPECT_EQ(GLTopPanel::instance->FuelTimeTxt->text(), "00:39");

  clockNow -= 3 * 3600;  // the device's clock put back three hours
  World::BroadcastFocus(false);
  World::BroadcastFocus(true);
  driver.RunFrames(2);
  EXPECT_EQ(GlobalVars::FuelNum, 67);

  clockNow += 10 * 60;  // ten minutes from the new time
  World::BroadcastFocus(true);
  driver.RunFrames(2);
  EXPECT_EQ(GlobalVars::FuelNum, 77);
  EXPECT_EQ(ExtPrefs::GetInt("fuel", 0), 77);
}

TEST_F(GlobalMapScene, UnlimitedFuelEntersForFree) {
  Results({100, 100, 100});
  GlobalVars::FuelNum = 0;
  PrefsM::SaveAddInfLife();  // a day of unlimited fuel
  OpenMap();
  EXPECT_EQ(GLTopPanel::instance->FuelTxt->text(), "inf");
  EXPECT_EQ(GLTopPanel::instance->FuelTimeTxt->text(), "~24h");
  clockNow += 18 * 3600 + 20 * 60;  // 5 h 40 min left
  driver.RunFrames(61);
  EXPECT_EQ(GLTopPanel::instance->FuelTimeTxt->text(), "~6h");
  TapSector(4);
  TapSector(4);
  ASSERT_TRUE(WaitForScene(Preloader::kFightScene)) << driver.error();
  EXPECT_EQ(GlobalVars::FuelNum, 0);
}

// The gold badge's week of unlimited fuel, bought in the shop: the tank stands full, the timer shows
// no end, and a fight is entered without paying.
TEST_F(GlobalMapScene, TheGoldBadgeKeepsTheTankFullAndEntersForFree) {
  Results({100, 100, 100});
  GlobalVars::FuelNum = 20;
  OpenMap();
  Subscribes::Activate(2);
  World::BroadcastFocus(true);
  driver.RunFrames(2);
  EXPECT_EQ(GlobalVars::FuelNum, GlobalVars::MAX_FUEL);
  EXPECT_EQ(GLTopPanel::instance->FuelTxt->text(), "inf");
  EXPECT_EQ(GLTopPanel::instance->FuelTimeTxt->text(), "\u221E");
  EXPECT_TRUE(GlobalManager::IsInfinityLife());
  TapSector(4);
  TapSector(4);
  ASSERT_TRUE(WaitForScene(Preloader::kFightScene)) << driver.error();
  EXPECT_EQ(GlobalVars::FuelNum, GlobalVars::MAX_FUEL) << "nothing paid";
  clockNow += Subscribes::kWeekSeconds;
  EXPECT_FALSE(GlobalManager::IsInfinityLife()) << "the week is over";
}

TEST_F(GlobalMapScene, WonNeighboursRaiseTheTowersDamageInTheSectorsFight) {
  Results({100, 100});
  FirstUpgradeBought();
  GlobalVars::FuelNum = 50;
  OpenMap();
  GLU::other_Sector_neighbors_plus_damage = 500;
  TapSector(3);
  EXPECT_EQ(GlobalManager::arrowCounter, 1) << "level 1 beside it is won with 100";
  EXPECT_FLOAT_EQ(GLU::other_Sector_damage, 1.05f);
  driver.RunFrames(40);
  EXPECT_TRUE(Sector(3).arrow1txt->object().activeSelf() || Sector(3).arrow2txt->object().activeSelf() ||
              Sector(3).arrow3txt->object().activeSelf() || Sector(3).arrow4txt->object().activeSelf());
  TapSector(3);
  ASSERT_TRUE(WaitForScene(Preloader::kFightScene)) << driver.error();
  EXPECT_FLOAT_EQ(GLU::enteredSectorDamage, 1.05f);
}

TEST_F(GlobalMapScene, TheAttackedSectorPaysItsRewardAndShowsNoArrows) {
  Results({100, 100, 100, 100}, 4);
  AttackManager::AttackLevelNum = 2;
  PrefsM::SaveAttackLevel();
  GlobalVars::FuelNum = 30;
  OpenMap();
  GSector& attacked = Sector(2);
  EXPECT_EQ(attacked.currState, SectorState::UnderAttack);
  EXPECT_TRUE(attacked.underAttackIco->activeSelf());
  EXPECT_EQ(attacked.miniPanel->crysTxt->text(), "+20");
  EXPECT_EQ(attacked.miniPanel->goldTxt->text(), "+" + std::to_string(AttackManager::GetGoldReward()));
  EXPECT_EQ(AttackManager::instance->goldNumTxt->text(), attacked.miniPanel->goldTxt->text());
  // Explosions go off round the attack mark, each inside the ellipse about it.
  auto* booms = attacked.underAttackIco->GetComponent<BoomsAnimationUnderAttack>();
  ASSERT_NE(booms, nullptr);
  int wentOff = 0;
  for (int frame = 0; frame < 120; ++frame) {
    driver.RunFrames(1);
    for (const engine::Ref<engine::Object>& boom : booms->booms) {
      if (!boom->activeSelf()) continue;
      ++wentOff;
      const glm::vec3 at = boom->transform().localPosition();
      EXPECT_TRUE(BoomsAnimationUnderAttack::InsideBlast(at.x, at.y)) << at.x << ", " << at.y;
    }
  }
  EXPECT_GT(wentOff, 0);
  GLU::other_Sector_neighbors_plus_damage = 500;
  TapSector(2);
  EXPECT_EQ(GlobalManager::arrowCounter, 0);
  EXPECT_FLOAT_EQ(GLU::other_Sector_damage, 1.0f);
  driver.RunFrames(60);  // the panel slides in
  EXPECT_TRUE(driver.Tap("AttackPanel/Face")) << driver.error();
  driver.RunFrames(30);
  EXPECT_TRUE(AttackManager::instance->isPanelOpen);
  EXPECT_TRUE(AttackManager::instance->blockInfo->activeSelf());

  // Won with 100, the attacked sector opens no mode window: the selection's button enters its
  // normal-mode fight, the attack. The panel, open over the sector, is closed first.
  EXPECT_TRUE(driver.Tap("AttackPanel/Face")) << driver.error();
  driver.RunFrames(30);
  EXPECT_FALSE(AttackManager::instance->isPanelOpen);
  ASSERT_EQ(GlobalManager::currSelectedSector.TryGet(), &attacked);
  ASSERT_TRUE(attacked.dopPanel->activeSelf());
  EXPECT_EQ(attacked.miniPanel->dopCrysTxt->text(), "+20");
  EXPECT_EQ(attacked.miniPanel->dopGoldTxt->text(), attacked.miniPanel->goldTxt->text());
  EXPECT_EQ(attacked.fightPriceTxt->text(), "10");
  const glm::vec3 button =
      engine::Camera::main()->WorldToScreenPoint(attacked.inFightBtn->transform().position());
  driver.TapAt({button.x, button.y});
  ASSERT_TRUE(WaitForScene(Preloader::kFightScene)) << driver.error();
  EXPECT_EQ(GlobalVars::CurrLevel, 2);
  EXPECT_TRUE(AttackManager::ThisFightIsAttackLevel());
  EXPECT_EQ(GlobalVars::FuelNum, 20);
}

// The shop opened from the research window for want of gold: closing it brings the research window
// back, and the analytics hear of that window before the bare map.
TEST_F(GlobalMapScene, ClosingTheShopOpenedFromResearchReopensItAndReportsItFirst) {
  Results({100, 100, 100});
  FirstUpgradeBought();
  OpenMap();
  GLMainMenu::toShopFrom = GLMainMenu::ScreenName::Updates;
  GLMainMenu::GoTo("shop_gold", true);
  driver.RunFrames(kSettle);
  GLMainMenu::GoTo("close", true);
  driver.RunFrames(kSettle);
  EXPECT_EQ(GLMainMenu::instance->currentState, "update");
  EXPECT_EQ(GLMainMenu::toShopFrom, GLMainMenu::ScreenName::None);
  std::vector<std::string> screens;
  std::ifstream file(driver.userDir() / "analytics.jsonl");
  for (std::string line; std::getline(file, line);)
    if (line.find("Open_Screen") != std::string::npos) screens.push_back(line);
  ASSERT_GE(screens.size(), 2u);
  EXPECT_NE(screens[screens.size() - 2].find("Upgrades"), std::string::npos) << screens[screens.size() - 2];
  EXPECT_NE(screens.back().find("MainMenu"), std::string::npos) << screens.back();
}

// The "+" beside the gold opens the shop on its gold tab, with the click of every menu choice; the
// shop's close goes back to the bare map.
TEST_F(GlobalMapScene, ThePlusBesideTheGoldOpensTheShopOnItsGoldTab) {
  constexpr int kGoldTab = 2;
  Results({100, 100, 100});
  FirstUpgradeBought();
  OpenMap();
  ASSERT_TRUE(GLTopPanel::instance && GLTopPanel::instance->plusGoldBtn);
  engine::SoundPool* sounds = AFX::instance->lowLatencyPool();
  ASSERT_NE(sounds, nullptr);
  const int click = AFX::instance->nativeIds()[0];
  const int clicks = sounds->PlayingCount(click);
  ASSERT_TRUE(driver.Tap("TopPanel/Gold/Plus")) << driver.error();
  EXPECT_EQ(sounds->PlayingCount(click), clicks + 1);
  driver.RunFrames(kSettle);
  EXPECT_EQ(GLMainMenu::instance->currentState, "shop_gold");
  EXPECT_EQ(Shop::currTabPage, kGoldTab);
  ASSERT_NE(Shop::instance, nullptr);
  EXPECT_TRUE(Shop::instance->object().activeInHierarchy());
  GLMainMenu::GoTo("close", true);
  driver.RunFrames(kSettle);
  EXPECT_EQ(GLMainMenu::instance->currentState, "close");
  EXPECT_FALSE(Shop::instance->object().activeInHierarchy());
}

// The attack lasts until the next day's bonus can be taken: a map opened on that day shows none.
TEST_F(GlobalMapScene, YesterdaysAttackIsOverOnceANewDaysBonusWaits) {
  Results({100, 100, 100, 100}, 4);
  AttackManager::AttackLevelNum = 2;
  PrefsM::SaveAttackLevel();
  clockNow += 24 * 3600;
  OpenMap();
  EXPECT_EQ(AttackManager::AttackLevelNum, 0);
  EXPECT_NE(Sector(2).currState, SectorState::UnderAttack);
  EXPECT_FALSE(Sector(2).underAttackIco->activeSelf());
  ASSERT_NE(AttackManager::instance, nullptr);
  EXPECT_FALSE(AttackManager::instance->object().activeSelf()) << "the panel stays away";
}

// A quest drive still to be found is marked where the player looks for it: beside the mini panel
// of an unwon level, on the badge of a level won with 100 and on the button of its mode.
TEST_F(GlobalMapScene, SectorsMarkTheQuestDrivesStillToBeFound) {
  Results({100, 100, 100});
  Inola::SetDetails();
  Inola::SetUSBParts();
  for (USB& drive : Inola::UsbParts)
    if (drive.levelNum < 10) drive.levelNum = 300;  // none of the placed ones in chapter 1
  Inola::UsbParts[0].levelNum = 4;
  Inola::UsbParts[0].levelDeep = static_cast<int>(FightMode::Normal);
  Inola::UsbParts[1].levelNum = 2;
  Inola::UsbParts[1].levelDeep = static_cast<int>(FightMode::Night);
  PrefsM::SaveInola();
  OpenMap();
  EXPECT_TRUE(Sector(4).usbOnMiniPanel->activeInHierarchy());
  EXPECT_FALSE(Sector(3).usbOnMiniPanel->activeSelf());
  EXPECT_TRUE(Sector(2).usbOnWinBadge->activeInHierarchy());
  EXPECT_FALSE(Sector(1).usbOnWinBadge->activeSelf());
  TapSector(2);
  const auto& marks = GlobalManager::instance->modesWindow->usbOnModeWindow;
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_FALSE(marks[0]->activeSelf()) << "escape";
  EXPECT_TRUE(marks[1]->activeInHierarchy()) << "night";
  EXPECT_FALSE(marks[2]->activeSelf()) << "survival";
}

// Reaching chapter 2 with towers at level 2 queues the window that announces level 3; the main
// buttons stay hidden until it is closed.
TEST_F(GlobalMapScene, TheQueueShowsTheNewTowerLevelAndThenTheMainButtons) {
  Results({100, 100, 100, 100, 100, 100, 100, 100, 100});
  GlobalVars::OpenChapter = 2;
  ExtPrefs::SetInt(GlobalManager::kCurrChapterKey, 1);
  GlobalVars::WeaponCurrLevel = 2;
  PrefsM::SaveWeaponAndBoosters();
  OpenMap();
  driver.RunFrames(90);
  auto* window = World::FindComponent<NewLevelWeapWindow>(true);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->object().activeInHierarchy());
  EXPECT_EQ(window->announcedLevel, 3);
  EXPECT_EQ(ExtPrefs::GetInt("curr_weap_level", 0), 3);
  EXPECT_FALSE(SettingsButton().activeSelf());
  ASSERT_TRUE(driver.Tap("NewLevelWeapWindow/Panel/Ok")) << driver.error();
  driver.RunFrames(kSettle);
  EXPECT_FALSE(window->object().activeInHierarchy());
  EXPECT_TRUE(SettingsButton().activeSelf());
}

// After a won fight the amounts already in the wallet fly from the sector into the top panel,
// which shows the totals less what is still in flight.
TEST_F(GlobalMapScene, TheRewardsOfTheLastFightFlyIntoTheTopPanel) {
  Results({100, 100, 100});
  GlobalVars::CrystalNum = 300;
  GlobalVars::GoldNum = 1049;
  GlobalVars::CurrLevel = 3;
  WinBoxesManager::GetCrysNum = 100;
  WinBoxesManager::GetGoldNum = 49;
  OpenMap();
  auto* crystals = World::Find("Canvas/Rewards/Crystals");
  ASSERT_TRUE(crystals && crystals->activeSelf()) << "in flight";
  EXPECT_EQ(GLTopPanel::instance->crystallTxt->text(), "200");
  driver.RunFrames(4 * 60);
  EXPECT_FALSE(crystals->activeSelf());
  EXPECT_EQ(GLTopPanel::instance->crystallTxt->text(), "300");
  EXPECT_EQ(GLTopPanel::instance->goldTxt->text(), "1 049");
  EXPECT_EQ(WinBoxesManager::GetCrysNum, 0);
  EXPECT_EQ(WinBoxesManager::GetGoldNum, 0);
  EXPECT_EQ(Sector(3).miniPanel->crysTxt->text(), "+0");
}

// The crate comes on the return from a level's first win when the level is a fifth one; a tap
// before it lands does nothing, one after it lands grants its crystals five seconds later.
TEST_F(GlobalMapScene, TheSupplyCrateComesAfterAFifthLevelsFirstWinAndGivesItsCrystals) {
  Results({100, 100, 100, 100, 100});
  GlobalVars::CrystalNum = 150;
  GlobalVars::CurrLevel = 5;
  WinBoxesManager::GetCrysNum = 100;
  OpenMap();
  auto* crate = World::FindComponent<AirHelp>(true);
  ASSERT_NE(crate, nullptr);
  ASSERT_TRUE(crate->isFlying);
  driver.RunFrames(4 * 60);  // the plane is past the middle of its six seconds: the crate falls
  ASSERT_FALSE(crate->isCompleteDrop);
  crate->OpenCrate();
  EXPECT_FALSE(crate->bigBox->activeSelf()) << "a falling crate does not open";
  ASSERT_TRUE(driver.RunUntil([crate] { return crate->isCompleteDrop; }, "the landing"));
  engine::Camera* camera = engine::Camera::main();
  const glm::vec3 at = camera->WorldToScreenPoint(crate->box->transform().position());
  // A window of the queue closed during the flight frees the map, as the data drive's window does.
  Map::IsLockMove = false;
  driver.TapAt({at.x, at.y});
  driver.RunFrames(2);
  EXPECT_TRUE(crate->bigBox->activeSelf());
  EXPECT_EQ(crate->crysNumTxt->text(), "+ 10");
  EXPECT_FALSE(GlobalManager::currSelectedSector) << "the crate's tap selects no sector under it";
  EXPECT_EQ(GlobalVars::CrystalNum, 150);
  driver.RunFrames(5 * 60 + 2);
  EXPECT_EQ(GlobalVars::CrystalNum, 160);
  EXPECT_EQ(ExtPrefs::GetInt("crystals", 0), 160);
  // The popup names the crystals added; closing it gives the map back.
  ASSERT_TRUE(crate->getWindow && crate->getWindow->object().activeInHierarchy());
  EXPECT_EQ(crate->getWindow->CrystalsTxt->text(), "10");
  ASSERT_TRUE(driver.Tap("SupplyReward/Panel/Ok")) << driver.error();
  driver.RunFrames(kSettle);
  EXPECT_FALSE(crate->getWindow->object().activeInHierarchy());
  EXPECT_FALSE(Map::IsLockMove);
  EXPECT_TRUE(SettingsButton().activeSelf()) << "the menu's buttons are back";
  crate->OpenCrate();
  driver.RunFrames(6 * 60);
  EXPECT_EQ(GlobalVars::CrystalNum, 160) << "one flight grants once";
}

TEST_F(GlobalMapScene, NoCrateAfterAnotherLevelOrAReplay) {
  Results({100, 100, 100, 100, 100, 100});
  GlobalVars::CurrLevel = 6;
  WinBoxesManager::GetCrysNum = 100;
  OpenMap();
  EXPECT_FALSE(World::FindComponent<AirHelp>(true)->isFlying);
}

// The last level of chapter 1 won: the return builds chapter 1, then chapter 2 slides in from the
// right and is the chapter opened; the next visit shows it at once, without a second slide.
TEST_F(GlobalMapScene, AReachedChapterSlidesInOnce) {
  Results({100, 100, 100, 100, 100, 100, 100, 100, 100});
  GlobalVars::CurrLevel = 9;
  PrefsM::SaveResources();
  driver.RunFrames(1);
  ASSERT_TRUE(driver.Start()) << driver.error();
  const auto chapterTwoShown = [] {
    return GlobalManager::instance && GlobalManager::instance->GetGSectorByLevel(10);
  };
  ASSERT_TRUE(driver.RunUntil(chapterTwoShown, "chapter 2", 3 * PlayDriver::kDefaultWaitFrames))
      << driver.error();
  EXPECT_EQ(GlobalVars::EndChapter, 2);
  EXPECT_EQ(GlobalVars::CurrChapter, 2);
  EXPECT_EQ(GlobalVars::OpenChapter, 2);
  EXPECT_EQ(ExtPrefs::GetInt(pref_keys::kOpenChapter, 0), 2);
  EXPECT_TRUE(GlobalManager::instance->isGMMove) << "the new chapter slides in";
  driver.RunFrames(60);
  EXPECT_FALSE(GlobalManager::instance->isGMMove);
  EXPECT_EQ(Sector(10).currState, SectorState::Red);
  EXPECT_EQ(Sector(11).currState, SectorState::Fog);
  EXPECT_TRUE(GlobalManager::instance->prevChapterBtn->activeSelf());
  EXPECT_FALSE(GlobalManager::instance->nextChapterBtn->activeSelf());

  GlobalManager::GoToScene(SceneName::GlobalMap);
  ASSERT_TRUE(driver.RunUntil([] { return GlobalManager::instance == nullptr; }, "the map's scene to end"))
      << driver.error();
  ASSERT_TRUE(driver.RunUntil(chapterTwoShown, "the map again", 3 * PlayDriver::kDefaultWaitFrames))
      << driver.error();
  EXPECT_FALSE(GlobalManager::instance->isGMMove);
  EXPECT_EQ(GlobalVars::CurrChapter, 2);
}

}  // namespace

namespace {

// A player whose best level brings new kinds within reach sees the mark on the encyclopedia
// button; a tap opens the encyclopedia with those kinds listed, and the mark goes and stays gone
// at the next start of the map.
TEST_F(GlobalMapScene, TheEncyclopediaButtonCarriesAMarkUntilItsWindowIsOpened) {
  Results({100, 100, 60});
  OpenMap();
  ASSERT_TRUE(GlobalManager::instance->exclamationOnWIKIBtn);
  EXPECT_TRUE(GlobalManager::instance->exclamationOnWIKIBtn->activeSelf());

  ASSERT_TRUE(driver.Tap("EnemiesButton")) << driver.error();
  driver.RunFrames(kSettle);
  InfoEnemy* window = World::FindComponent<InfoEnemy>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->object().activeInHierarchy());
  EXPECT_GT(window->counter, 0);
  EXPECT_EQ(ExtPrefs::GetInt(pref_keys::kEnemyInfoCount, 0), window->counter);
  EXPECT_FALSE(GlobalManager::instance->exclamationOnWIKIBtn->activeSelf());
  EXPECT_FALSE(InfoEnemy::IsCheckForNew());
  EXPECT_FALSE(GLTopPanel::instance->object().activeSelf()) << "the window reaches where the wallet stands";

  // Its close button is the way back to the map.
  ASSERT_TRUE(driver.Tap("EnemyInfoWindow/Panel/Close")) << driver.error();
  driver.RunFrames(kSettle);
  EXPECT_FALSE(window->object().activeInHierarchy());
  EXPECT_EQ(GLMainMenu::instance->currentState, "close");
  EXPECT_TRUE(GLTopPanel::instance->object().activeSelf());
}

// The back keys close the settings window to the map, as its close button does; on the bare map
// they do nothing.
TEST_F(GlobalMapScene, EscapeOrHomeClosesTheSettingsWindowToTheMap) {
  Results({100, 100, 60});
  OpenMap();
  auto* settings = World::FindComponent<SettingWindow>(true);
  ASSERT_NE(settings, nullptr);
  for (const engine::Key key : {engine::Key::Escape, engine::Key::Home}) {
    PressKey(key);
    EXPECT_EQ(GLMainMenu::instance->currentState, "close");
    EXPECT_TRUE(SettingsButton().activeSelf());

    ASSERT_TRUE(driver.Tap(SettingsButton().Path())) << driver.error();
    driver.RunFrames(kSettle);
    ASSERT_TRUE(settings->object().activeInHierarchy());
    EXPECT_EQ(GLMainMenu::instance->currentState, "settings");
    EXPECT_FALSE(SettingsButton().activeSelf());

    PressKey(key);
    EXPECT_FALSE(settings->object().activeInHierarchy());
    EXPECT_EQ(GLMainMenu::instance->currentState, "close");
    EXPECT_TRUE(SettingsButton().activeSelf());
    EXPECT_FALSE(Map::IsLockMove);
  }
}

}  // namespace

namespace {

// The map's own buttons at a window size: a player with a quest drive has every one of them.
class MapButtons : public GlobalMapScene, public testing::WithParamInterface<glm::ivec2> {
 protected:
  MapButtons() { options.size = GetParam(); }

  // The controls shown on the canvas, by the map element they belong to ("EnemiesButton",
  // "ChapterBar").
  std::map<std::string, std::vector<engine::UiRect>> ShownControls() const {
    std::map<std::string, std::vector<engine::UiRect>> shown;
    constexpr std::string_view kCanvas = "Canvas/";
    for (const auto& control : driver.Layout().controls) {
      if (!control.path.starts_with(kCanvas)) continue;
      const std::string rest = control.path.substr(kCanvas.size());
      shown[rest.substr(0, rest.find('/'))].push_back(control.screenRect);
    }
    return shown;
  }
};

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  const glm::vec2 low = glm::max(a.min, b.min);
  const glm::vec2 high = glm::min(a.max(), b.max());
  return low.x < high.x && low.y < high.y;
}

// No button of the map lies over another, on a wide screen or a 4:3 one, and opening a screen of
// the menu takes the encyclopedia's button away with the others: it once stood on the quest's
// button and stayed over the corner of the quest's machine room.
TEST_P(MapButtons, StandApartAndLeaveWhenAScreenOpens) {
  Results({100, 100, 100, 100, 100});
  FirstUpgradeBought();
  Inola::SetDetails();
  Inola::SetUSBParts();
  Inola::UsbParts.front().isFind = true;
  PrefsM::SaveInola();
  OpenMap();

  const auto shown = ShownControls();
  ASSERT_TRUE(shown.contains("EnemiesButton"));
  ASSERT_TRUE(shown.contains("ButtonInola"));
  ASSERT_TRUE(shown.contains("ChapterBar"));
  for (auto a = shown.begin(); a != shown.end(); ++a)
    for (auto b = std::next(a); b != shown.end(); ++b)
      for (const engine::UiRect& ra : a->second)
        for (const engine::UiRect& rb : b->second)
          EXPECT_FALSE(Overlap(ra, rb)) << a->first << " lies over " << b->first;

  GLMainMenu::GoTo("inola_machine", true);
  driver.RunFrames(kSettle);
  for (const engine::Ref<engine::Object>& button : GLMainMenu::instance->MainButtons)
    EXPECT_FALSE(button->activeSelf()) << button->name();
  EXPECT_FALSE(ShownControls().contains("EnemiesButton"));

  GLMainMenu::GoTo("close", true);
  driver.RunFrames(kSettle);
  EXPECT_TRUE(ShownControls().contains("EnemiesButton"));
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, MapButtons,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768}), [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
