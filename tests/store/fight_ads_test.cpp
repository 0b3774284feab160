/*
 * Drives the two rewarded videos of a fight, the money offer at its start and the bonus on the win
 * window, by taps on a sample level. The fixture opens the scene, installs the notices that stand
 * in for videos and records the analytics events. A test then sets the progress, brings up an
 * offer, taps it and watches the notice fully or in part before it checks money, pause and log.
 * Progress, mode, pause and advertising state are static, so they are set before the step that
 * reads them and partly put back in TearDown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "battlefield/fight.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "enemies/baza.h"
#include "enemies/enemy_gift.h"
#include "fight_ui/fight_scene.h"
#include "fight_ui/level_exit.h"
#include "fight_ui/pause_window.h"
#include "fight_ui/win_boxes_manager.h"
#include "platform/app/app_loop.h"
#include "platform/scene/world.h"
#include "platform/services/ads.h"
#include "platform/services/remote_config.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "store/ads_before_fight.h"
#include "store/ads_notice.h"
#include "store/level_end_interstitial_ads.h"
#include "store/recording_analytics.h"
#include "store/win_ads.h"

namespace {

// The whole length of a notice at 60 frames a second, with two spare frames so that it has surely
// ended.
constexpr int kNoticeFrames = static_cast<int>(AdsNotice::kRewardedSeconds * 60) + 2;

// The fight's two video placements on a sample level, with the workshop's notices as videos.
class FightVideos : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Open({1280, 720}, true));
    engine::Ads::Reset();
    AdsNotice::Install();
    // Level 7 as the start of the money offer is what makes six won levels enough. A first level
    // of 1 and an interval of 0 keep progress and timing from being the reason why a level-end
    // notice is missing.
    engine::RemoteConfig::SetDefaults({{"on_level_coins_start", int64_t{7}},
                                       {"on_level_coins_rv", true},
                                       {"level_end_interstitial_init_level", int64_t{1}},
                                       {"level_end_interstitial_time_interval", int64_t{0}},
                                       {"level_end_interstitial_win_only", true}});
    // With no help step marked, the next money offer counts as the first one ever and opens as a
    // window.
    GlobalVars::HelpSteps = "0000000000";
    GlobalVars::PayNum = 0;
    // Recording began when the fixture was built, so whatever opening the scene has logged is
    // dropped here.
    events->clear();
  }
  void TearDown() override {
    engine::Ads::Reset();
    // The mode is static and some tests change it; left alone, it would reach the next test.
    GlobalVars::FightMode = FightMode::Normal;
    scene.Close();
  }

  static void Run(int frames) { engine::AppLoop::RunFrames(frames); }
  // Watches the notice on screen to its end (or only `frames` of it) and closes it.
  static void Watch(int frames = kNoticeFrames) {
    // Works only with a notice already on screen, so the tap that starts the video comes before
    // this call. Fewer frames than the full length make the close an early one, which earns
    // nothing.
    ASSERT_TRUE(engine::Ads::IsShowing());
    Run(frames);
    auto* notice = engine::World::FindComponent<AdsNotice>();
    ASSERT_NE(notice, nullptr);
    notice->OnCloseBtn();
    Run(1);
  }
  static bool Shown(const engine::Ref<engine::Object>& object) {
    return object && object->activeInHierarchy();
  }
  // The offer to a player who has seen its window before: it waits as the red button.
  static AdsBeforeFight* OfferAsTheButton() {
    // Gives null when the scene has no offer, so callers check before use.
    AdsBeforeFight* offer = AdsBeforeFight::Current();
    if (!offer) return nullptr;
    // The seen mark has to be set before OfferInFight, which chooses between window and button by
    // it. CloseAll clears any offer already up, and the 40 frames let the button come in.
    PrefsM::SetHelpStep(AdsBeforeFight::kSeenStep);
    Won(10);
    offer->CloseAll();
    AdsBeforeFight::OfferInFight();
    Run(40);
    return offer;
  }
  static void TapObject(const engine::Object& object) { FightScene::Tap(FightScene::Centre(object)); }
  static void Won(int levels) {
    // All progress is wiped first, so the calls do not add up: Won(6) after Won(5) means six
    // levels, and Won(0) means none.
    GlobalVars::levels_normal.assign(1000, 0);
    for (int level = 0; level < levels; ++level) GlobalVars::levels_normal[static_cast<size_t>(level)] = 100;
  }
  std::string Lines() const {
    std::string lines;
    for (const auto& event : *events) lines += event.Line() + "\n";
    return lines;
  }

  FightScene scene;
  std::shared_ptr<std::vector<RecordingAnalytics::Event>> events = RecordingAnalytics::Install();
};

TEST_F(FightVideos, TheMoneyOfferStartsFromTheSeventhLevelAndOpensAsAWindowOnlyTheFirstTime) {
  AdsBeforeFight* offer = AdsBeforeFight::Current();
  ASSERT_NE(offer, nullptr);
  // Five wins make level 6 the next one, still below the configured 7; the sixth win below reaches
  // it.
  Won(5);
  offer->CloseAll();
  AdsBeforeFight::OfferInFight();
  EXPECT_FALSE(offer->isActive) << "five won levels are too few";

  Won(6);
  AdsBeforeFight::OfferInFight();
  ASSERT_TRUE(offer->isActive);
  EXPECT_TRUE(Shown(offer->window)) << "the first offer ever is a window";
  EXPECT_FALSE(Shown(offer->redBtn));
  EXPECT_TRUE(Fight::isGlobalPause) << "the fight waits behind it";
  EXPECT_EQ(offer->windowSumTxt->text(), " + 1000");

  TapObject(*offer->window->Find("Panel/Close"));
  EXPECT_FALSE(Shown(offer->window));
  EXPECT_FALSE(Fight::isGlobalPause);
  // The button is not there at once after the window closes, so it gets some frames to appear.
  Run(40);
  ASSERT_TRUE(Shown(offer->redBtn)) << "closed, it waits as the red button";

  // Later offers wait as the button and leave the fight running.
  offer->CloseAll();
  // Nothing in this test marks the offer as seen, so the button here also proves that showing the
  // window was remembered.
  AdsBeforeFight::OfferInFight();
  EXPECT_TRUE(Shown(offer->redBtn));
  EXPECT_FALSE(Shown(offer->window));
  EXPECT_FALSE(Fight::isGlobalPause);
}

TEST_F(FightVideos, AWatchedMoneyVideoPaysAThousandOnceAndAnEarlyCloseNothing) {
  AdsBeforeFight* offer = OfferAsTheButton();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(Shown(offer->redBtn));
  TapObject(*offer->redBtn);
  ASSERT_TRUE(Shown(offer->window));
  EXPECT_TRUE(Fight::isGlobalPause);

  // Both watches are measured against this one amount. The final sum is therefore a single
  // payment, with nothing added by the notice that was closed early.
  const int money = Fight::money;
  TapObject(*offer->window->Find("Panel/Watch"));
  Watch(kNoticeFrames / 2);
  EXPECT_EQ(Fight::money, money) << "closed before its end, the notice pays nothing";
  EXPECT_TRUE(Shown(offer->window)) << "the offer stays for another try";

  // Leaves out the events of the early close, so the log compared below holds the full watch
  // alone.
  events->clear();
  TapObject(*offer->window->Find("Panel/Watch"));
  Watch();
  EXPECT_EQ(Fight::money, money + AdsBeforeFight::SUM);
  EXPECT_FALSE(offer->isActive);
  EXPECT_FALSE(Shown(offer->window));
  EXPECT_FALSE(Shown(offer->redBtn));
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_EQ(Lines(),
            "Ads_Shown: Type=Rewarded Placement=OnLevelCoinsRVButton State=Shown\n"
            "Ads_Shown: Type=Rewarded Placement=OnLevelCoinsRVButton State=Finished\n");
}

TEST_F(FightVideos, TheFirstWaveShrinksTheButtonOnceOrClosesTheOfferWhenSwitchedOff) {
  AdsBeforeFight* offer = OfferAsTheButton();
  ASSERT_NE(offer, nullptr);
  WaveManager::waveCount = 0;
  offer->CheckWaveStart();
  // The target size is set at once, while the button itself reaches it over the following frames.
  EXPECT_EQ(offer->zoomSize, glm::vec2(0.5f, 0.5f));
  Run(40);
  EXPECT_FLOAT_EQ(offer->redBtn->transform().localScale().x, 0.5f);
  // Shrunk and risen, it still keeps clear of the money it would otherwise cover.
  const auto money =
      scene.ui->moneyTxt->object().parent()->GetComponent<engine::RectTransform>()->WorldRect();
  const auto button = offer->redBtn->GetComponent<engine::RectTransform>()->WorldRect();
  // The button's upper edge must stay under the lower edge of the money panel, with half a unit
  // allowed for rounding.
  EXPECT_LE(button.max().y, money.min.y + 0.5f);
  offer->CheckWaveStart();
  EXPECT_FLOAT_EQ(offer->redBtn->transform().localScale().x, 0.5f) << "only once";
  scene.ui->ShowHideMainUI(false);
  EXPECT_FALSE(Shown(offer->redBtn)) << "it follows the head-up display";
  scene.ui->ShowHideMainUI(true);
  EXPECT_TRUE(Shown(offer->redBtn));

  // The start level stays at 7, so the switched-off flag alone makes the same CheckWaveStart call
  // close the offer.
  engine::RemoteConfig::SetDefaults({{"on_level_coins_start", int64_t{7}}, {"on_level_coins_rv", false}});
  offer->CheckWaveStart();
  EXPECT_FALSE(offer->isActive);
  EXPECT_FALSE(Shown(offer->redBtn));
}

// KindForMode takes the draw as an argument, so the choice can be checked without chance.
TEST(WinVideoKind, TheModeAndTheLevelChooseTheBonus) {
  struct Case {
    FightMode mode;
    int level;
    int draw;
    Items kind;
  };
  // Draws 49 and 50 are the two sides of the even split on a later normal level. The other modes
  // get draws that would give the opposite kind in a normal fight: 99 for the gold of Escape and
  // Night, 0 for the crystals of Survival.
  const Case cases[] = {
      {FightMode::Normal, 2, 10, Items::Crystal},  // early levels always crystals
      {FightMode::Normal, 9, 49, Items::Gold},     {FightMode::Normal, 9, 50, Items::Crystal},
      {FightMode::Escape, 9, 99, Items::Gold},     {FightMode::Night, 1, 99, Items::Gold},
      {FightMode::Survival, 9, 0, Items::Crystal},
  };
  for (const Case& c : cases) {
    GlobalVars::FightMode = c.mode;
    GlobalVars::CurrLevel = c.level;
    EXPECT_EQ(WinAds::KindForMode(c.draw), c.kind)
        << static_cast<int>(c.mode) << " " << c.level << " " << c.draw;
  }
  GlobalVars::FightMode = FightMode::Clear;
  // Set beforehand, because in this mode the result is whatever rwType already holds.
  WinAds::rwType = Items::Gold;
  EXPECT_EQ(WinAds::KindForMode(0), Items::Gold) << "other modes keep the last kind";
  // Half of 3 crystals is 1.5 and comes out as 2. Gold is reckoned from the third argument: 37
  // gives 7 although the second is 0.
  EXPECT_EQ(WinAds::Bonus(Items::Crystal, 3, 0), 2);
  EXPECT_EQ(WinAds::Bonus(Items::Gold, 0, 37), 7);
}

class WinVideo : public FightVideos {
 protected:
  // A first normal win of level 2 at full health: 100 crystals and the gifts.
  WinAds* WinOnLevel2(int crystalGifts) {
    // Wiping the progress makes this the first win of the level. This and the values below must
    // stand before StartWinWindow, since the reward is worked out from them.
    Won(0);
    GlobalVars::CurrLevel = 2;
    GlobalVars::FightMode = FightMode::Normal;
    GlobalVars::GoldNum = GlobalVars::CrystalNum = 0;
    EnemyGift::CSumm = crystalGifts;
    EnemyGift::GSumm = 0;
    Baza::armor = Baza::totalArmor;
    scene.ui->StartWinWindow();
    // Waits out the window's own delay, with ten frames to spare.
    Run(static_cast<int>(WinWindow::DELAY * 60) + 10);
    return engine::World::FindComponent<WinAds>(true);
  }
};

TEST_F(WinVideo, AWatchedVideoAddsHalfTheCrystalsWonAndSkipsTheLevelEndNotice) {
  WinAds* video = WinOnLevel2(2);
  ASSERT_NE(video, nullptr);
  // 100 for the win and 2 from the gifts make 102; half of it is the 51 on offer, and with that
  // paid the total becomes 153.
  ASSERT_EQ(WinBoxesManager::GetCrysNum, 102);
  EXPECT_EQ(WinAds::rwType, Items::Crystal);
  ASSERT_TRUE(video->object().Find("Crystals")->activeInHierarchy());
  EXPECT_FALSE(video->object().Find("Gold")->activeInHierarchy());
  EXPECT_EQ(video->rewardedCrysNumTxt->text(), "+51");
  // Read after the win, so what the win itself put in the wallet does not count as part of the
  // bonus.
  const int wallet = GlobalVars::CrystalNum;

  // A tap in the moment the button comes up was meant for the field: it starts no video.
  TapObject(*video->object().Find("Crystals"));
  EXPECT_FALSE(engine::Ads::IsShowing());
  // Rounded up to whole frames, plus one, so that the guard has run out before the second tap.
  Run(static_cast<int>(std::ceil(LevelExit::kTapGuardSeconds * 60)) + 1);
  TapObject(*video->object().Find("Crystals"));
  Watch();
  EXPECT_TRUE(WinAds::isGetReward);
  EXPECT_EQ(GlobalVars::CrystalNum, wallet + 51);
  EXPECT_EQ(WinBoxesManager::GetCrysNum, 153);
  EXPECT_FALSE(video->object().Find("Crystals")->activeInHierarchy()) << "the bonus is paid once";

  events->clear();
  // The paid video left isGetReward set, and that is what keeps the level-end notice away here.
  LevelEndInterstitialAds::Load();
  LevelEndInterstitialAds::CheckAndInit();
  EXPECT_FALSE(engine::Ads::IsShowing()) << "no notice after a paid win video";
}

TEST_F(WinVideo, ABonusBelowTwoIsNotOfferedAndWithoutVideosTheButtonWaitsThenGoes) {
  // Must come before the win window opens, so that the window finds no video ready.
  engine::Ads::SetFill(false);
  WinAds* video = WinOnLevel2(2);
  ASSERT_NE(video, nullptr);
  engine::Object* button = video->object().Find("Crystals");
  ASSERT_TRUE(button->activeInHierarchy());
  EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable()) << "waiting for a video";
  EXPECT_TRUE(video->disabledSpinner->activeInHierarchy());
  engine::Ads::SetFill(true);
  // A little over a second, enough for the window to find the video and free the button.
  Run(70);
  EXPECT_TRUE(button->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(video->disabledSpinner->activeInHierarchy());

  // A survival win of few crystals: 0.5 x 3 is below 2.
  GlobalVars::FightMode = FightMode::Survival;
  // Setting the total and calling Init again spares a second win. The 1.5 is compared before any
  // rounding, although Bonus would turn it into 2.
  WinBoxesManager::GetCrysNum = 3;
  video->Init();
  EXPECT_FALSE(button->activeInHierarchy());
  // Too small a crystal bonus is not replaced by a gold one.
  EXPECT_FALSE(video->object().Find("Gold")->activeInHierarchy());
}

}  // namespace

namespace {

// The first offer's window is modal: whatever the player does around it, and a notice closed before
// its end, the fight stays paused and the map still until the window itself is closed.
TEST_F(FightVideos, NothingBehindTheMoneyWindowStartsTheFight) {
  AdsBeforeFight* offer = AdsBeforeFight::Current();
  ASSERT_NE(offer, nullptr);
  Won(6);
  offer->CloseAll();
  AdsBeforeFight::OfferInFight();
  ASSERT_TRUE(Shown(offer->window));
  ASSERT_TRUE(Fight::isGlobalPause);
  EXPECT_TRUE(Map::IsLockMove);

  // Taken before any touch and later compared exactly, so even a slight drift of the map would
  // show.
  const glm::vec3 camera = scene.map->camera1->transform().position();
  FightScene::Tap({200, 360});
  FightScene::Tap(FightScene::Centre(*scene.ui->pauseButton));
  // Each phase of the drag gets a frame of its own, so the game sees a finger go down, move and
  // lift as a real drag.
  engine::Input::InjectTouch(engine::Input::FingerFor(1, true), engine::TouchAction::Down, {200, 300});
  Run(1);
  engine::Input::InjectTouch(engine::Input::FingerFor(1, true), engine::TouchAction::Move, {420, 420});
  Run(1);
  engine::Input::InjectTouch(engine::Input::FingerFor(1, false), engine::TouchAction::Up, {420, 420});
  Run(2);
  // The application goes to the background and returns; coming back must not lift the pause that
  // the window holds.
  engine::World::BroadcastPause(true);
  engine::World::BroadcastPause(false);
  // Ten seconds at 60 frames a second, time for a delayed start of the fight to show itself.
  Run(600);
  EXPECT_TRUE(Fight::isGlobalPause);
  EXPECT_FALSE(scene.ui->pauseWindow->object().activeSelf());
  EXPECT_EQ(scene.map->camera1->transform().position(), camera) << "the map does not move behind it";

  TapObject(*offer->window->Find("Panel/Watch"));
  Watch(kNoticeFrames / 2);
  EXPECT_TRUE(Shown(offer->window));
  EXPECT_TRUE(Fight::isGlobalPause) << "a notice closed early leaves the fight waiting";

  TapObject(*offer->window->Find("Panel/Close"));
  // Closing the window releases both the fight and the map.
  EXPECT_FALSE(Fight::isGlobalPause);
  EXPECT_FALSE(Map::IsLockMove);
}

}  // namespace
