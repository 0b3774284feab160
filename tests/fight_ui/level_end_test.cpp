#include <gtest/gtest.h>

#include "battlefield/start_point_manager.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv_gpgs.h"
#include "collections/capsule_in_fight.h"
#include "collections/capsules.h"
#include "collections/hero_windows.h"
#include "collections/heroes.h"
#include "core/ext_prefs.h"
#include "core/small_windows.h"
#include "enemies/baza.h"
#include "enemies/enemy.h"
#include "enemies/enemy_gift.h"
#include "fight_scene.h"
#include "fight_ui/care_manager.h"
#include "fight_ui/level_exit.h"
#include "global_map/global_manager.h"
#include "global_map/levels_utils.h"
#include "platform/base/numbers.h"
#include "platform/text/localization.h"
#include "platform/ui/text.h"
#include "store/shop.h"

namespace {

// The ends of a fight on a sample level: the win with its rewards per mode, the defeat, and the
// pause window's restart.
class LevelEnd : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Open({1280, 720}, true));
    // A player on the early levels: the results are what each test sets.
    GlobalVars::levels_normal.assign(1000, 0);
    GlobalVars::levels_escape.assign(1000, 0);
    GlobalVars::levels_night.assign(1000, 0);
    GlobalVars::levels_survive.assign(1000, 0);
    GlobalVars::CurrLevel = 7;
    GlobalVars::GoldNum = GlobalVars::CrystalNum = 0;
    GlobalVars::FuelNum = 50;
    EnemyGift::CSumm = 2;
    EnemyGift::GSumm = 30;
    CapsuleInFight::isGet = false;
  }
  void TearDown() override {
    GlobalVars::FightMode = FightMode::Normal;
    scene.Close();
  }

  void Win(FightMode mode) {
    GlobalVars::FightMode = mode;
    scene.ui->StartWinWindow();
  }
  static void Health(float share) { Baza::armor = Baza::totalArmor * share; }
  static int& Best(std::vector<int>& results) {
    return results[static_cast<size_t>(GlobalVars::CurrLevel - 1)];
  }
  static void WonLevels(int count) {
    for (int level = 0; level < count; ++level) GlobalVars::levels_normal[static_cast<size_t>(level)] = 100;
  }

  FightScene scene;
};

TEST_F(LevelEnd, ANormalWinPaysForTheImprovementOnlyAndStoresTheNewBest) {
  const int gold = LevelsUtils::GetGoldOnNormalLevel(7);
  struct Case {
    int before;
    float health;
    int crystals;
    int gold;
    int stored;
    int restCrystals;  // what the line under the bar names as still to win, 0 for "Completed"
  };
  const Case cases[] = {
      {0, 1.0f, 100 + 2, gold + 30, 100, 0},                           // a first win at full health
      {60, 0.855f, 25 + 2, engine::Round(0.25f * gold) + 30, 85, 15},  // a quarter better
      {100, 1.0f, 2, 30, 100, 0},                                      // no better: the gifts only
      {0, 0.004f, 1 + 2, engine::Round(0.01f * gold) + 30, 1, 99},     // a scrap of armour still wins
  };
  for (const Case& one : cases) {
    Best(GlobalVars::levels_normal) = one.before;
    Health(one.health);
    GlobalVars::GoldNum = GlobalVars::CrystalNum = 0;
    scene.ui->openWindow.clear();
    Win(FightMode::Normal);
    EXPECT_EQ(WinBoxesManager::GetCrysNum, one.crystals) << one.before << " " << one.health;
    EXPECT_EQ(WinBoxesManager::GetGoldNum, one.gold) << one.before << " " << one.health;
    EXPECT_EQ(Best(GlobalVars::levels_normal), one.stored) << one.before << " " << one.health;
    // The wallet and the stored results hold the win at once.
    EXPECT_EQ(GlobalVars::CrystalNum, one.crystals);
    EXPECT_EQ(ExtPrefs::GetInt("crystals", -1), one.crystals);
    EXPECT_NE(ExtPrefs::GetString("levels_normal", "").find(std::to_string(one.stored)), std::string::npos);
    // The assist of the next fights follows how much of the bases stood: 0 at full health.
    EXPECT_EQ(CareManager::CarePercent, 5 - engine::Round(5 * one.health));
    // A win with damage says what the level still pays and that a better-kept base wins it.
    const std::string rest = scene.ui->winWindow->winBoxesManager->remainderTxtNormal->text();
    if (one.restCrystals == 0) {
      EXPECT_EQ(rest, engine::Localization::Get("Completed"));
    } else {
      const int restGold =
          engine::Round(static_cast<float>(one.restCrystals) / 100 * static_cast<float>(gold));
      std::string expected = engine::Localization::Get("win_rest_normal");
      expected.replace(expected.find("{0}"), 3, std::to_string(one.restCrystals));
      expected.replace(expected.find("{1}"), 3, std::to_string(restGold));
      EXPECT_EQ(rest, expected);
    }
  }
}

