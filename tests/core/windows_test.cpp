/*
 * Shows the game's windows on a bare canvas and checks what their buttons, backdrops and language
 * choices do. Showing a small window locks the map and puts a backdrop among the canvas's
 * children; closing it may undo both, depending on the kind of window and on whether a fight is
 * on. Much of this lives in static state, such as the map lock, the fight flag, the menu callback
 * and the spinner, so tests set what they rely on. Removed objects are counted only after a frame
 * has run.
 */
#include "battlefield/map.h"
#include "boot_fixture.h"
#include "core/cicle_fade.h"
#include "core/language_select_window.h"
#include "core/languages.h"
#include "core/privacy_policy_window.h"
#include "core/screen_utilities.h"
#include "core/setting_windows.h"
#include "core/small_windows.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "store/get_window.h"

namespace {

using engine::Object;
using engine::World;

// Windows shown on a canvas of their own, as a scene would hold them.
class WindowsTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    canvas = Object::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // A sibling that is there before the windows, so the place of a backdrop among the children
    // can be told.
    Object::Create("Hud", canvas);
  }
  template <typename T>
  T* Make(const char* path) {
    Object* made = engine::Templates::Instantiate(path, canvas);
    EXPECT_NE(made, nullptr) << engine::Templates::LastError();
    // Null when the template fails to build or holds no T, so a caller that wants to stop there
    // has to assert on the result.
    return made ? made->GetComponentInChildren<T>(true) : nullptr;
  }
  // Looks at the canvas's direct children only, since backdrops are siblings of their windows.
  // Each comparison adds 0 or 1.
  size_t Backdrops() const {
    size_t count = 0;
    for (size_t i = 0; i < canvas->childCount(); ++i) count += canvas->child(i)->name() == "Backdrop";
    return count;
  }
  Object* canvas = nullptr;
};

TEST_F(WindowsTest, EveryWindowTemplateBuilds) {
  for (const char* path :
       {"windows/yes_no", "windows/sell", "windows/info", "windows/language_select", "windows/privacy_policy",
        "windows/setting_window", "windows/setting_window_steam", "ui/cicle_fade", "afx"}) {
    Object* made = engine::Templates::Instantiate(path, canvas);
    EXPECT_NE(made, nullptr) << path << ": " << engine::Templates::LastError();
    // Each window is gone before the next is built, so the templates are tested one at a time.
    if (made) Object::Destroy(made);
    World::RunFrame();
  }
}

TEST_F(WindowsTest, SellWindowsBackdropRunsTheNoCallbackOnceAndYesLeavesItOpen) {
  auto* sell = Make<SellWindow>("windows/sell");
  int yes = 0, no = 0;
  sell->SetParams(
      "Card", "Sell it?", 250, [&] { ++yes; }, [&] { ++no; });
  EXPECT_EQ(sell->valueTxt->text(), "250");
  EXPECT_TRUE(Map::IsLockMove);
  ASSERT_EQ(Backdrops(), 1u);
  EXPECT_EQ(sell->f->siblingIndex() + 1, sell->object().siblingIndex()) << "directly behind the window";
  // Yes only runs its callback and leaves closing to others. The backdrop acts as No: it runs the
  // other callback, hides the window and frees the map.
  sell->OnYesBtnClick();
  EXPECT_EQ(yes, 1);
  EXPECT_TRUE(sell->object().activeSelf());
  sell->f->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(sell->object().activeSelf());
  EXPECT_FALSE(Map::IsLockMove);
  World::RunFrame();
  EXPECT_EQ(Backdrops(), 0u);
}

