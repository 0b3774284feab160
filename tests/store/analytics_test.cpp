/*
 * Checks analytics at two levels: the file writer, with its line format, size cap and availability
 * answer, and the FirebaseManager senders that turn game state into events. The sender tests
 * install a recorder in place of the writer and compare each event as one "Name: Param=value"
 * line. Senders read static state such as the level, mode, fuel and armor, so a test sets it
 * before the call. Several also remember what they have sent, which is why calls are repeated and
 * their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "battlefield/fight.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "platform/base/clock.h"
#include "platform/base/main_thread.h"
#include "platform/services/app.h"
#include "platform/storage/preferences.h"
#include "store/firebase_manager.h"
#include "store/recording_analytics.h"

namespace {

using testing::ElementsAre;

// The process id keeps parallel runs apart. Ids are reused, though, so whatever an earlier run
// left is removed first; old lines would upset the counts.
std::filesystem::path FreshFolder(const std::string& name) {
  auto folder =
      std::filesystem::temp_directory_path() / ("iron-analytics-" + name + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A file that can't be opened gives an empty list, not an error, so check the size before
// indexing.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The clock is fixed so that the time field can be compared exactly. The line is compared as text
// because parsed JSON objects would be equal in any key order, and the order of parameters is part
// of the format.
TEST(FileAnalytics, WritesOrderedJsonLinesAndKeepsOneOlderFileAtTheCap) {
  engine::Clock::Override([] { return int64_t{1700000000}; });
  const auto folder = FreshFolder("cap");
  engine::FileAnalytics analytics(folder / "events.jsonl", 200);
  analytics.LogEvent(
      "Level_Start",
      {{"Number", int64_t{12}}, {"State", std::string("Start")}, {"Mode", std::string("Normal")}});
  const auto first = ReadLines(folder / "events.jsonl");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(
      first[0],
      R"({"time":1700000000,"event":"Level_Start","params":{"Number":12,"State":"Start","Mode":"Normal"}})");

  // Each of these lines takes about 80 bytes, so a 200-byte file has room for two and the ten
  // force several changes of file. Some 900 bytes are written in all, while the two files together
  // may keep 400.
  for (int i = 0; i < 10; ++i)
    analytics.LogEvent("Rate_Game", {{"State", std::string("PositiveWithRating")}});
  EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl"), 200u);
  // file_size throws when the file is missing, so this also proves that an older file was made.
  EXPECT_LE(std::filesystem::file_size(folder / "events.jsonl.1"), 200u);
  // Every kept line is whole JSON.
  for (const auto& file : {folder / "events.jsonl", folder / "events.jsonl.1"})
    for (const auto& line : ReadLines(file))
      EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded());
  // The override is static and would otherwise carry over into later tests.
  engine::Clock::Override({});
}

// Both answers are queued, not given inside the call: the list stays empty until RunPending, then
// fills in the order of the calls. A caller's captured variables must therefore live until the
// main thread has run its queue.
TEST(FileAnalytics, AnswersTheCheckOnTheMainThreadAndRefusesAnUnwritableFile) {
  const auto folder = FreshFolder("check");
  std::vector<engine::Analytics::Status> answers;
  engine::FileAnalytics good(folder / "a.jsonl");
  good.CheckDependencies([&](engine::Analytics::Status status) { answers.push_back(status); });
  // A file path below a regular file can never be created.
  std::ofstream(folder / "plain") << "x";
  engine::FileAnalytics bad(folder / "plain" / "a.jsonl");
  bad.CheckDependencies([&](engine::Analytics::Status status) { answers.push_back(status); });
  EXPECT_TRUE(answers.empty());
  engine::MainThread::RunPending();
  EXPECT_THAT(answers,
              ElementsAre(engine::Analytics::Status::Available, engine::Analytics::Status::Unavailable));
  bad.LogEvent("Rate_Game", {});  // dropped, without throwing
}

class Senders : public testing::Test {
 protected:
  void SetUp() override {
    events = RecordingAnalytics::Install();
    // Fixes the connection state, so the lines that carry it read ConnectionState=Disabled
    // whatever network the machine has.
    engine::App::OverrideReachable(false);
  }
  void TearDown() override { engine::App::OverrideReachable(std::nullopt); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& event : *events) lines.push_back(event.Line());
    return lines;
  }
  // Shared with the installed recorder, so events sent after SetUp appear here without being
  // fetched again.
  std::shared_ptr<std::vector<RecordingAnalytics::Event>> events;
};

// With both restart flags set the pause wins, and one send clears both, so a flag can't colour a
// later start. The chapter goes out only when it is higher than the stored one: level 12 reports
// chapter 2 and stores it, the repeats add nothing, and level 1, back in chapter 1, neither
// reports nor lowers the stored 2.
TEST_F(Senders, LevelStartNamesTheRestartKindOnceAndEachChapterOnlyUpwards) {
  GlobalVars::CurrLevel = 12;  // chapter 2: chapter 1 has 9 levels
  GlobalVars::FightMode = FightMode::Escape;
  GlobalVars::FuelNum = 37;
  Fight::isRestartLevelFromPause = true;
  Fight::isRestartLevelAfterDead = true;
  FirebaseManager::SendLevelStart();
  EXPECT_FALSE(Fight::isRestartLevelFromPause);
  EXPECT_FALSE(Fight::isRestartLevelAfterDead);
  Fight::isRestartLevelAfterDead = true;
  FirebaseManager::SendLevelStart();
  FirebaseManager::SendLevelStart();
  GlobalVars::CurrLevel = 1;
  FirebaseManager::SendLevelStart();
  EXPECT_THAT(Lines(), ElementsAre("Level_Start: Number=12 State=RestartFromPause Mode=Escape GasBalance=37",
                                   "Chapter_Start: Number=2",
                                   "Level_Start: Number=12 State=RestartAfterLose Mode=Escape GasBalance=37",
                                   "Level_Start: Number=12 State=Start Mode=Escape GasBalance=37",
                                   "Level_Start: Number=1 State=Start Mode=Escape GasBalance=37"));
  EXPECT_EQ(engine::Preferences::GetInt("analytics_start_chapter"), 2);
}

TEST_F(Senders, ChapterEndGoesOutOnceWhenAChapterIsCompleted) {
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 0);
  const int chapterOne = GlobalVars::LEVELS_ON_CHAPTER[0];
  // Levels count from 1 but the list from 0: chapter 1's nine levels fill indexes 0 to 8, and
  // CurrLevel 9 is its last.
  for (int i = 0; i < chapterOne; ++i) GlobalVars::levels_normal[static_cast<size_t>(i)] = 100;
  GlobalVars::CurrLevel = chapterOne;
  GlobalVars::FightMode = FightMode::Normal;
  // The wave count starts from 0, so 14 is reported as Waves=15. Armor of 50 out of 100 gives
  // BaseHealth=50.
  WaveManager::waveCount = 14;
  Baza::armor = 50;
  Baza::totalArmor = 100;
  FirebaseManager::SendWin();
  FirebaseManager::SendWin();
  FirebaseManager::SendLose(true);
  // The first win sends two events, Level_End and Chapter_End; the second win and the exit send
  // one each, as the chapter's end is not repeated.
  ASSERT_EQ(events->size(), 4u);
  EXPECT_THAT(Lines()[1], "Chapter_End: Number=1");
  EXPECT_EQ(Lines()[0], "Level_End: Number=9 State=Win Waves=15 Mode=Normal BaseHealth=50");
  EXPECT_EQ((*events)[2].name, "Level_End");
  EXPECT_THAT(Lines()[3], testing::StartsWith("Level_End: Number=9 State=Exit Waves=15 Mode="));
}

// The card ID is the icon number followed by the level: icon 5 at level 2 gives 52, icon 12 at
// level 3 gives 123. The hero perk's index counts from 0 and is sent from 1, so 0 becomes ID=1.
TEST_F(Senders, EnumerationsTravelByMemberNameAndCardsByIconAndLevel) {
  CardObj card;
  card.category = 3;
  card.perk = static_cast<int>(CardPerk::MinigunHeating);
  card.amount = 15;
  card.spriteNum = 5;
  card.level = 2;
  FirebaseManager::SendAnalyticsGetCard(card, "DailyBonus");
  // The same card is changed between sends; the first event keeps its old values because its
  // parameters were taken at the send.
  card.spriteNum = 12;
  card.level = 3;
  FirebaseManager::SendAnalyticsUseCard(card);
  FirebaseManager::SendHeroPerk(3, 0);
  FirebaseManager::SendDailyBonus(7, DailyBonusState::AdsAccepted, Items::Card, 2);
  FirebaseManager::SendGetCapsule(2, GetCapsulePlacement::Shop);
  // AdsLoaded comes from the argument and ConnectionState from the app, so an ad can be reported
  // as loaded while the device is offline.
  FirebaseManager::SendAdsAttemt("ShopCrystal", true);
  FirebaseManager::SendAdsShown(AdsTypes::Interstitial, "LevelEndLose", AdsShownStates::Skipped);
  FirebaseManager::SendFirebaseConfigInit(RemoteConfigState::Local);
  FirebaseManager::SendRateGame(RateGameState::NegativeWithReport);
  FirebaseManager::SendTowerUpgrade(5, 31);
  EXPECT_THAT(
      Lines(),
      ElementsAre("Card_Get: ID=52 Tower=Tank BoosterType=MinigunHeating BoostAmount=15 Placement=DailyBonus",
                  "Card_Use: ID=123 Tower=Tank BoosterType=MinigunHeating BoostAmount=15",
                  "Hero_Level_Up: Hero=HologramHero ID=1 Type=Perk",
                  "Daily_Bonus: Day=7 State=AdsAccepted Type=Card Amount=2",
                  "Get_Capsule: Type=Legendary Placement=Shop",
                  "Ads_Attempt: AdsLoaded=True ConnectionState=Disabled Placement=ShopCrystal",
                  "Ads_Shown: Type=Interstitial Placement=LevelEndLose State=Skipped",
                  "Firebase_Config_Init: State=Local ConnectionState=Disabled",
                  "Rate_Game: State=NegativeWithReport", "Tower_Upgrade: Tower=AirDefense UpgradeID=31"));
}

// Eight calls leave seven events: the unknown state is dropped. Nothing merges repeats, so six
// shop tabs in a row give six equal lines.
TEST_F(Senders, EveryShopTabIsOneScreenAndUnknownStatesSendNothing) {
  for (const char* state : {"shop", "shop_crys", "shop_gold", "shop_fuel", "shop_sub", "shop_capsules"})
    FirebaseManager::SendOpenScreen(state);
  FirebaseManager::SendOpenScreen("inola_machine");
  FirebaseManager::SendOpenScreen("no_such_state");
  ASSERT_EQ(events->size(), 7u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ((*events)[static_cast<size_t>(i)].Line(), "Open_Screen: Screen=Shop");
  EXPECT_EQ(events->back().Line(), "Open_Screen: Screen=ProjectInolaMachine");
}

}  // namespace

TEST_F(Senders, ATakenGradeIsAcceptedAndAGradeReachedMeanwhileIsPassedInTheSameCall) {
  Achiv::SetAchivs();
  // These point into the shared achievement list, so progress set through them is what the scan
  // reads.
  AchiveType* killer = Achiv::FindAchivByAlias(AA::Killer);
  AchiveType* chapters = Achiv::FindAchivByAlias(AA::Chapters);
  ASSERT_TRUE(killer && chapters);
  killer->currProgress = 600;  // past grade 1 (100) and grade 2 (500)
  // Only the current grade is looked at: 600 passes the targets of both grades, yet grade 1 alone
  // is reported. The second scan finds it already sent and adds nothing.
  FirebaseManager::CheckPassedAchiveAndSend();
  FirebaseManager::CheckPassedAchiveAndSend();
  killer->currLevel = 2;  // the reward of grade 1 taken
  // By now currLevel has moved on, so the grade accepted is the one before it, 2 - 1 = 1. The same
  // call then scans again and reports grade 2 as passed, since 600 is over 500.
  FirebaseManager::SendAcceptAchive(*killer);
  chapters->currProgress = 1;
  chapters->currLevel = 2;  // grade 2 pays crystals, grade 1 gold
  // Type and amount must come from the grade taken, not the current one: gold 300 from grade 1,
  // although grade 2 pays crystals. No "Passed" line follows, as a progress of 1 doesn't reach
  // grade 2.
  FirebaseManager::SendAcceptAchive(*chapters);
  EXPECT_THAT(Lines(),
              ElementsAre("Achievement_Get: ID=Killer Grade=1 State=Passed Type=Gold Amount=50",
                          "Achievement_Get: ID=Killer Grade=1 State=Accepted Type=Gold Amount=50",
                          "Achievement_Get: ID=Killer Grade=2 State=Passed Type=Gold Amount=80",
                          "Achievement_Get: ID=Chapters Grade=1 State=Accepted Type=Gold Amount=300"));
}