// The win window's bar fills to the bases kept and the crystals count up to what was won, once
// the window has opened: nothing of the fight's end stops them half way.
TEST_F(LevelEnd, TheBarAndTheCountersReachWhatWasWon) {
  Health(0.91f);
  Win(FightMode::Normal);
  WinBoxesManager& boxes = *scene.ui->winWindow->winBoxesManager;
  engine::AppLoop::RunFrames(static_cast<int>((WinWindow::DELAY + 3) * 60));
  EXPECT_NEAR(boxes.currResultIndNormal->fillAmount(), 0.91f, 0.001f);
  EXPECT_EQ(boxes.prevResultIndNormal->fillAmount(), 0);
  EXPECT_EQ(boxes.crysNumTxtNormal->text(), std::to_string(WinBoxesManager::GetCrysNum));
  EXPECT_EQ(boxes.goldNumTxtNormal->text(), std::to_string(WinBoxesManager::GetGoldNum));
}

TEST_F(LevelEnd, EachModePaysByItsOwnMeasure) {
  Best(GlobalVars::levels_escape) = 4;
  Baza::armor = 7;
  Win(FightMode::Escape);
  EXPECT_EQ(WinBoxesManager::GetFuelNum, 3);
  EXPECT_EQ(GlobalVars::FuelNum, 53);
  EXPECT_EQ(WinBoxesManager::GetGoldNum, 30 + LevelsUtils::GetGoldOnEscapeLevel(7) / 10 * 3);
  EXPECT_EQ(Best(GlobalVars::levels_escape), 7);
  EXPECT_EQ(scene.ui->winWindow->winBoxesManager->resultNumTxtEscape->text(), "7 / 10");

  Best(GlobalVars::levels_night) = 100;
  Health(1);
  Win(FightMode::Night);
  EXPECT_EQ(WinBoxesManager::GetGoldNum, 30);
  EXPECT_EQ(scene.ui->winWindow->winBoxesManager->ostatokGoldTxtNight->text(), "Completed");

  Best(GlobalVars::levels_survive) = 10;
  WaveManager::surviveWaveNum = 13;  // the wave under way when the bases fell
  Win(FightMode::Survival);
  EXPECT_EQ(WinBoxesManager::GetCrysNum, 21 - 15 + 2);
  EXPECT_EQ(Best(GlobalVars::levels_survive), 12);

  // A clear-mode fight wins nothing and stores nothing.
  GlobalVars::GoldNum = 0;
  Best(GlobalVars::levels_normal) = 0;
  Win(FightMode::Clear);
  EXPECT_EQ(GlobalVars::GoldNum, 0);
  EXPECT_EQ(Best(GlobalVars::levels_normal), 0);
}

TEST_F(LevelEnd, TheSurvivalPrizeGrowsEveryFiveWaves) {
  const std::pair<int, int> prizes[] = {{-3, 0}, {0, 0},   {1, 1},   {5, 5},
                                        {6, 7},  {10, 15}, {15, 30}, {20, 50}};
  for (const auto& [waves, prize] : prizes)
    EXPECT_EQ(WinBoxesManager::CalcSurvivePrizeByWaveNum(waves), prize) << waves;
}

TEST_F(LevelEnd, TheFirstWinOfLevelOneLeadsStraightIntoLevelTwo) {
  GlobalVars::CurrLevel = 1;
  Health(1);
  Win(FightMode::Normal);
  EXPECT_TRUE(WinWindow::isNextToSector);
  GlobalVars::CurrLevel = 1;
  Win(FightMode::Normal);  // a replay
  EXPECT_FALSE(WinWindow::isNextToSector);
}

