/*
 * Checks the shop's rewarded videos, first the rules for the daily count and the reward's size,
 * then the whole way on the map from opening the shop through an ad to the paid gold. The day's
 * count is stored in preferences as one text, the number and its local moment joined by "|", and
 * the banners fade once it reaches the cap. The rule tests replace the clock and build their
 * moments in local time, so they give the same results in any time zone.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "platform/services/ads.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/ads_notice.h"
#include "store/on_the_map.h"
#include "store/shop.h"
#include "store/shop_ads.h"

namespace {

// A local moment as seconds on the device's clock.
int64_t At(int year, unsigned month, unsigned day, int hour, int minute) {
  // The calendar date is first counted as if local time were UTC, then the device's offset is
  // taken off: at two hours ahead, 12:00 local becomes 10:00 UTC.
  const auto date = std::chrono::local_days{std::chrono::year{year} / month / day};
  const auto local = date.time_since_epoch() + std::chrono::hours(hour) + std::chrono::minutes(minute);
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(local).count();
  return seconds - engine::Clock::LocalOffsetSeconds(seconds);
}

TEST(ShopVideoRules, TheDaysCountRestartsFromThreeOClockOnALaterDate) {
  struct Case {
    const char* name;
    const char* stored;
    int64_t now;
    int count;
  };
  // Stored at 23:00, the count of 7 lasts through 02:30 and is gone at 03:00. The third case has
  // the same day number a month later, so comparing days of the month alone would wrongly keep 7.
  const Case cases[] = {
      {"the next night, before three", "7|2026-03-05 23:00:00", At(2026, 3, 6, 2, 30), 7},
      {"the next night, at three", "7|2026-03-05 23:00:00", At(2026, 3, 6, 3, 0), 0},
      {"the same day of the next month", "7|2026-03-05 12:00:00", At(2026, 4, 5, 12, 0), 0},
      {"later the same day", "7|2026-03-05 08:00:00", At(2026, 3, 5, 22, 0), 7},
      {"an unreadable moment counts as now", "7|yesterday", At(2026, 3, 5, 12, 0), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Clock::Override([now = c.now] { return now; });
    EXPECT_EQ(ShopAds::CountToday(c.stored), c.count);
  }
  engine::Clock::Override([] { return At(2026, 3, 5, 9, 41); });
  EXPECT_EQ(ShopAds::StoredCount(3), "3|2026-03-05 09:41:00");
  engine::Clock::Override({});
}

TEST(ShopVideoRules, RewardsGrowWithWonLevels) {
  // The numbers fit base × (1 + won / step), rounded down: 20 × (1 + 37 / 50) = 34.8 gives 34, and
  // a base of 10 gives 17.4, so 17. A step of 0 gives no reward instead of a division by zero.
  EXPECT_EQ(ShopAds::Reward(20, 50, 37), 34);
  EXPECT_EQ(ShopAds::Reward(10, 50, 37), 17);
  EXPECT_EQ(ShopAds::Reward(0, 50, 37), 0);
  EXPECT_EQ(ShopAds::Reward(20, 0, 37), 0);
}

class ShopVideos : public OnTheMap {
 protected:
  ShopAds* Videos() { return Shop::instance->GetComponent<ShopAds>(); }
  engine::Object* Banner(const char* tab) {
    return Shop::instance->object().Find(fmt::format("Panel/Videos/{}", tab));
  }
};

TEST_F(ShopVideos, AWatchedVideoPaysTheTabsCurrencyAndTheDailyCapFadesTheBanners) {
  Reach(4);
  Tap("Canvas/ShopBtn");
  ASSERT_NE(Shop::instance, nullptr);
  EXPECT_TRUE(Banner("crystals")->activeInHierarchy());
  EXPECT_FALSE(Banner("gold")->activeInHierarchy());
  // Four won levels raise the default 20 crystals to 20 × (1 + 4 / 50) = 21.6, shown as 21.
  EXPECT_EQ(Videos()->bannerAmountNumTxt[0]->text(), "+21");
  Tap("Tabs/fuel");
  EXPECT_FALSE(Banner("fuel")->activeInHierarchy()) << "no fuel for videos by default";
  Tap("Tabs/gold");
  ASSERT_TRUE(Banner("gold")->activeInHierarchy());
  const int gold = GlobalVars::GoldNum;
  Tap("Videos/gold");
  ASSERT_TRUE(engine::Ads::IsShowing());
  // Runs the ad's full length at 60 frames a second and two frames more, so that Close is tapped
  // after its end.
  driver.RunFrames(static_cast<int>(AdsNotice::kRewardedSeconds * 60) + 2);
  Tap("AdsNotice/Panel/Close");
  EXPECT_EQ(GlobalVars::GoldNum - gold, 10);
  EXPECT_EQ(engine::Preferences::GetString(ShopAds::kLimitKey, "").substr(0, 2), "1|");
  Tap("ShopWindow/Reward/Panel/Ok");

  // Twenty today: the banners fade and explain.
  engine::Preferences::SetString(ShopAds::kLimitKey, ShopAds::StoredCount(20));
  // Writing the preference does not touch the open shop; Refresh makes it take up the new count.
  Videos()->Refresh();
  EXPECT_EQ(Videos()->currBtnsState, ShopAds::BtnState::DisabledNoAds);
  EXPECT_FLOAT_EQ(Banner("gold")->GetComponent<engine::Image>()->color.rgba.a, ShopAds::kFadedAlpha);
  // A faded banner still takes the tap, but answers with the message instead of an ad.
  Tap("Videos/gold");
  EXPECT_TRUE(Shown("Canvas/ShopWindow/Messages/NoAds"));
  EXPECT_FALSE(engine::Ads::IsShowing());
}

}  // namespace