TEST_F(WindowsTest, AQuestionInAFightKeepsTheMapLockedAndOnTheMapReleasesIt) {
  int menuCloses = 0;
  SmallWindowsClass::mainMenuClose = [&] { ++menuCloses; };
  auto* question = Make<YesNoWindow>("windows/yes_no");
  // The flag is read on closing: the question was opened before the fight began, yet the map stays
  // locked and the menu callback does not run.
  GlobalVars::isFight = true;
  question->Close();
  EXPECT_TRUE(Map::IsLockMove);
  EXPECT_EQ(menuCloses, 0);
  GlobalVars::isFight = false;
  // Close has hidden the window, so it is shown again for the second half, this time outside a
  // fight.
  question->object().SetActive(true);
  question->Close();
  EXPECT_FALSE(Map::IsLockMove);
  EXPECT_EQ(menuCloses, 1);

  auto* info = Make<InfoWindow>("windows/info");
  info->Close();
  EXPECT_EQ(menuCloses, 1) << "a message leaves the main menu as it is";
  // With this off, Close does nothing for the message: the window stays up and the map stays
  // locked.
  info->isOnFadeClick = false;
  info->object().SetActive(true);
  info->Close();
  EXPECT_TRUE(info->object().activeSelf());
  EXPECT_TRUE(Map::IsLockMove);
  // The callback is static and holds a reference to the local counter, so it must be cleared
  // before this test returns; a later Close would otherwise write to a variable that no longer
  // exists.
  SmallWindowsClass::mainMenuClose = nullptr;
}

TEST_F(WindowsTest, ARewardOrAMessageKeepsItsBackdropDirectlyBehindItWhenASiblingFollows) {
  // A panel after the window (as the map's top bar follows its popups) must stay in front of the
  // backdrop, and the window's own buttons must not lie under it.
  for (const char* path : {"store/get_window", "windows/info"}) {
    Object* window = engine::Templates::Instantiate(path, canvas);
    ASSERT_NE(window, nullptr) << engine::Templates::LastError();
    // The window is hidden, given a later sibling and shown again, so its backdrop is placed while
    // TopPanel already follows. A backdrop simply appended to the canvas would end up in front of
    // both.
    window->SetActive(false);
    Object::Create("TopPanel", canvas);
    window->SetActive(true);
    auto* small = window->GetComponentInChildren<SmallWindowsClass>(true);
    ASSERT_NE(small, nullptr) << path;
    ASSERT_TRUE(small->f) << path;
    EXPECT_EQ(small->f->siblingIndex() + 1, small->object().siblingIndex()) << path;
    EXPECT_EQ(canvas->child(canvas->childCount() - 1)->name(), "TopPanel") << path;
    Object::Destroy(window);
    World::RunFrame();
  }
}

TEST_F(WindowsTest, ShowingAgainWithoutCloseLeavesOneBackdrop) {
  auto* question = Make<YesNoWindow>("windows/yes_no");
  // Hidden without Close, so the backdrop gets no regular farewell; showing the window again must
  // not add a second one.
  question->object().SetActive(false);
  question->object().SetActive(true);
  World::RunFrame();
  EXPECT_EQ(Backdrops(), 1u);
  // Index 0 is in front of Hud in the child order, unlike the backdrops of the sell and info
  // windows, which sit directly before their window.
  EXPECT_EQ(canvas->child(0)->name(), "Backdrop") << "outside a fight a question's backdrop is first";
}

TEST_F(WindowsTest, PrivacyButtonsFollowTheirOwnNumbering) {
  ASSERT_TRUE(languages::Set("Russian"));
  auto* privacy = Make<PrivacyPolicyWindow>("windows/privacy_policy");
  int accepted = 0;
  privacy->SetStartParams([&] { ++accepted; });
  EXPECT_EQ(privacy->currLangNum, 0);
  // Picking here switches the language at once, whereas the language window waits for OnOk.
  // Exactly one of the ten markers, the one picked, is lit.
  privacy->SetBtn(1);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(privacy->selecters[i]->activeSelf(), i == 1);
  privacy->OnYesBtn();
  EXPECT_EQ(accepted, 1);
  // Accepting is recorded in the start flags as well as reported to the callback.
  EXPECT_EQ(GlobalVars::StartFlags[1], '1');
  EXPECT_FALSE(privacy->object().activeSelf());
}

TEST_F(WindowsTest, ConfirmingTheCurrentLanguageOnlyClosesTheWindow) {
  auto* language = Make<LanguageSelectWindow>("windows/language_select");
  EXPECT_EQ(LanguageSelectWindow::CurrLang, "English");
  EXPECT_EQ(language->currNum, 1);
  // Another language is picked and then the current one again, so OnOk finds nothing to change and
  // closes the window without a reload.
  language->SetBtn(0);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English") << "picking does not switch yet";
  language->SetBtn(1);
  language->OnOk();
  EXPECT_FALSE(language->object().activeSelf());
  World::RunFrame();
  EXPECT_NE(World::Find("Canvas"), nullptr) << "no reload";
}