// Each hero who fought gets a row with this fight's experience, in the heroes' order; a survival
// win shows none and credits none.
TEST_F(LevelEnd, TheWinShowsARowForEachHeroWhoFoughtAndCreditsTheirExperience) {
  WinWindow& window = *scene.ui->winWindow;
  ASSERT_EQ(window.modules.size(), static_cast<size_t>(Heroes::kHeroCount));
  const auto prepare = [] {
    for (auto& hero : Heroes::heroes) hero.level = 0;
    Heroes::CollectedExp.fill(0);
    Heroes::heroes[1].level = 2;
    Heroes::heroes[4].level = 1;
    Heroes::heroes[1].exp = Heroes::heroes[4].exp = 0;
    Heroes::CollectedExp[1] = Heroes::CollectedExp[4] = 50;
  };
  const auto shownRows = [&window] {
    int shown = 0;
    for (const auto& row : window.modules) shown += row->activeSelf() ? 1 : 0;
    return shown;
  };
  prepare();
  Health(1);
  Win(FightMode::Normal);
  EXPECT_EQ(shownRows(), 2);
  EXPECT_TRUE(window.modules[0]->parent()->activeSelf());
  // The first row is the first hero who fought (hero 2, the minigun's), the second hero 5.
  const auto* first = window.modules[0]->GetComponent<HeroModuleInWin>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->icos[1]->activeSelf());
  EXPECT_FALSE(first->icos[0]->activeSelf());
  EXPECT_TRUE(window.modules[1]->GetComponent<HeroModuleInWin>()->icos[4]->activeSelf());
  EXPECT_GT(Heroes::heroes[1].exp, 0);
  EXPECT_GT(Heroes::heroes[4].exp, 0);

  prepare();
  Win(FightMode::Survival);
  EXPECT_EQ(shownRows(), 0);
  EXPECT_FALSE(window.modules[0]->parent()->activeSelf());
  EXPECT_EQ(Heroes::heroes[1].exp, 0);
}

// Leaving while the capsule was still to come would lose it: the way on waits for the award.
TEST_F(LevelEnd, TheWinsExitWaitsForTheCapsuleTakenInTheFight) {
  Capsules::SetCurrCapsule(0);
  CapsuleInFight::isGet = true;
  Health(1);
  Win(FightMode::Normal);
  WinWindow& window = *scene.ui->winWindow;
  EXPECT_FALSE(window.exitBtn->interactable());
  window.Exit();
  EXPECT_TRUE(GlobalVars::isFight);  // still here
  engine::AppLoop::RunFrames(static_cast<int>(WinWindow::DELAY * 60) + 5);
  EXPECT_GE(Capsules::GetCurrCapsule(), 1);
  EXPECT_TRUE(window.capsuleWinModule->activeSelf());
  EXPECT_TRUE(window.exitBtn->interactable());
  window.Exit();
  EXPECT_FALSE(GlobalVars::isFight);
}

TEST_F(LevelEnd, TheDefeatOffersAWayOnWhateverTheFuelAndSavesOnce) {
  struct Case {
    int levelsWon;
    int fuel;
    bool again;
    bool exit;
  };
  // Before level 2 is won the free retry is the only way on, even without fuel.
  const Case cases[] = {{0, 0, true, false}, {0, 100, true, false}, {2, 9, false, true}, {2, 10, true, true}};
  for (const Case& one : cases) {
    SCOPED_TRACE(one.levelsWon * 1000 + one.fuel);
    GlobalVars::levels_normal.assign(1000, 0);
    WonLevels(one.levelsWon);
    GlobalVars::FuelNum = one.fuel;
    LoseWindow& window = *scene.ui->loseWindow;
    window.isReported = false;
    scene.ui->openWindow.clear();
    Baza::armor = 0;
    scene.map->fight->SetBaseArmor(false);
    EXPECT_EQ(window.AgainBtn->activeSelf(), one.again);
    EXPECT_EQ(window.exitBtn->activeSelf(), one.exit);
    // Usable from the first frame: in place and at full size, not grown in by an animation.
    EXPECT_EQ(window.AgainBtn->transform().localScale(), glm::vec3(1.0f));
    EXPECT_GE(window.AgainBtn->GetComponent<engine::RectTransform>()->size().y, 88);
    EXPECT_EQ(ExtPrefs::GetInt("fuel", -1), one.fuel);

    // The bases go on being hit: the defeat is neither stored nor reported again.
    GlobalVars::FuelNum = one.fuel + 1;
    Baza::Hit(1);
    scene.map->fight->SetBaseArmor(false);
    EXPECT_EQ(ExtPrefs::GetInt("fuel", -1), one.fuel);
  }
}

