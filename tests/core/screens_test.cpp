/*
 * Boots the app into a visible-size window, brings up one screen after another and measures each
 * with the engine's layout report. A test first steers the start with saved flags and progress,
 * then runs frames until the wanted screen exists, and hands it to Check. The settings test uses
 * the loading screen only as a canvas on which Show places window templates.
 */
#include <cstdlib>

#include "boot_fixture.h"
#include "core/language_select_window.h"
#include "core/prefs_m.h"
#include "core/privacy_policy_window.h"
#include "core/services_connector.h"
#include "core/setting_windows.h"
#include "platform/render/graphics.h"
#include "platform/scene/templates.h"
#include "platform/ui/layout_report.h"

namespace {

using engine::World;

// The start's screens drawn in a real (offscreen) window of 1280 x 720: every text fits and has
// its glyphs, every control is on screen. The pictures go to $IRON_SCREENSHOTS when it is set.
class ScreensTest : public BootTest {
 protected:
  // The base fixture has already opened the app, so audio and the app loop are shut down before it
  // is opened again at the size the screens are measured in.
  void SetUp() override {
    BootTest::SetUp();
    engine::Audio::Shutdown();
    engine::AppLoop::Close();
    OpenApp(false, {1280, 720});
  }

  void Check(const char* name) {
    // Drawing comes first, so that the report describes the screen as it stands now.
    engine::AppLoop::DrawNow();
    const engine::LayoutReport report = engine::ReportLayout();
    // Without this an empty screen would pass, since the loops below would have nothing to check.
    EXPECT_FALSE(report.texts.empty());
    for (const auto& text : report.texts) {
      EXPECT_FALSE(text.overflows) << name << ": " << text.path << " '" << text.text << "'";
      EXPECT_EQ(text.missingGlyphs, 0) << name << ": " << text.path;
    }
    for (const auto& control : report.controls) EXPECT_TRUE(control.onScreen) << name << ": " << control.path;
    if (const char* folder = std::getenv("IRON_SCREENSHOTS")) {
      const auto file = std::filesystem::path(folder) / (std::string(name) + ".png");
      EXPECT_TRUE(engine::Graphics::SaveScreenshot(file)) << file;
    }
  }

  // A window template shown over the loading screen's canvas.
  engine::Object* Show(const char* path) {
    engine::Object* canvas = World::Find("Canvas");
    EXPECT_NE(canvas, nullptr);
    engine::Object* window = engine::Templates::Instantiate(path, canvas);
    // A failed expectation does not stop the function, so a null window can be returned; callers
    // assert on the result before they use it.
    EXPECT_NE(window, nullptr) << engine::Templates::LastError();
    return window;
  }
};

TEST_F(ScreensTest, LoadingScreenWithHintAndPercentage) {
  // The privacy test leaves this flag alone and meets the policy window; here it is set, and the
  // start runs on into loading.
  PrefsM::SetINIT(2, '1');
  World::RunFrame();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] {
    // The preloader and its load operation appear only some frames after the start, so each
    // pointer is tested before it is followed. Waiting for progress above 0.3 catches the screen
    // in mid-load, with its text already filled in.
    return Preloader::instance && Preloader::instance->async && Preloader::instance->async->progress > 0.3f &&
           !Preloader::instance->txt->text().empty();
  }));
  EXPECT_FALSE(Preloader::instance->console->text().empty());
  Check("loading");
}

TEST_F(ScreensTest, PrivacyWindowWithItsTenLanguages) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] { return World::FindComponent<PrivacyPolicyWindow>() != nullptr; }));
  World::RunFrame();
  engine::Object* languages = World::FindComponent<PrivacyPolicyWindow>()->object().Find("Panel/Languages");
  ASSERT_NE(languages, nullptr);
  EXPECT_EQ(languages->childCount(), 10u);
  Check("privacy");

  World::FindComponent<PrivacyPolicyWindow>()->OnYesBtn();
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveName() == "1"; }));
  // The level gets thirty frames before its picture is taken. It is only drawn and saved, not
  // passed to Check, so its layout is not measured.
  for (int i = 0; i < 30; ++i) World::RunFrame();
  engine::AppLoop::DrawNow();
  if (const char* folder = std::getenv("IRON_SCREENSHOTS")) {
    EXPECT_TRUE(engine::Graphics::SaveScreenshot(std::filesystem::path(folder) / "level1.png"));
  }
}

TEST_F(ScreensTest, LanguageAndSettingsWindows) {
  PrefsM::SetINIT(2, '1');
  // Three levels are stored before the start, so that the app comes up with some progress.
  GlobalVars::levels_normal = {3, 3, 3};
  PrefsM::SaveLevels();
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([] { return Preloader::instance != nullptr; }));
  for (int i = 0; i < 10; ++i) World::RunFrame();

  engine::Object* settings = Show("windows/setting_window_steam");
  ASSERT_NE(settings, nullptr);
  auto* window = settings->Find("Window")->GetComponent<SettingWindowSteam>();
  window->SetStartParams();
  // The two sliders get different values, so the picture shows them at different positions.
  window->soundSlider->SetValue(0.8f);
  window->musicSlider->SetValue(0.35f);
  World::RunFrame();
  Check("settings");

  // The language window is opened through the settings window's own handler instead of Show, so
  // this covers that path as well.
  window->OnLanguage();
  World::RunFrame();
  Check("language");
  engine::Object::Destroy(settings);
  // A frame passes after Destroy, so that the next report is not taken with the old window still
  // there.
  World::RunFrame();

  engine::Object* map = Show("windows/setting_window");
  ASSERT_NE(map, nullptr);
  auto* connector = map->Find("Window")->GetComponent<ServicesConnector>();
  map->Find("Window")->GetComponent<SettingWindow>()->SetStartParams();
  World::RunFrame();
  Check("settings_map");

  // Both cards of the progress choice, the server's further on.
  GlobalVars::levels_normal.assign(GlobalVars::ALL_LEVEL_NUM, 100);
  PrefsM::SaveLevels();
  const std::string serverSave = PrefsM::AllVarsToString();
  GlobalVars::levels_normal = {3, 3, 3};
  connector->ShowChoice(serverSave);
  World::RunFrame();
  // The choice has to be visible before Check, which would otherwise measure only the settings
  // window behind it.
  ASSERT_TRUE(connector->progressSelectWindow->object().activeInHierarchy());
  Check("progress_choice");
}

}  // namespace
