/*
 * Plays the daily reward calendar through its menu button, take button and shop, then checks the
 * multiplier and table parsing on their own. The fixture moves a test clock and repeats the map's
 * start, so seventy days pass without waiting. What carries over between visits is static:
 * EveryDayLastDay holds the last day taken and isAvailable says whether another may be taken. A
 * take clears isAvailable, so a NextVisit that crosses midnight has to come before the next one.
 */
#include <gtest/gtest.h>

#include "collections/glu_cards.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "global_map/gl_main_menu.h"
#include "platform/services/ads.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "store/ads_notice.h"
#include "store/daily_ads_window.h"
#include "store/daily_bonus_table.h"
#include "store/day_module.h"
#include "store/every_day_window.h"
#include "store/on_the_map.h"
#include "store/remote_config_manager.h"
#include "store/shop.h"

namespace {

constexpr int64_t kDay = 86400;

class DailyBonus : public OnTheMap {
 protected:
  static EveryDayWindow* Window() { return EveryDayWindow::instance; }
  static std::string Counter() { return Window()->dayCounterTxt->text(); }
  // The map's start, as far as the bonus is concerned.
  void NextVisit(int64_t seconds) {
    // The clock moves first, because SetStartParams works out from the current moment whether a
    // day can be taken.
    clockNow += seconds;
    Window()->SetStartParams();
    GLMainMenu::ShowMainButtons(true, false);
  }
  // After a take the shop follows, over the reward popup.
  void CloseShop() {
    // Returns quietly when no shop came up. The reward popup lies over the shop, so it has to go
    // before the shop's own close button can be tapped.
    if (!Shop::instance || !Shop::instance->object().activeInHierarchy()) return;
    if (Shown("Canvas/ShopWindow/Reward")) Tap("ShopWindow/Reward/Panel/Ok");
    Tap("ShopWindow/Panel/Close");
  }
  // Opens the calendar from its menu button and takes the day; the shop that follows is closed.
  void TakeToday() {
    Tap("Canvas/EveryDayBtn");
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Window()->object().activeSelf());
    Tap("Window/Panel/Take");
    CloseShop();
  }
};

TEST_F(DailyBonus, SeventyTakesFollowTheCalendarAndThenItBeginsAgain) {
  Reach(4);
  const DailyBonusJSON table = *DailyBonusJSON::Parse(RemoteConfigManager::DailyBonusDefault());
  for (int day = 1; day <= DailyBonusJSON::kDays; ++day) {
    SCOPED_TRACE(day);
    ASSERT_TRUE(EveryDayWindow::isAvailable);
    const auto& record = table.DailyBonusRewards[static_cast<size_t>(day - 1)];
    // Read afresh on each day, since the checks below compare differences and not totals.
    const int gold = GlobalVars::GoldNum, crystals = GlobalVars::CrystalNum;
    const size_t cards = GLUCards::MyCards.size();
    Tap("Canvas/EveryDayBtn");
    EXPECT_EQ(Counter(), std::to_string(day) + " / 70");
    // The page of fourteen shows today framed and the days before it taken.
    const int cell = (day - 1) % EveryDayWindow::MAX_REDUCE_EVERY_DAY;
    // Day 14 gives cell 13, the last of its page, and day 15 gives cell 0, the first of the next;
    // seventy days make five pages.
    EXPECT_EQ(EveryDayWindow::CurrSelectedModule.TryGet(),
              Window()->aDayModules[static_cast<size_t>(cell)].TryGet());
    // The first cell of a page has no earlier day beside it to check.
    if (cell > 0) {
      EXPECT_TRUE(Window()->aDayModules[static_cast<size_t>(cell - 1)]->done->activeSelf());
    }
    Tap("Window/Panel/Take");
    CloseShop();
    // The currency that is not the day's reward must change by 0, so a payment into the wrong
    // wallet fails too.
    EXPECT_EQ(GlobalVars::GoldNum - gold, record.RewardType == "Gold" ? record.RewardAmount : 0);
    EXPECT_EQ(GlobalVars::CrystalNum - crystals, record.RewardType == "Crystals" ? record.RewardAmount : 0);
    // Fatal on a mismatch, because the next check reads the newest card with back().
    ASSERT_EQ(GLUCards::MyCards.size() - cards, record.RewardType == "Card" ? 1u : 0u);
    if (record.RewardType == "Card") {
      EXPECT_EQ(GLUCards::MyCards.back().level, record.RewardAmount);
    }
    EXPECT_FALSE(EveryDayWindow::isAvailable);
    EXPECT_EQ(GlobalVars::EveryDayLastDay, day);
    NextVisit(kDay);
  }
  // The visit after the seventieth take finds the count back at 0, and the counter shows the day
  // to take next, so 1.
  Tap("Canvas/EveryDayBtn");
  EXPECT_EQ(GlobalVars::EveryDayLastDay, 0);
  EXPECT_EQ(Counter(), "1 / 70");
  EXPECT_EQ(EveryDayWindow::CurrSelectedModule.TryGet(), Window()->aDayModules[0].TryGet());
}

