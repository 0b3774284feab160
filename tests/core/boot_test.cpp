/*
 * Checks the way from process start to the first scene: which level or map is chosen, which
 * language is set, and when the privacy window holds the player back. The plain tests call the
 * choosing functions directly, while those on BootTest run the start headless over a user folder
 * of their own. There a test first prepares the stored levels, flags or locale, then calls Start
 * and runs frames until the expected scene or window appears. Restart closes the store and resets
 * static state, so what is still there afterwards was read from the store or worked out again.
 */
#include <cstdlib>

#include "boot_fixture.h"
#include "core/first_scene.h"
#include "core/glu.h"
#include "core/language_select_window.h"
#include "core/languages.h"
#include "core/prefs_m.h"
#include "core/privacy_policy_window.h"
#include "core/setting_windows.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

using engine::SceneManager;
using engine::World;

// Null while no such window exists, which the tests use both to wait for it and to show that it
// did not open.
PrivacyPolicyWindow* PrivacyWindow() { return World::FindComponent<PrivacyPolicyWindow>(); }

bool InScene(const char* name) { return SceneManager::ActiveName() == name; }

TEST(FirstScene, ChoosesTheFirstLevelsUntilTheyAreWon) {
  // A row holds the input (results per level, the first upgrade, the scene asked for) and the
  // choice expected from it. Index 0 of the results is level 1, and a value above 0 means won.
  struct Row {
    std::vector<int> won;
    int firstUpgrade;
    bool askedFight;
    bool isFight;
    int level;
  };
  const Row rows[] = {
      {{}, 0, false, true, 1},         // a first install: the fight on level 1
      {{0, 3, 3}, 1, false, true, 1},  // level 1 not won leads there whatever else is won
      {{3}, 0, false, true, 2},        // level 2 next, also when the map was asked for
      {{3, 2, 0}, 0, true, false, 2},  // then the map on level 2 before the first upgrade
      {{3, 2, 0}, 1, true, true, 7},   // with it bought, the asked-for scene stands
      {{3, 2, 1}, 0, true, true, 7},   // as it does once level 3 is won
      {{3, 2, 1}, 0, false, false, 7},
  };
  for (const Row& row : rows) {
    GlobalVars::levels_normal = row.won;
    GLU::updates = {{row.firstUpgrade}};
    GlobalVars::isFight = row.askedFight;
    // Level 7 and the Night mode are markers: a row that expects level 7 shows that Choose left
    // the request alone, and a changed mode shows that it set one.
    GlobalVars::CurrLevel = 7;
    GlobalVars::FightMode = FightMode::Night;
    FirstScene::Choose();
    SCOPED_TRACE(testing::Message() << "won " << testing::PrintToString(row.won) << " upgrade "
                                    << row.firstUpgrade);
    EXPECT_EQ(GlobalVars::isFight, row.isFight);
    EXPECT_EQ(GlobalVars::CurrLevel, row.level);
    // Picks the rows in which Choose itself sent the player to a fight. These must be in the
    // normal mode, although Night was set before.
    if (row.level <= 2 && row.isFight) {
      EXPECT_EQ(GlobalVars::FightMode, FightMode::Normal);
    }
  }
}

TEST(Languages, SystemLocalesAndTheTwoWindowsNumbering) {
  // The region decides only between the two Chinese scripts here. The last entry, ukr, falls back
  // to English, so uk is matched as a whole language code and not as a prefix.
  const std::pair<const char*, const char*> locales[] = {{"be_BY", "Russian"},
                                                         {"uk_UA", "Russian"},
                                                         {"ru", "Russian"},
                                                         {"pt_BR", "English"},
                                                         {"zh_TW", "Chinese (Traditional)"},
                                                         {"zh_HK", "Chinese (Traditional)"},
                                                         {"zh_CN", "Chinese (Simplified)"},
                                                         {"tr_TR", "Turkish"},
                                                         {"ja_JP", "Japanese"},
                                                         {"", "English"},
                                                         {"ukr", "English"}};
  for (const auto& [locale, language] : locales)
    EXPECT_EQ(languages::ForSystemLocale(locale), language) << locale;
  EXPECT_EQ(languages::ByLanguageWindowButton(6), "Japanese");
  EXPECT_EQ(languages::ByLanguageWindowButton(7), "Turkish");
  // The two windows have Japanese and Turkish in opposite order, so a button number means
  // something only together with its window.
  EXPECT_EQ(languages::ByPrivacyWindowButton(6), "Turkish");
  EXPECT_EQ(languages::ByPrivacyWindowButton(7), "Japanese");
  EXPECT_EQ(languages::ByPrivacyWindowButton(10), std::nullopt);
}

TEST(Preloader, PercentIsWholeAndHalvesGoToEven) {
  EXPECT_EQ(Preloader::PercentText(0), "0%");
  // 0.125 is 12.5 percent and goes down to the even 12, while 13.5 below goes up to the even 14.
  // Ordinary rounding would give 13 for the first.
  EXPECT_EQ(Preloader::PercentText(0.125f), "12%");
  EXPECT_EQ(Preloader::PercentText(0.135f), "14%");
  EXPECT_EQ(Preloader::PercentText(1), "100%");
}