// A level with one base does not tell of fallen bases.
TEST_F(LevelEnd, TheDefeatSpeaksOfOneBaseOrOfSeveralAsTheLevelHas) {
  std::vector<Baza*>& bases = scene.map->aBazaObj;
  ASSERT_FALSE(bases.empty());
  const std::vector<Baza*> level = bases;
  LoseWindow& window = *scene.ui->loseWindow;
  ASSERT_TRUE(window.loseText);
  for (const size_t count : {size_t{1}, size_t{2}}) {
    SCOPED_TRACE(count);
    bases.assign(count, level.front());
    window.isReported = false;
    scene.ui->openWindow.clear();
    Baza::armor = 0;
    scene.map->fight->SetBaseArmor(false);
    EXPECT_EQ(window.loseText->text(),
              engine::Localization::Get(count == 1 ? "lose_text_one_base" : "lose_text"));
  }
  bases = level;
  EXPECT_NE(engine::Localization::Get("lose_text_one_base"), engine::Localization::Get("lose_text"));
}

// Nor does the win window tell of bases kept.
TEST_F(LevelEnd, TheWinSpeaksOfOneBaseOrOfSeveralAsTheLevelHas) {
  std::vector<Baza*>& bases = scene.map->aBazaObj;
  ASSERT_FALSE(bases.empty());
  const std::vector<Baza*> level = bases;
  const WinBoxesManager& boxes = *scene.ui->winWindow->winBoxesManager;
  ASSERT_EQ(boxes.basesKeptLabels.size(), 2u);
  for (const size_t count : {size_t{1}, size_t{2}}) {
    SCOPED_TRACE(count);
    bases.assign(count, level.front());
    scene.ui->openWindow.clear();
    Win(FightMode::Normal);
    for (const auto& label : boxes.basesKeptLabels)
      EXPECT_EQ(label->text(), engine::Localization::Get(count == 1 ? "win_base_kept" : "win_bases_kept"));
  }
  bases = level;
}

TEST_F(LevelEnd, TheRetryIsFreeUntilLevelFourIsWonAndThenCostsTheLevelsFuel) {
  GlobalVars::FuelNum = 10;
  WonLevels(3);
  LevelExit::PayRetry();
  EXPECT_EQ(GlobalVars::FuelNum, 10);
  WonLevels(4);
  LevelExit::PayRetry();
  EXPECT_EQ(GlobalVars::FuelNum, 0);
  EXPECT_EQ(ExtPrefs::GetInt("fuel", -1), 0);
  EXPECT_FALSE(LevelExit::CanPayRetry());
}

// The restart's fuel badge shows the price only while a restart costs one: a free restart before
// level 4 is won carries no badge.
TEST_F(LevelEnd, TheRestartShowsAFuelPriceOnlyWhenItCostsFuel) {
  PauseWindow& pause = *scene.ui->pauseWindow;
  for (const int won : {3, 4}) {
    WonLevels(won);
    FightScene::Tap(FightScene::Centre(*scene.ui->pauseButton));
    ASSERT_TRUE(pause.object().activeSelf());
    EXPECT_EQ(pause.againFuel->activeSelf(), won == 4) << won << " levels won";
    EXPECT_EQ(pause.againFuelTxt->text(), std::to_string(GlobalVars::FUEL_ON_LEVEL));
    scene.ui->UnPause();
  }
}

