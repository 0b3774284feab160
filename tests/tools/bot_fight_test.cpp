#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/driver.h"
#include "app/won_levels.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "bot_fight.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "global_map/levels_utils.h"
#include "platform/scene/object.h"
#include "store/ads_before_fight.h"
#include "store/ads_notice.h"
#include "towers/weapon.h"

namespace {

bool OfferShown() {
  const AdsBeforeFight* offer = AdsBeforeFight::Current();
  return offer && offer->window && offer->window->activeInHierarchy();
}

// Past six won levels a fight opens with a window offering its money video, which pauses the
// fight the first time. The bot declines it as a player would, and plays on under no window.
TEST(BotFight, DeclinesTheMoneyOfferAndPlaysOn) {
  PlayDriver driver;
  PlayDriver::Options options;
  options.headless = true;
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  PrefsM::LoadAll();
  constexpr int kLevel = 8;
  WinLevelsBefore(kLevel);
  // The videos the game's start makes available.
  AdsNotice::Install();
  GlobalVars::CurrLevel = kLevel;
  GlobalVars::CurrChapter = 1;
  GlobalVars::FightMode = FightMode::Normal;
  GlobalVars::isFight = true;
  ASSERT_TRUE(driver.LoadScene(Preloader::kFightScene)) << driver.error();
  ASSERT_TRUE(driver.RunUntil(OfferShown, "the money offer")) << driver.error();

  constexpr double kSeconds = 90;
  const BotResult result = PlayFight(driver, {.maxGameSeconds = kSeconds});
  EXPECT_FALSE(OfferShown());
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_GT(result.towers, 0);
  EXPECT_EQ(result.failure, "no end after 90 s of game time") << "the fight ran on to the time given";
}

// Kept to one kind, the bot builds nothing else, though the level opens more and the minigun is
// not the kind it likes best.
TEST(BotFight, KeptToOneKindBuildsOnlyThatKind) {
  PlayDriver driver;
  PlayDriver::Options options;
  options.headless = true;
  ASSERT_TRUE(driver.Open(options)) << driver.error();
  PrefsM::LoadAll();
  constexpr int kLevel = 50;
  WinLevelsBefore(kLevel);
  GlobalVars::CurrLevel = kLevel;
  GlobalVars::CurrChapter = LevelsUtils::GetChapterByLevel(kLevel);
  GlobalVars::FightMode = FightMode::Normal;
  GlobalVars::isFight = true;
  ASSERT_TRUE(driver.LoadScene(Preloader::kFightScene)) << driver.error();
  constexpr double kSeconds = 120;
  const BotResult result =
      PlayFight(driver, {.maxGameSeconds = kSeconds, .onlyKind = static_cast<int>(Weapon::WName::Minigun)});
  EXPECT_GT(result.towers, 3);
  std::vector<std::string> others;
  for (int x = 0; x < Map::aWeaponPlace.Width(); ++x)
    for (int y = 0; y < Map::aWeaponPlace.Height(); ++y)
      if (const Weapon* tower = Map::aWeaponPlace(x, y);
          tower && !tower->isBase && tower->buildName != Weapon::WName::Minigun)
        others.push_back(fmt::format("kind {} at {},{}", static_cast<int>(tower->buildName), x, y));
  EXPECT_TRUE(others.empty()) << others.front();
}

}  // namespace
