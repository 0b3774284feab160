#include <gtest/gtest.h>

#include <string>

#include "app/driver.h"
#include "app/won_levels.h"
#include "battlefield/fight.h"
#include "bot_fight.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "platform/scene/object.h"
#include "store/ads_before_fight.h"
#include "store/ads_notice.h"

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

}  // namespace
