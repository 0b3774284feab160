/*
 * Tests how counted events become achievement progress, in the game's own table (Achiv) and in the
 * platform's list (AchivGPGS). Collect gathers raw counts during a fight; a fold at the end of a
 * fight or map action adds them to currProgress and drops win-only counts when the fight was not
 * won. Platform entries that reach their goal then ask the current GameServices for the unlock,
 * and the answer comes by callback. The tables and counters are static, so SetUp rebuilds the
 * tables for each test.
 */
#include "collections/achiv.h"

#include <gtest/gtest.h>

#include "collections/achiv_gpgs.h"
#include "collections/heroes.h"
#include "core/ext_prefs.h"
#include "core/game_services.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "platform/storage/preferences.h"

namespace {

// A game service that keeps its unlock answers until the test gives them.
class AnsweringServices : public GameServices {
 public:
  std::string_view Name() const override { return "Test"; }
  void SignIn(std::function<void()> onSignedIn, std::function<void()>) override { onSignedIn(); }
  void SignInQuietly() override {}
  std::string PlayerId() const override { return "p"; }
  void UnlockAchievement(std::string_view alias, std::function<void(bool)> onDone) override {
    asked.emplace_back(alias);
    answers.push_back(std::move(onDone));
  }
  void AnswerAll(bool unlocked) {
    // The list is moved out first because a callback may lead to a new request, which would append
    // to the list being walked.
    auto pending = std::move(answers);
    answers.clear();
    for (auto& answer : pending) answer(unlocked);
  }
  std::vector<std::string> asked;
  std::vector<std::function<void(bool)>> answers;
};

class AchivTest : public ::testing::Test {
 protected:
  // Preferences go first so that no stored value of an earlier test remains.
  // AWonFightCountsItsConditions also calls this by hand between its cases.
  void SetUp() override {
    engine::Preferences::DeleteAll();
    Achiv::achivs.clear();
    Achiv::SetAchivs();
    AchivGPGS::SetAchivs();
    AchivGPGS::isAmazon = false;
    GlobalVars::FightMode = FightMode::Normal;
    GameServices::SetCurrent(&services);
  }
  // services dies with the test object, so the global pointer to it must be taken back first.
  void TearDown() override { GameServices::SetCurrent(nullptr); }

  static int64_t Progress(AA alias) { return Achiv::FindAchivByAlias(alias)->currProgress; }
  static int Platform(std::string_view alias) { return AchivGPGS::FindAchivByAlias(alias)->currProgress; }

