/*
 * Plays rewarded and interstitial ads headlessly through the in-game notice and checks which
 * events come back, and in what order. A test registers handlers that append to a list, shows an
 * ad, runs frames to pass the time, closes or destroys the notice and compares the list. Handlers
 * have to be registered before the show, and the ad state is static, so the fixture resets it on
 * both sides of a test. The last test goes through AdsController, which sits between the game and
 * those events.
 */
#include <gtest/gtest.h>

#include "app/driver.h"

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/services/ads.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "store/ads_controller.h"
#include "store/ads_notice.h"

namespace {

// The network's events in the order they came.
struct Heard {
  std::vector<std::string> events;
  // The handlers hold this object's address, so it must neither move nor go away while an ad can
  // still report to it.
  engine::Ads::RewardedEvents Rewarded() {
    return {[this] { events.push_back("rewarded"); }, [this] { events.push_back("failed"); },
            [this] { events.push_back("closed"); }};
  }
};

class AdsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Open({.headless = true})) << driver.error();
    engine::Ads::Reset();
    AdsNotice::Install();
  }
  void TearDown() override { engine::Ads::Reset(); }
  static AdsNotice* Notice() { return engine::World::FindComponent<AdsNotice>(); }
  void RunFrames(int frames) { driver.RunFrames(frames); }
  // Counts 60 frames to the second. The cast cuts off a fraction, so one more frame carries the
  // run past the wanted moment: 2 seconds give 121 frames.
  void Frames(float seconds) { RunFrames(static_cast<int>(seconds * 60) + 1); }
  PlayDriver driver;
};

// The early case runs 60 frames fewer than the watched one, which leaves its countdown unfinished,
// so closing brings "closed" alone.
TEST_F(AdsTest, AWatchedNoticeRewardsBeforeClosingAndAnEarlyCloseRewardsNothing) {
  struct Case {
    const char* name;
    float watchedSeconds;
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{"watched", AdsNotice::kRewardedSeconds, {"rewarded", "closed"}},
                        Case{"closed early", AdsNotice::kRewardedSeconds - 1, {"closed"}}}) {
    SCOPED_TRACE(c.name);
    Heard heard;
    engine::Ads::SetRewardedEvents(heard.Rewarded());
    ASSERT_TRUE(engine::Ads::IsRewardedReady());
    engine::Ads::ShowRewarded("ShopGold");
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(engine::Ads::IsShowing());
    EXPECT_FALSE(engine::Ads::IsRewardedReady());
    Frames(c.watchedSeconds);
    Notice()->OnCloseBtn();
    RunFrames(1);
    EXPECT_EQ(heard.events, c.expected);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_FALSE(engine::Ads::IsShowing());
  }
}

// The countdown bar and its line stand left of the Close button: the full bar ran under it.
TEST_F(AdsTest, TheCountdownBarStopsShortOfTheCloseButton) {
  Heard heard;
  engine::Ads::SetRewardedEvents(heard.Rewarded());
  engine::Ads::ShowRewarded("FightMoney");
  ASSERT_NE(Notice(), nullptr);
  Frames(AdsNotice::kRewardedSeconds);
  engine::Canvas::UpdateAllLayouts();
  const engine::Object& notice = Notice()->object();
  // A missing object or rect comes back as an empty rect. The size checks below catch that;
  // otherwise a renamed path could pass the comparison with a right edge of 0.
  const auto rectOf = [&notice](std::string_view path) {
    const engine::Object* found = notice.Find(path);
    const auto* rect = found ? found->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->WorldRect() : engine::UiRect{};
  };
  const engine::UiRect close = rectOf("Panel/Close");
  ASSERT_GT(close.size.x, 0);
  for (const char* path : {"Panel/Bar", "Panel/Countdown"}) {
    const engine::UiRect part = rectOf(path);
    ASSERT_GT(part.size.x, 0) << path;
    EXPECT_LT(part.max().x, close.min.x) << path << " reaches under the button";
  }
  Notice()->OnCloseBtn();
  RunFrames(1);
}

TEST_F(AdsTest, ANoticeTakenByASceneChangeStillEndsAndNoFillFailsTheShow) {
  Heard heard;
  engine::Ads::SetRewardedEvents(heard.Rewarded());
  engine::Ads::ShowRewarded("Win");
  Frames(AdsNotice::kRewardedSeconds);
  // Destroying the object bypasses OnCloseBtn, as a scene change would. The reward was already
  // earned, and "closed" must still follow or whoever waits for the end of the ad would hang.
  engine::Object::Destroy(&Notice()->object());
  RunFrames(1);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"rewarded", "closed"}));

  heard.events.clear();
  engine::Ads::SetFill(false);
  EXPECT_FALSE(engine::Ads::IsRewardedReady());
  engine::Ads::ShowRewarded("Win");
  // No frame runs before this check: without fill the failure is reported inside ShowRewarded, and
  // no notice is made.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"failed"}));
  EXPECT_EQ(Notice(), nullptr);
}

TEST_F(AdsTest, AnInterstitialMustBeLoadedAndIsUsedUpByItsShow) {
  std::vector<std::string> heard;
  engine::Ads::SetInterstitialEvents({[&] { heard.push_back("shown"); }, [&] { heard.push_back("failed"); },
                                      [&] { heard.push_back("closed"); }});
  EXPECT_FALSE(engine::Ads::IsInterstitialReady());
  engine::Ads::LoadInterstitial();
  ASSERT_TRUE(engine::Ads::IsInterstitialReady());
  engine::Ads::ShowInterstitial("LevelEndWin");
  Notice()->OnCloseBtn();
  RunFrames(1);
  EXPECT_FALSE(engine::Ads::IsInterstitialReady());
  // The first show spent the only load, so this one reports "failed" rather than opening a notice.
  engine::Ads::ShowInterstitial("LevelEndWin");
  EXPECT_EQ(heard, (std::vector<std::string>{"shown", "closed", "failed"}));
}

TEST_F(AdsTest, TheControllerKeepsOnePlacementsHandlersAtATime) {
  std::vector<std::string> heard;
  AdsController::AddEvents([&] { heard.push_back("first"); }, {}, {});
  // Ignored, because the first set is still registered; handlers are neither replaced nor added
  // up.
  AdsController::AddEvents([&] { heard.push_back("second"); }, {}, {});
  EXPECT_TRUE(AdsController::IsEventEnabled);
  engine::Ads::ShowRewarded("DailyBonus");
  Frames(AdsNotice::kRewardedSeconds);
  Notice()->OnCloseBtn();
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

  AdsController::RemoveEvents();
  EXPECT_FALSE(AdsController::IsEventEnabled);
  AdsController::AddEvents([&] { heard.push_back("second"); }, {}, {});
  engine::Ads::ShowRewarded("DailyBonus");
  Frames(AdsNotice::kRewardedSeconds);
  // The first close was followed by a new show with no frame between, so OnCloseBtn itself must
  // clear the way for the next ad.
  Notice()->OnCloseBtn();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
