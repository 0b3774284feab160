#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/lesson_player.h"
#include "app/won_levels.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "enemies/baza.h"
#include "fight_ui/ui_manager.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/levels_utils.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "store/ads_notice.h"

namespace {

constexpr int kSettle = 10;
constexpr int kLongWait = 3 * PlayDriver::kDefaultWaitFrames;
constexpr int kFightFrames = 60 * 60 * 12;
// The level this player has reached: ten won before it, so the money video and the rating
// prompt are due, in the first chapter.
constexpr int kLevel = 11;
// The day's sale and the fight's draws follow from it.
constexpr uint64_t kSeed = 11;

// The analytics record of the player's folder, one "Name: Param=value ..." line an event, the
// parameters in the order written.
std::vector<std::string> Recorded(const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  std::ifstream file(folder / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const nlohmann::ordered_json event = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!event.is_object() || !event.contains("time") || !event["time"].is_number_integer()) {
      lines.push_back("unreadable: " + line);
      continue;
    }
    std::string text = event.value("event", "");
    text += ":";
    for (const auto& [name, value] : event["params"].items())
      text += " " + name + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    lines.push_back(text);
  }
  return lines;
}

// A rewarded notice's countdown, and a second more.
int AdsNoticeFrames() { return static_cast<int>((AdsNotice::kRewardedSeconds + 1) * 60); }

bool InFight() {
  return engine::SceneManager::ActiveName() == Preloader::kFightScene && Map::instance && UIManager::instance;
}

class AnalyticsFromPlay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Open({.headless = true})) << driver.error();
    PrefsM::LoadAll();
    WinLevelsBefore(kLevel);
    GlobalVars::CrystalNum = 1000;
    GlobalVars::FuelNum = 60;
    PrefsM::SaveResources();
    driver.RunFrames(1);
  }
  // Taps the control as soon as it is shown and still (windows slide and grow in).
  void Tap(const std::string& control) {
    ASSERT_TRUE(driver.RunUntil([this, &control] { return driver.Tap(control); }, control)) << driver.error();
    driver.RunFrames(kSettle);
  }
  void WaitFor(const std::function<bool()>& done, const char* what, int frames = kLongWait) {
    ASSERT_TRUE(driver.RunUntil(done, what, frames)) << driver.error();
    driver.RunFrames(kSettle);
  }
  PlayDriver driver;
  LessonPlayer player{driver};
};

// A returning player on the map (ten levels won) meets the new tower level and the rating
// prompt, takes the daily bonus and leaves the shop it opens, enters level 11 from its sector,
// watches the money video, buys a booster, restarts from the pause and plays the fight to its end.
// The record holds each event the game should send on the way, in order, with its parameters in
// their order and exact values; the fight's end and the achievement grades it reached follow from
// how the fight went.
TEST_F(AnalyticsFromPlay, AStretchOfPlayWritesEachEventWithItsExactParameters) {
  engine::Random::Seed(kSeed);
  ASSERT_TRUE(driver.Start()) << driver.error();
  WaitFor([] { return GlobalManager::instance && !GlobalManager::isPrewarm; }, "the global map");
  Tap("NewLevelWeapWindow/Panel/Ok");
  Tap("Question/Stars/Star5");
  Tap("RatePrompt/Store/Later");
  Tap("Canvas/EveryDayBtn");
  Tap("DailyBonus/Window/Panel/Take");
  ASSERT_FALSE(GlobalVars::isSale) << "this seed rolls no sale: the shop opens on the badges";
  Tap("ShopWindow/Reward/Panel/Ok");
  Tap("ShopWindow/Panel/Close");

  const GSector* sector = GlobalManager::instance->GetGSectorByLevel(kLevel);
  ASSERT_NE(sector, nullptr);
  // The first tap chooses the sector, the second enters its fight.
  for (int i = 0; i < 2 && !InFight(); ++i) {
    const glm::vec3 screen =
        engine::Camera::main()->WorldToScreenPoint(sector->object().transform().position());
    driver.TapAt({screen.x, screen.y});
    driver.RunFrames(kSettle);
  }
  WaitFor(InFight, "the fight");
  Tap("AdsBeforeFight/Window/Panel/Watch");
  // The notice pays once its countdown has run.
  driver.RunFrames(AdsNoticeFrames());
  Tap("AdsNotice/Panel/Close");
  // A booster's first tap chooses it, the second buys it.
  Tap("Hud/BoostMoney");
  Tap("Hud/BoostMoney");
  Tap("Hud/Pause");
  Tap("Again");
  Tap("Yes");
  WaitFor(InFight, "the fight again");
  ASSERT_TRUE(player.PlayToTheEnd(kFightFrames)) << driver.error();
  driver.RunFrames(kSettle);

  const bool won = UIManager::instance->openWindow == "win";
  std::vector<std::string> expected = {
      "Firebase_Config_Init: State=Local ConnectionState=Enabled",
      // The map's start, and the tower-level window closing, show the main menu.
      "Open_Screen: Screen=MainMenu",
      "Open_Screen: Screen=MainMenu",
      "Rate_Game: State=PositiveWithoutRating",
      "Open_Screen: Screen=EveryDayBonus",
      "Ads_Attempt: AdsLoaded=True ConnectionState=Enabled Placement=DailyBonus",
      // The built-in calendar's first day.
      "Daily_Bonus: Day=1 State=Shown Type=Gold Amount=25",
      "Open_Screen: Screen=Shop",
      "Daily_Bonus: Day=1 State=Declined Type=Gold Amount=25",
      "Open_Screen: Screen=MainMenu",
      "Level_Start: Number=11 State=Start Mode=Normal GasBalance=50",
      "Chapter_Start: Number=2",
      "Ads_Attempt: AdsLoaded=True ConnectionState=Enabled Placement=OnLevelCoinsRVButton",
      "Ads_Shown: Type=Rewarded Placement=OnLevelCoinsRVButton State=Shown",
      "Ads_Shown: Type=Rewarded Placement=OnLevelCoinsRVButton State=Finished",
      "Booster_Use: Name=MoneyPlus Price=400 CrystalsBalance=600 WaveNum=1",
      // The restart pays its fuel again; the chapter was reported already.
      "Level_Start: Number=11 State=RestartFromPause Mode=Normal GasBalance=40",
      "Ads_Attempt: AdsLoaded=True ConnectionState=Enabled Placement=OnLevelCoinsRVButton",
      fmt::format("Level_End: Number=11 State={} Waves={} Mode=Normal BaseHealth={}", won ? "Win" : "Lose",
                  WaveManager::waveCount + 1, Baza::GetCurrPercent()),
  };
  if (won && LevelsUtils::GetChapterWithLastSector() - 1 > 0)
    expected.push_back(fmt::format("Chapter_End: Number={}", LevelsUtils::GetChapterWithLastSector() - 1));
  // The first scan of the installation reports every grade whose target is reached.
  for (const AchiveType& achievement : Achiv::achivs) {
    if (!achievement.IsClaimable()) continue;
    const bool crystals = achievement.CurrentCrystals() > 0;
    expected.push_back(fmt::format("Achievement_Get: ID={} Grade={} State=Passed Type={} Amount={}",
                                   Achiv::AliasName(achievement.alias), achievement.currLevel,
                                   crystals ? "Crystal" : "Gold",
                                   crystals ? achievement.CurrentCrystals() : achievement.CurrentGold()));
  }
  EXPECT_EQ(Recorded(driver.userDir()), expected);
}

}  // namespace