  AnsweringServices services;
};

TEST_F(AchivTest, TheTableKeepsItsOrderInCountersAndTheStore) {
  ASSERT_EQ(Achiv::achivs.size(), 48u);
  // Counters and stored lists are matched to achievements by position alone, so moving an entry of
  // the table would hand its saved progress to another achievement.
  EXPECT_EQ(Achiv::achivs[5].alias, AA::MinigunKiller);
  EXPECT_EQ(Achiv::achivs[7].alias, AA::GHouseKiller);
  EXPECT_EQ(Achiv::achivs[10].alias, AA::TankKiller);
  EXPECT_EQ(Achiv::achivs[47].alias, AA::Updates);

  Achiv::Collect(AA::MinigunKiller, 6);
  Achiv::Collect(AA::GHouseKiller, 8);
  EXPECT_EQ(Achiv::collectedAchivs[5], 6);
  EXPECT_EQ(Achiv::collectedAchivs[7], 8);
  Achiv::AddAllCollectToAchivs(false);
  Achiv::FindAchivByAlias(AA::Killer)->currLevel = 3;
  Achiv::SaveAchivs();

  const auto progress = Logic::Split(ExtPrefs::GetString(pref_keys::kAchivProgress, ""), ',');
  ASSERT_EQ(progress.size(), 48u);
  EXPECT_EQ(progress[5], "6");
  EXPECT_EQ(progress[7], "8");
  EXPECT_EQ(Logic::Split(ExtPrefs::GetString(pref_keys::kAchivLevels, ""), ',')[0], "3");

  // A new process reads the same table back.
  Achiv::achivs.clear();
  PrefsM::LoadAchivs();
  EXPECT_EQ(Progress(AA::MinigunKiller), 6);
  EXPECT_EQ(Progress(AA::GHouseKiller), 8);
  EXPECT_EQ(Achiv::FindAchivByAlias(AA::Killer)->currLevel, 3);
}

TEST_F(AchivTest, DamagedStoredListsKeepDefaultsAndRanges) {
  Achiv::achivs.clear();
  // A level past the grades plus one, a word, a negative progress, a short list.
  Achiv::Load("9,x,2,0", "-5,abc,7");
  EXPECT_EQ(Achiv::achivs[0].currLevel, 6);  // five grades: complete at most
  EXPECT_EQ(Achiv::achivs[1].currLevel, 1);
  EXPECT_EQ(Achiv::achivs[2].currLevel, 2);
  EXPECT_EQ(Achiv::achivs[3].currLevel, 1);
  EXPECT_EQ(Achiv::achivs[4].currLevel, 1);
  EXPECT_EQ(Achiv::achivs[0].currProgress, 0);
  EXPECT_EQ(Achiv::achivs[1].currProgress, 0);
  EXPECT_EQ(Achiv::achivs[2].currProgress, 7);
  EXPECT_EQ(Achiv::achivs[12].currLevel, 1);  // single grade untouched
}

TEST_F(AchivTest, SurvivalFightsCountNothingButMapActionsAlwaysCount) {
  GlobalVars::FightMode = FightMode::Survival;
  Achiv::Collect(AA::Killer, 1);
  Achiv::CollectByID(0, 1);
  Achiv::AddAllCollectToAchivs(true);
  EXPECT_EQ(Progress(AA::Killer), 0);

  // Back on the map after that survival fight: a research purchase and a hero still count.
  Achiv::CollectOnMap(AA::Updates, 1);
  Achiv::CollectOnMap(AA::HeroLevels2, 1);
  Achiv::FoldMapAction();
  EXPECT_EQ(Progress(AA::Updates), 1);
  EXPECT_EQ(Progress(AA::HeroLevels2), 1);
  // The level replaces the progress and is not added to it: 1 becomes 12, not 13.
  Achiv::CountHeroLevel(2, 12);
  EXPECT_EQ(Progress(AA::HeroLevels2), 12);
}

TEST_F(AchivTest, ALegendCardFoldsAsNoWin) {
  Achiv::CountFightStart(Achiv::LEVEL_NUM_FOR_AZS);
  Achiv::Collect(AA::RemoveBuild, 2);
  // The two removals are kept, while the start counted for OnlyAZS is lost. The stored list is
  // written in the same call, with IAmLegend as entry 21.
  Achiv::CountLegendCard();
  EXPECT_EQ(Progress(AA::IAmLegend), 1);
  EXPECT_EQ(Progress(AA::RemoveBuild), 2);
  EXPECT_EQ(Progress(AA::OnlyAZS), 0);
  EXPECT_EQ(Logic::Split(ExtPrefs::GetString(pref_keys::kAchivProgress, ""), ',')[21], "1");
}

TEST_F(AchivTest, WinOnlyCountersNeedAWin) {
  // A lost fight on the siege-house level with kills.
  Achiv::CountFightStart(Achiv::LEVEL_NUM_FOR_GHOUSE);
  Achiv::Collect(AA::Enter4Sides, 1);
  Achiv::Collect(AA::Killer, 30);
  Achiv::CountLostFight();
  EXPECT_EQ(Progress(AA::OnlyGhouse), 0);
  EXPECT_EQ(Progress(AA::Enter4Sides), 0);
  EXPECT_EQ(Progress(AA::Killer), 30);

  // Started, restarted, then won: both starts count, as do the kills before the restart.
  Achiv::CountFightStart(Achiv::LEVEL_NUM_FOR_GHOUSE);
  Achiv::Collect(AA::Killer, 5);
  Achiv::CountFightStart(Achiv::LEVEL_NUM_FOR_GHOUSE);
  Achiv::CountWonFight({});
  // 2 and not 3: the start of the lost fight above was dropped at its fold, while kills add up
  // over both fights, 30 + 5 = 35.
  EXPECT_EQ(Progress(AA::OnlyGhouse), 2);
  EXPECT_EQ(Progress(AA::Killer), 35);

  // Another attack tower on that level spoils it.
  Achiv::CountFightStart(Achiv::LEVEL_NUM_FOR_MINIGUN);
  Achiv::CollectCancel(AA::OnlyMinigun);
  Achiv::CountWonFight({});
  EXPECT_EQ(Progress(AA::OnlyMinigun), 0);
}

TEST_F(AchivTest, AFightLeftUnfinishedPaysNoWinOnlyCounterLater) {
  Achiv::CountFightStart(Achiv::LEVEL_NUM_FOR_TESLA);
  Achiv::Collect(AA::BuildHolo, 3);
  // Without this the start counted for OnlyHologram would still be waiting, and the purchase below
  // would pay it out. Ordinary counts such as the 3 builds are kept.
  Achiv::DropWinOnlyCounters();
  // The next research purchase folds as a win.
  Achiv::CollectOnMap(AA::Updates, 1);
  Achiv::FoldMapAction();
  EXPECT_EQ(Progress(AA::OnlyHologram), 0);
  EXPECT_EQ(Progress(AA::BuildHolo), 3);
  EXPECT_EQ(Progress(AA::Updates), 1);
}

TEST_F(AchivTest, AWonFightCountsItsConditions) {
  struct Case {
    const char* what;
    Achiv::WonFight fight;
    int64_t airStrikes, mint, scratch, monet;
    int lastPercent;
  };
  // The values sit beside the limits: 4 strikes pay nothing and 5 do, a second number of 14 is too
  // short and 15 enough, 99 is not whole, and 1 is the last percent. Coins are added as they are.
  for (const Case& c : {
           Case{"plain", {4, 14, 100, 700, 0}, 0, 0, 0, 700, 0},
           Case{"five strikes, long level whole", {5, 15, 100, 10, 0}, 1, 1, 0, 10, 0},
           Case{"long level scratched", {0, 20, 99, 0, 0}, 0, 0, 0, 0, 0},
           Case{"last percent", {0, 20, 1, 0, 0}, 0, 0, 1, 0, 1},
       }) {
    // Gives each case fresh tables; otherwise AllMonet would read 710 in the second, from 700 +
    // 10.
    SetUp();
    Achiv::CountWonFight(c.fight);
    EXPECT_EQ(Progress(AA::Get5AirStrikes), c.airStrikes) << c.what;
    EXPECT_EQ(Progress(AA::InMintCondition), c.mint) << c.what;
    EXPECT_EQ(Progress(AA::ItsJustAScratch), c.scratch) << c.what;
    EXPECT_EQ(Progress(AA::AllMonet), c.monet) << c.what;
    EXPECT_EQ(Platform("I Will Not Give Up"), c.lastPercent) << c.what;
  }
}

TEST_F(AchivTest, SurvivalEndsFeedOnlyThePlatformTiers) {
  GlobalVars::FightMode = FightMode::Survival;
  Achiv::Collect(AA::Killer, 1);
  Achiv::CountWonFight({.coinsEarned = 500, .survivedWaves = 30});
  EXPECT_EQ(Progress(AA::AllMonet), 0);
  EXPECT_EQ(Progress(AA::Killer), 0);
  // Both reached tiers are asked of the service; the 50-wave tier is not.
  EXPECT_EQ(services.asked, (std::vector<std::string>{"Resistant", "Survivalist"}));
  // A tier not reached stays at 0 and does not show the 30 waves, unlike the two kill tiers in the
  // next test, which both take the full count.
  EXPECT_EQ(Platform("Iron Eggs"), 0);
}

TEST_F(AchivTest, PlatformAchievementsUnlockOnlyWhenTheServiceSaysSo) {
  // Both kill tiers take the 1500, but only the first has its goal met, so only that one is asked
  // for.
  Achiv::Collect(AA::Killer, 1500);
  Achiv::CountLostFight();
  EXPECT_EQ(Platform("Cannon fodder I"), 1500);
  EXPECT_EQ(Platform("Cannon fodder II"), 1500);
  ASSERT_EQ(services.asked, (std::vector<std::string>{"Cannon fodder I"}));

  // A second check while the request is out asks nothing more.
  AchivGPGS::CheckAllAchivs();
  EXPECT_EQ(services.asked.size(), 1u);

  // Refused: still counting, asked again at the next check.
  services.AnswerAll(false);
  EXPECT_EQ(Platform("Cannon fodder I"), 1500);
  AchivGPGS::CheckAllAchivs();
  EXPECT_EQ(services.asked.size(), 2u);

  // Confirmed: unlocked, stored, never counted or asked again.
  services.AnswerAll(true);
  EXPECT_EQ(Platform("Cannon fodder I"), -1);
  const auto stored = Logic::Split(ExtPrefs::GetString(pref_keys::kGpgsAchivProgress, ""), ',');
  ASSERT_EQ(stored.size(), 91u);
  EXPECT_EQ(stored[1], "-1");
  // -1 marks an unlocked entry, so adding 5 must leave it there; a plain sum would give 4 and
  // start the counting again.
  AchivGPGS::FindAchivByAlias("Cannon fodder I")->AddProgress(5);
  AchivGPGS::CheckAllAchivs();
  EXPECT_EQ(Platform("Cannon fodder I"), -1);
  EXPECT_EQ(services.asked.size(), 2u);
}

TEST_F(AchivTest, WithoutAServiceOrOnTheOtherStoreNothingUnlocks) {
  AchivGPGS::FindAchivByAlias("First Pancake")->AddProgress(1);
  AchivGPGS::isAmazon = true;
  AchivGPGS::CheckAllAchivs();
  EXPECT_TRUE(services.asked.empty());
  AchivGPGS::isAmazon = false;
  GameServices::SetCurrent(nullptr);
  AchivGPGS::CheckAllAchivs();
  EXPECT_EQ(Platform("First Pancake"), 1);

  // The service's default answer is a refusal.
  struct Bare : AnsweringServices {
    void UnlockAchievement(std::string_view alias, std::function<void(bool)> onDone) override {
      GameServices::UnlockAchievement(alias, std::move(onDone));
    }
  } bare;
  GameServices::SetCurrent(&bare);
  AchivGPGS::CheckAllAchivs();
  EXPECT_EQ(Platform("First Pancake"), 1);
}

TEST_F(AchivTest, HeroAndChapterChecks) {
  Heroes::SetHeroes();
  for (Hero& hero : Heroes::heroes) hero.level = 0;
  Heroes::heroes[2].level = 20;
  AchivGPGS::CheckHeroes();
  EXPECT_EQ(Platform("My Hero I"), 1);
  EXPECT_EQ(Platform("My Hero III"), 1);
  EXPECT_EQ(Platform("My Hero IV"), 0);
  EXPECT_EQ(Platform("Battle Squad"), 0);
  for (Hero& hero : Heroes::heroes) hero.level = std::max(hero.level, 1);
  AchivGPGS::CheckHeroes();
  EXPECT_EQ(Platform("Battle Squad"), 1);

  GlobalVars::EndChapter = 3;
  AchivGPGS::CheckChapters();
  EXPECT_EQ(Platform("Map 1 Clear"), 1);
  EXPECT_EQ(Platform("Map 2 Clear"), 1);
  EXPECT_EQ(Platform("Map 3 Clear"), 0);
  EXPECT_EQ(Platform("Arsonist I"), 0);
}

TEST_F(AchivTest, StoredPlatformCountersStopAtTheFirstBadNumber) {
  AchivGPGS::LoadProgress("7");  // one entry is not a stored list
  EXPECT_EQ(AchivGPGS::achivs[0].currProgress, 0);
  // Reading stops at "zz", so the 9 behind it is lost and entry 4 stays 0, while Achiv::Load
  // passes over a bad entry and reads on. -1 is taken as it stands, since it marks an unlocked
  // entry.
  AchivGPGS::LoadProgress("1,-1,4,zz,9");
  EXPECT_EQ(AchivGPGS::achivs[0].currProgress, 1);
  EXPECT_EQ(AchivGPGS::achivs[1].currProgress, -1);
  EXPECT_EQ(AchivGPGS::achivs[2].currProgress, 4);
  EXPECT_EQ(AchivGPGS::achivs[3].currProgress, 0);
  EXPECT_EQ(AchivGPGS::achivs[4].currProgress, 0);
}

}  // namespace