// A first install: the system's language, the privacy window with the hint line cleared, and
// after acceptance the fight on level 1.
TEST_F(BootTest, FirstStartShowsThePrivacyWindowAndThenLevelOne) {
  ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
  // The locale was changed after SetUp but before this call, so the boot sees the Russian one.
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] { return PrivacyWindow() != nullptr; }));
  EXPECT_TRUE(InScene("preloader"));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
  PrivacyPolicyWindow* window = PrivacyWindow();
  // Russian is the first entry in the window, so selector 0 is lit and selector 1 is not.
  EXPECT_EQ(window->currLangNum, 0);
  EXPECT_TRUE(window->selecters[0]->activeSelf());
  EXPECT_FALSE(window->selecters[1]->activeSelf());
  EXPECT_FLOAT_EQ(window->transform().localScale().x, 1.3f);
  EXPECT_EQ(Preloader::instance->console->text(), "");
  ASSERT_TRUE(FadeManager::cicleFade);
  // The spinner exists but is hidden while the window waits for an answer.
  EXPECT_FALSE(FadeManager::cicleFade->object().activeSelf());

  // The game waits for the acceptance.
  for (int i = 0; i < 120; ++i) World::RunFrame();
  EXPECT_TRUE(InScene("preloader"));

  window->object().Find("Panel/Accept")->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(RunUntil([] { return InScene("1"); }));
  EXPECT_TRUE(GlobalVars::isFight);
  EXPECT_EQ(GlobalVars::CurrLevel, 1);
  EXPECT_EQ(GlobalVars::FightMode, FightMode::Normal);
  // Accepting sets this flag; later tests set it themselves to start without the privacy window.
  EXPECT_EQ(PrefsM::GetINIT(2), 1);
  EXPECT_TRUE(FadeManager::cicleFade) << "the spinner is kept across scenes";
  EXPECT_TRUE(AFX::instance) << "so is the sound";
}

// The terms, the volumes and the language chosen in the settings are there after a restart; the
// terms are not asked again and the boot runs once per process.
TEST_F(BootTest, SettingsLanguageAndVolumesSurviveARestart) {
  // Level 1 counts as won, so the boot leads to level 2. The result must be saved before Start,
  // which reads it from the store.
  GlobalVars::levels_normal = {2};
  PrefsM::SaveLevels();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] { return PrivacyWindow() != nullptr; }));
  PrivacyWindow()->OnYesBtn();
  ASSERT_TRUE(RunUntil([] { return InScene("1"); }));
  EXPECT_EQ(GlobalVars::CurrLevel, 2);

  engine::Object* settings = engine::Templates::Instantiate("windows/setting_window_steam");
  ASSERT_NE(settings, nullptr) << engine::Templates::LastError();
  auto* window = settings->Find("Window")->GetComponent<SettingWindowSteam>();
  window->SetStartParams();
  window->soundSlider->SetValue(0.6f);
  window->musicSlider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(AFX::MusicVolume, 0.25f);
  // Opening the language choice hides the settings window; OnOk below applies the pressed language
  // and brings the settings back.
  window->OnLanguage();
  auto* language = settings->Find("Language")->GetComponent<LanguageSelectWindow>();
  ASSERT_TRUE(language->object().activeSelf());
  EXPECT_FALSE(window->object().activeSelf());
  settings->Find("Language/Panel/Languages/Lang0")->GetComponent<engine::Button>()->Press();
  language->OnOk();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
  EXPECT_TRUE(window->object().activeSelf()) << "the settings come back when the language window closes";
  // The game gets two more frames before the restart closes the store.
  World::RunFrame();
  World::RunFrame();

  Restart();
  // The restart has put the language back to English and both volumes to 1, so the values checked
  // after the next start are not left over in memory.
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] { return InScene("1"); }));
  EXPECT_EQ(PrivacyWindow(), nullptr);
  EXPECT_FLOAT_EQ(AFX::SoundVolume, 0.6f);
  EXPECT_FLOAT_EQ(AFX::MusicVolume, 0.25f);
  EXPECT_EQ(AFX::SoundOn, 1);
  // The system locale in this test is English, so Russian can only be the stored choice.
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
  EXPECT_EQ(GlobalVars::CurrLevel, 2);
  EXPECT_FALSE(Preloader::isGameStart);
}

// Until level 1 is won every process takes the system's language again.
TEST_F(BootTest, BeforeTheFirstWinTheSystemLanguageWinsAtEveryStart) {
  // Marks the terms as accepted, so both starts go straight to level 1.
  PrefsM::SetINIT(2, '1');
  ::setenv("LC_ALL", "uk_UA.UTF-8", 1);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] { return InScene("1"); }));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
  // The player's own choice is made after the boot. No level is won, so the next start replaces it
  // with the language of the Ukrainian locale, which is Russian.
  languages::Set("English");
  World::RunFrame();
  Restart();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] { return InScene("1"); }));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Russian");
}

// The global map is not in this build yet: the pass that leads there keeps the loading screen.
TEST_F(BootTest, AMissingTargetSceneKeepsTheLoadingScreen) {
  // With the first three levels won no early fight is forced, and the start leads to the map.
  GlobalVars::levels_normal = {3, 3, 3};
  PrefsM::SaveLevels();
  PrefsM::SetINIT(2, '1');
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] { return InScene("preloader"); }));
  // Leaves time for the attempted scene change, so the checks below see its result and not a start
  // still under way.
  for (int i = 0; i < 120; ++i) World::RunFrame();
  EXPECT_FALSE(GlobalVars::isFight);
  // The loading screen is expected only while the map's scene file is absent from the data; with
  // the file there, only the choice of the map is checked.
  if (!engine::Paths::DataExists("scenes/GlobalMenu.xml")) {
    EXPECT_TRUE(InScene("preloader"));
    EXPECT_NE(Preloader::instance, nullptr);
  }
}

}  // namespace