TEST_F(WindowsTest, TheSpinnerRestartsItsStarsAndHidesOnFocus) {
  auto* fade = Make<CicleFade>("ui/cicle_fade");
  ASSERT_NE(fade, nullptr);
  // FadeManager works through this static reference, so the test points it at its own spinner.
  FadeManager::cicleFade = engine::Ref<CicleFade>(fade);
  const size_t stars = fade->stars.size();
  FadeManager::Show(true);
  FadeManager::Show(true);
  World::RunFrame();
  // The second Show must replace the running tweens. If it only added to them, there would be
  // eight a star.
  EXPECT_EQ(engine::Tweens::ActiveCount(), static_cast<int>(stars * 4)) << "four tweens a star, no leftovers";
  // Losing focus leaves the spinner running; only getting it back hides it and ends its tweens.
  World::BroadcastFocus(false);
  EXPECT_TRUE(fade->object().activeSelf());
  World::BroadcastFocus(true);
  EXPECT_FALSE(fade->object().activeSelf());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  // With no stars to animate, showing and hiding must still work.
  fade->stars.clear();
  FadeManager::Show(true);
  FadeManager::Show(false);
  EXPECT_FALSE(fade->object().activeSelf());
}

// Full screen takes the display's resolution; leaving it gives back the window the player had,
// not a window as large as the display.
TEST_F(WindowsTest, FullScreenAndBackToTheWindowThePlayerHad) {
  engine::Screen::SetDisplaySize({1920, 1080});
  // The window differs from the display in both directions, so the size that comes back shows
  // which of the two was remembered.
  engine::Screen::SetResolution(1000, 700, false);
  auto* settings = Make<SettingWindowSteam>("windows/setting_window_steam");
  ASSERT_NE(settings, nullptr);
  settings->OnFullScreenBtn();
  EXPECT_TRUE(engine::Screen::fullscreen());
  EXPECT_EQ(engine::Screen::size(), glm::ivec2(1920, 1080));
  settings->OnFullScreenBtn();
  EXPECT_FALSE(engine::Screen::fullscreen());
  EXPECT_EQ(engine::Screen::size(), glm::ivec2(1000, 700));
}

TEST(ScreenSizeController, WindowLimits) {
  // 1000 x 300 is too wide and is cut to 720 x 300, a ratio of 2.4. 600 x 400 is below 640 x 480
  // both ways and is raised to it, while 600 x 500 falls short in width alone, has a ratio of 1.2
  // and stays.
  EXPECT_EQ(ScreenSizeController::LimitedSize({1000, 300}), glm::ivec2(720, 300));
  EXPECT_EQ(ScreenSizeController::LimitedSize({600, 400}), glm::ivec2(640, 480));
  EXPECT_EQ(ScreenSizeController::LimitedSize({600, 500}), glm::ivec2(600, 500));
  EXPECT_EQ(ScreenSizeController::LimitedSize({1280, 720}), glm::ivec2(1280, 720));
  const glm::ivec2 narrow = ScreenSizeController::LimitedSize({800, 1000});
  // The slack of 0.01 allows for sizes being whole pixels.
  EXPECT_GE(static_cast<float>(narrow.x) / static_cast<float>(narrow.y), 1.2f - 0.01f);
  // 350 holds ten characters, 35 for each; 34 is less than one and gives 0, so a caller must be
  // ready for a line that holds none.
  EXPECT_EQ(ArabAutoWrapText::CharsPerLine(350), 10);
  EXPECT_EQ(ArabAutoWrapText::CharsPerLine(34), 0);
}

}  // namespace

namespace {

// The window guard of the first pass stays for the whole process; a later scene's copy goes.
TEST_F(BootTest, OneWindowGuardLivesAcrossScenes) {
  engine::SceneManager::LoadNow("preloader");
  World::RunFrame();
  ScreenSizeController* first = ScreenSizeController::instance;
  ASSERT_NE(first, nullptr);
  engine::SceneManager::LoadNow("preloader");
  // The second load brings another controller with it. Two frames give the copy time to go before
  // the count, and the instance must still be the one found after the first load.
  World::RunFrame();
  World::RunFrame();
  EXPECT_EQ(ScreenSizeController::instance, first);
  EXPECT_EQ(World::FindComponents<ScreenSizeController>().size(), 1u);
}

}  // namespace
