/*
 * Checks when leaving a level-end window brings up an interstitial notice. Each visit goes through
 * Leave, which plays the end of a fight in short and tells whether a notice appeared. SetUp builds
 * a state in which a win does bring one, so a test changes a single condition and sees the notice
 * stay away.
 */
#include <gtest/gtest.h>

#include "app/driver.h"
#include "core/global_vars.h"
#include "platform/base/clock.h"
#include "platform/scene/world.h"
#include "platform/services/ads.h"
#include "platform/services/remote_config.h"
#include "platform/storage/preferences.h"
#include "store/ads_notice.h"
#include "store/level_end_interstitial_ads.h"
#include "store/recording_analytics.h"
#include "store/subscribes.h"
#include "store/win_ads.h"

namespace {

using Ads = LevelEndInterstitialAds;

class LevelEndAds : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Open({.headless = true})) << driver.error();
    engine::Ads::Reset();
    AdsNotice::Install();
    engine::RemoteConfig::SetDefaults({{"level_end_interstitial_init_level", int64_t{3}},
                                       {"level_end_interstitial_time_interval", int64_t{300}},
                                       {"level_end_interstitial_win_only", true}});
    // Above the configured first level of 3, with no purchase made: nothing here holds a notice
    // back.
    GlobalVars::CurrLevel = 5;
    GlobalVars::PayNum = 0;
    WinAds::isGetReward = false;
    Subscribes::InitSubs();
    Ads::ClearPrefs();
  }
  void TearDown() override { engine::Ads::Reset(); }
  // A fight starts and ends, and the player leaves its level-end window.
  bool Leave(bool won) {
    // Load stands for the start of the fight, so the result is set after it and before the check
    // that reads it.
    Ads::isWin = false;
    Ads::Load();
    Ads::isWin = won;
    Ads::CheckAndInit();
    // Noted before the notice is closed, and closing it leaves the screen free for the next call.
    const bool shown = engine::Ads::IsShowing();
    if (auto* notice = engine::World::FindComponent<AdsNotice>()) notice->OnCloseBtn();
    driver.RunFrames(1);
    return shown;
  }
  PlayDriver driver;
  std::shared_ptr<std::vector<RecordingAnalytics::Event>> events = RecordingAnalytics::Install();
};

TEST_F(LevelEndAds, ANoticeFollowsAWinAtMostOnceInTheInterval) {
  ASSERT_TRUE(Leave(true));
  ASSERT_GE(events->size(), 2u);
  EXPECT_EQ((*events)[0].Line(), "Ads_Shown: Type=Interstitial Placement=LevelEndWin State=Shown");
  EXPECT_FALSE(Leave(true)) << "the interval has not passed";
  // Moves the stored time of the last notice 301 seconds into the past, one more than the
  // interval, instead of waiting.
  engine::Preferences::SetFloat(Ads::SAVE_KEY, static_cast<float>(engine::Clock::Monotonic() - 301));
  EXPECT_TRUE(Leave(true));
}

TEST_F(LevelEndAds, NoNoticeForPayersBadgesEarlyLevelsOrALossWhenOnlyWinsCount) {
  struct Case {
    const char* name;
    void (*arrange)();
    bool won;
  };
  const Case cases[] = {
      {"paid once", [] { GlobalVars::PayNum = 1; }, true},
      {"a badge held", [] { Subscribes::Activate(1); }, true},
      {"before the first level of notices", [] { GlobalVars::CurrLevel = 2; }, true},
      {"a loss", [] {}, false},
      {"the win video paid", [] { WinAds::isGetReward = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again by hand for each row, since gtest calls it once per test. Without it the payment
    // of the first row would hold back the notice in all the later ones and hide their own
    // reasons.
    SetUp();
    c.arrange();
    EXPECT_FALSE(Leave(c.won));
  }
}

}  // namespace