// Without a shop to go to, a refused restart leaves the pause window up and the map locked, so the
// player can still resume or leave.
TEST_F(LevelEnd, ARefusedRestartKeepsThePauseWindowWhenNoShopOpens) {
  WonLevels(4);
  GlobalVars::FuelNum = 9;
  scene.ui->shop.Reset();  // a fight scene without the shop
  FightScene::Tap(FightScene::Centre(*scene.ui->pauseButton));
  PauseWindow& pause = *scene.ui->pauseWindow;
  ASSERT_TRUE(pause.object().activeSelf());
  EXPECT_TRUE(pause.exitBtn->activeSelf());
  EXPECT_EQ(pause.levelNumTxt->text(), "7");
  pause.Again();
  ASSERT_TRUE(pause.yesNoWindow->object().activeSelf());
  pause.yesNoWindow->OnYesBtnClick();
  EXPECT_FALSE(pause.yesNoWindow->object().activeSelf());
  EXPECT_TRUE(pause.object().activeSelf());
  EXPECT_TRUE(Map::IsLockMove);
  EXPECT_EQ(GlobalVars::FuelNum, 9);
  EXPECT_FALSE(Fight::isRestartLevelFromPause);

  scene.ui->UnPause();
  EXPECT_FALSE(pause.object().activeSelf());
  EXPECT_FALSE(Map::IsLockMove);
  EXPECT_FALSE(Map::IsPause);
  EXPECT_FALSE(Fight::isGlobalPause);
}

// Minimising the window pauses the application, which is not the pause button: neither the pause
// window nor its quit question opens, and the fight is not held.
TEST_F(LevelEnd, MinimisingTheWindowOpensNeitherThePauseWindowNorItsQuitQuestion) {
  engine::World::BroadcastPause(true);
  engine::World::BroadcastPause(false);
  const PauseWindow& pause = *scene.ui->pauseWindow;
  EXPECT_FALSE(pause.object().activeSelf());
  EXPECT_FALSE(pause.yesNoWindow && pause.yesNoWindow->object().activeSelf());
  EXPECT_FALSE(Map::IsLockMove);
  EXPECT_FALSE(Fight::isGlobalPause);
}

// With the shop in the scene a restart short of fuel opens it on the fuel tab in place of the
// pause window; closing it lets the fight go on.
TEST_F(LevelEnd, ARefusedRestartOpensTheShopsFuelTab) {
  WonLevels(4);
  GlobalVars::FuelNum = 9;
  GlobalManager::isPrewarm = false;
  FightScene::Tap(FightScene::Centre(*scene.ui->pauseButton));
  PauseWindow& pause = *scene.ui->pauseWindow;
  pause.Again();
  pause.yesNoWindow->OnYesBtnClick();
  ASSERT_TRUE(scene.ui->shop && scene.ui->shop->activeSelf());
  EXPECT_EQ(Shop::currTabPage, Shop::kFuelTab);
  EXPECT_FALSE(pause.object().activeSelf());
  EXPECT_EQ(GlobalVars::FuelNum, 9);
  scene.ui->ExitShop();
  EXPECT_FALSE(scene.ui->shop->activeSelf());
  EXPECT_FALSE(Map::IsPause);
  EXPECT_FALSE(Fight::isGlobalPause);
}

TEST_F(LevelEnd, ClosingTheShopResumesTheFightAndEndsThePause) {
  scene.ui->Pause(false);
  ASSERT_TRUE(Map::IsPause);
  scene.ui->ExitShop();
  EXPECT_FALSE(Map::IsPause);
  EXPECT_FALSE(Map::IsLockMove);
  EXPECT_FALSE(Fight::isGlobalPause);
}