TEST_F(DailyBonus, TheNextTakeComesWithTheNextCalendarDayAndMissedDaysResetNothing) {
  Reach(4);
  // The clock starts at noon: 43140 seconds later it is 23:59:00, 30 more make 23:59:30, and 60
  // more make 00:00:30. The second take is thus allowed 90 seconds after the first, because the
  // date counts and not a span of 24 hours.
  NextVisit(12 * 3600 - 60);  // 23:59
  TakeToday();
  NextVisit(30);  // still 23:59
  EXPECT_FALSE(EveryDayWindow::isAvailable);
  // Asked for anyway, the calendar stays shut and says why.
  GLMainMenu::GoTo("every_day", true);
  driver.RunFrames(kSettle);
  EXPECT_FALSE(Window()->object().activeSelf());
  ASSERT_TRUE(Shown("Canvas/DailyBonus/Messages/Info"));
  Tap("Messages/Info/Panel/Ok");
  EXPECT_FALSE(Shown("Canvas/DailyBonus/Messages/Info"));
  NextVisit(60);  // 00:00 and a half
  EXPECT_TRUE(EveryDayWindow::isAvailable);
  TakeToday();
  NextVisit(7 * kDay);
  ASSERT_TRUE(EveryDayWindow::isAvailable);
  Tap("Canvas/EveryDayBtn");
  // Two takes are behind, so a week's absence still leads to day 3.
  EXPECT_EQ(Counter(), "3 / 70");
  // The taken day is stored with its moment.
  EXPECT_EQ(engine::Preferences::GetInt("every_day_last_day", -1), 2);
}

TEST_F(DailyBonus, AWatchedVideoMultipliesAGoldDayAndACardDayOffersNone) {
  Reach(4);
  const int gold = GlobalVars::GoldNum;
  Tap("Canvas/EveryDayBtn");
  EXPECT_EQ(Window()->dailyAdsWindow->x2Txt->text(), "x2");
  Tap("Window/Panel/Video/Play");
  ASSERT_TRUE(engine::Ads::IsShowing());
  driver.RunFrames(static_cast<int>(AdsNotice::kRewardedSeconds * 60) + 2);
  Tap("AdsNotice/Panel/Close");
  CloseShop();
  // Day 1 is worth 25 gold, and the watched video makes it 50 with no separate tap on the take
  // button.
  EXPECT_EQ(GlobalVars::GoldNum - gold, 50);
  EXPECT_EQ(GlobalVars::EveryDayLastDay, 1);

  // Day 7 is a card: no video, and the take button alone in the middle.
  GlobalVars::EveryDayLastDay = 6;
  // With 6 as the last day taken, the next is 7. Today's take is already used, so a new day must
  // begin as well.
  NextVisit(kDay);
  Tap("Canvas/EveryDayBtn");
  EXPECT_FALSE(Window()->dailyAdsWindow->object().activeSelf());
  EXPECT_EQ(Window()->getButton->anchoredPosition().x, 0);
}

TEST(DailyBonusRules, MultiplierTextsAndCeilings) {
  EXPECT_EQ(DailyAdsWindow::MultiplierText(2.0), "x2");
  EXPECT_EQ(DailyAdsWindow::MultiplierText(1.5), "x1.5");
  EXPECT_EQ(DailyAdsWindow::Multiplied(25, 2.0f), 50);
  // 25 x 1.5 is 37.5, which comes out as 38.
  EXPECT_EQ(DailyAdsWindow::Multiplied(25, 1.5f), 38);
}

TEST(DailyBonusRules, TheBuiltInTableServesWhenTheRemoteOneIsShortOrStrange) {
  const auto builtIn = DailyBonusJSON::Parse(RemoteConfigManager::DailyBonusDefault());
  ASSERT_TRUE(builtIn);
  ASSERT_EQ(builtIn->DailyBonusRewards.size(), 70u);
  EXPECT_EQ(builtIn->DailyBonusRewards[60].RewardAmount, 1000);
  std::string unknownKind = RemoteConfigManager::DailyBonusDefault();
  // Replaces the first "Gold" with its quotes, six characters, so the text stays valid JSON and
  // only the reward kind is unknown.
  unknownKind.replace(unknownKind.find("\"Gold\""), 6, "\"Fuel\"");
  // One table has a single day instead of seventy, one names an unknown kind, and one is no JSON
  // at all; each must be refused as a whole.
  for (const std::string& bad :
       {std::string(R"({"DailyBonusRewards":[{"RewardDay":1,"RewardType":"Gold","RewardAmount":5}]})"),
        unknownKind, std::string("not json")})
    EXPECT_FALSE(DailyBonusJSON::Parse(bad)) << bad.substr(0, 60);
}

}  // namespace