// Crystals buy the base back after a defeat: the price is paid only when it is there, the field is
// swept, the window shrinks away and the fight runs on; a later defeat opens the window again.
TEST_F(LevelEnd, APaidRepairClearsTheFieldAndFightsOnAndTooFewCrystalsAreRefused) {
  AchivGPGS::SetAchivs();
  WonLevels(2);
  for (int frame = 0; frame < 1200 && scene.map->fight->aEnemy->empty(); ++frame) {
    if (scene.map->SPManger->isActive) scene.map->SPManger->OnClick();
    engine::AppLoop::RunFrames(1);
  }
  ASSERT_FALSE(scene.map->fight->aEnemy->empty());
  LoseWindow& window = *scene.ui->loseWindow;
  const auto defeat = [&] {
    Baza::armor = 0;
    scene.map->fight->SetBaseArmor(false);
    ASSERT_TRUE(window.object().activeInHierarchy());
    ASSERT_TRUE(window.repairOffer->activeInHierarchy());
  };
  // A tap in the moment the window appears was meant for the field: it buys nothing.
  const auto guardPasses = [] {
    engine::AppLoop::RunFrames(static_cast<int>(std::ceil(LevelExit::kTapGuardSeconds * 60)) + 1);
  };
  defeat();
  GlobalVars::CrystalNum = 100;
  FightScene::Tap(FightScene::Centre(*window.repairOffer->Find("Full")));
  EXPECT_EQ(GlobalVars::CrystalNum, 100) << "a tap as the window opens pays for nothing";
  EXPECT_FLOAT_EQ(Baza::armor, 0);
  guardPasses();
  EXPECT_EQ(window.smallRepairPrice->text(), std::to_string(UIManager::kSmallRepairCrystals));
  EXPECT_EQ(window.smallRepairAmount->text(), "+20%");

  GlobalVars::CrystalNum = UIManager::kSmallRepairCrystals - 1;
  FightScene::Tap(FightScene::Centre(*window.repairOffer->Find("Small")));
  EXPECT_EQ(GlobalVars::CrystalNum, UIManager::kSmallRepairCrystals - 1) << "too few: nothing is paid";
  EXPECT_FLOAT_EQ(Baza::armor, 0);
  EXPECT_TRUE(window.object().activeSelf());
  EXPECT_TRUE(Fight::isGlobalPause);

  GlobalVars::CrystalNum = 100;
  FightScene::Tap(FightScene::Centre(*window.repairOffer->Find("Small")));
  EXPECT_EQ(GlobalVars::CrystalNum, 100 - UIManager::kSmallRepairCrystals);
  EXPECT_EQ(ExtPrefs::GetInt("crystals", -1), 100 - UIManager::kSmallRepairCrystals)
      << "paid and stored together";
  EXPECT_FLOAT_EQ(Baza::armor, std::ceil(Baza::totalArmor * Baza::kSmallRepairShare));
  EXPECT_FALSE(Map::IsLockMove);
  for (const Fight::EnemyRef& ref : *scene.map->fight->aEnemy) {
    if (const Enemy* enemy = ref.TryGet()) {
      EXPECT_LE(enemy->life, 0);
    }
  }
  engine::AppLoop::RunFrames(12);
  EXPECT_FALSE(window.object().activeSelf());
  EXPECT_FALSE(Fight::isGlobalPause) << "the fight goes on";
  EXPECT_TRUE(scene.ui->battleCanvas->object().activeSelf());
  EXPECT_EQ(AchivGPGS::FindAchivByAlias("A Little Bit More")->currProgress, 1);

  defeat();
  EXPECT_EQ(window.object().transform().localScale(), glm::vec3(1.0f))
      << "a second defeat shows the window whole";
  FightScene::Tap(FightScene::Centre(*window.repairOffer->Find("Full")));
  EXPECT_EQ(GlobalVars::CrystalNum, 100 - UIManager::kSmallRepairCrystals)
      << "the second opening is guarded too";
  guardPasses();
  FightScene::Tap(FightScene::Centre(*window.repairOffer->Find("Full")));
  EXPECT_EQ(GlobalVars::CrystalNum, 100 - UIManager::kSmallRepairCrystals - UIManager::kFullRepairCrystals);
  EXPECT_FLOAT_EQ(Baza::armor, Baza::totalArmor);
  EXPECT_EQ(AchivGPGS::FindAchivByAlias("Second Chance")->currProgress, 1);

  // Any type but the small one is the full repair.
  Baza::armor = 1;
  scene.ui->BazaRepair(7);
  EXPECT_FLOAT_EQ(Baza::armor, Baza::totalArmor);
}

TEST_F(LevelEnd, TheLessonsDefeatsOfferNoRepairAndTheirPanelClosesUpAroundTheRetry) {
  LoseWindow& window = *scene.ui->loseWindow;
  const auto panelHeight = [&] {
    return window.banner->parent()->GetComponent<engine::RectTransform>()->sizeDelta().y;
  };
  const float full = panelHeight();
  WonLevels(1);
  Baza::armor = 0;
  scene.map->fight->SetBaseArmor(false);
  EXPECT_FALSE(window.repairOffer->activeSelf());
  EXPECT_LT(panelHeight(),
            full - window.repairOffer->GetComponent<engine::RectTransform>()->sizeDelta().y / 2);

  WonLevels(2);
  window.isReported = false;
  scene.ui->openWindow.clear();
  scene.map->fight->SetBaseArmor(false);
  EXPECT_TRUE(window.repairOffer->activeSelf());
  EXPECT_EQ(panelHeight(), full);
}

}  // namespace
