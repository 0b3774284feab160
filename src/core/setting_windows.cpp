/*
 * Runs two kinds of settings window, a mute button and the buttons that lead to outside pages. The
 * sound handlers change the state held in AFX and bring the icons or cross lines in line with it;
 * the slider handler also has PrefsM save it. SetStartParams has to run when a window opens, since
 * the widgets do not follow AFX by themselves. Page addresses come from Settings::Current().
 */
#include "core/setting_windows.h"
#include "store/gdpr_manager.h"

#include "core/afx.h"
#include "core/ext_prefs.h"
#include "core/global_vars.h"
#include "core/language_select_window.h"
#include "core/outside_pages.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/services_connector.h"
#include "core/settings.h"
#include "platform/app/app_loop.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/services/app.h"

ENGINE_REGISTER(SettingWindow);
ENGINE_REGISTER(SettingWindowSteam);
ENGINE_REGISTER(MuteBtn);
ENGINE_REGISTER(OutsidePageButton);

namespace {

constexpr std::string_view kConnectId = "connect_id";

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  // A reference that leads to no object is skipped, so a layout may leave out any of these parts.
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

void Click() { AFX::Play(SoundType::Click); }

// Opens the language window over a settings window, which it shows again when it closes.
void OpenLanguageWindow(const engine::Ref<LanguageSelectWindow>& window, engine::Object& settings) {
  // Leaves before anything is hidden: with no language window to open, the settings window must
  // stay on screen.
  LanguageSelectWindow* language = window.TryGet();
  if (!language) return;
  language->settingWindow = engine::Ref<engine::Object>(&settings);
  language->object().SetActive(true);
  settings.SetActive(false);
}

// Points into the current settings instead of copying. Null means an unknown page name, which
// OutsidePageButton::Created treats differently from a known page whose address is empty.
const std::string* PageAddress(std::string_view page) {
  const Settings& settings = Settings::Current();
  if (page == "privacy") return &settings.privacyPage;
  if (page == "terms") return &settings.termsPage;
  if (page == "facebook") return &settings.facebookPage;
  if (page == "vk") return &settings.vkPage;
  if (page == "android_store") return &settings.androidStorePage;
  if (page == "ios_store") return &settings.iosStorePage;
  if (page == "site") return &settings.sitePage;
  return nullptr;
}

}  // namespace

void SettingWindow::SetStartParams() {
  engine::log::Debug("SettingW SetStart");
  if (languageWindow) languageWindow->object().SetActive(false);
  SetAFXAndMusic();
  SetShown(exitPanel, false);
  CheckID();
  SetShown(socialBox, true);
  SetShown(androidBox, false);
  // The connect block is looked for on this same object; a window without one simply has nothing
  // to prepare.
  if (auto* connector = GetComponent<ServicesConnector>()) connector->SetStart();
}

void SettingWindow::SetAFXAndMusic() {
  // Sets the icons only. AFX is already in this state, so opening the window does not switch the
  // music or the sound.
  MOnOFF(AFX::MusicOn == 1);
  FXOnOFF(AFX::SoundOn == 1);
}

void SettingWindow::MOnOFF(bool isOn) {
  SetShown(onMusic, isOn);
  SetShown(offMusic, !isOn);
  SetShown(crossMusic, !isOn);
}

void SettingWindow::FXOnOFF(bool isOn) {
  SetShown(onSound, isOn);
  SetShown(offSound, !isOn);
  SetShown(crossSound, !isOn);
}

void SettingWindow::OnMusic() {
  Click();
  // Worked out once, before AFX is told, so that the icons and the music get the same value:
  // MusicOn 0 gives true, anything else false.
  const bool isOn = AFX::MusicOn == 0;
  MOnOFF(isOn);
  AFX::OnOffMusic(isOn);
}

void SettingWindow::OnSound() {
  Click();
  const bool isOn = AFX::SoundOn == 0;
  FXOnOFF(isOn);
  AFX::OnOffSound(isOn);
}

void SettingWindow::CheckID() {
  // The id appears only while the connect key is stored. Otherwise the label is emptied, which
  // also removes an id shown at an earlier opening.
  if (engine::Text* id = GPGSIDTxt.TryGet())
    id->SetText(ExtPrefs::HasKey(kConnectId) ? "ID: " + GlobalVars::UserID : std::string());
}

void SettingWindow::OnLanguage() {
  Click();
  OpenLanguageWindow(languageWindow, object());
}

void SettingWindow::OnGDPRBtn() { GDPRManager::Show(); }

void SettingWindow::OnPrivacyPolicyBtn() {
  Click();
  OpenOutsidePage(Settings::Current().privacyPage);
}

void SettingWindow::OnTermsOfServiceBtn() {
  Click();
  OpenOutsidePage(Settings::Current().termsPage);
}

void SettingWindow::OnFbBtn() {
  Click();
  OpenOutsidePage(Settings::Current().facebookPage);
}

void SettingWindow::OnVkBtn() {
  Click();
  OpenOutsidePage(Settings::Current().vkPage);
}

void SettingWindow::OnExitGame() {
  Click();
  engine::App::RequestQuit();
}

void SettingWindow::ShowExitPanel(bool show) {
  Click();
  SetShown(exitPanel, show);
}

void SettingWindowSteam::SetStartParams() {
  engine::log::Debug("SettingW SetStart");
  if (languageWindow) languageWindow->object().SetActive(false);
  SetSoundAndMusic();
}

// The sliders show the stored volumes; what plays keeps the volume held in memory until a slider
// moves.
void SettingWindowSteam::SetSoundAndMusic() {
  engine::log::Debug("SetSoundAndMusic");
  // Set without notifying, because a change event would run the slider handler, which saves and
  // derives the on/off flags anew. With nothing stored the slider stands at full volume, 1.
  if (soundSlider) soundSlider->SetValueWithoutNotify(ExtPrefs::GetFloat(pref_keys::kSoundVolume, 1.0f));
  if (musicSlider) musicSlider->SetValueWithoutNotify(ExtPrefs::GetFloat(pref_keys::kMusicVolume, 1.0f));
  ShowCrossLines();
  AFX::SetVolume();
}

void SettingWindowSteam::ShowCrossLines() {
  // The crosses follow the on/off flags, not the volumes, so a muted sound is crossed out while
  // its slider keeps its place.
  SetShown(soundCrossLine, AFX::SoundOn != 1);
  SetShown(musicCrossLine, AFX::MusicOn != 1);
}

void SettingWindowSteam::OnVolumeSlidersChange() {
  engine::log::Debug("OnVolumeSlidersChange");
  // One handler serves both sliders, so each call takes both values. A slider the layout lacks
  // keeps the volume held in AFX.
  const float sound = soundSlider ? soundSlider->value() : AFX::SoundVolume;
  const float music = musicSlider ? musicSlider->value() : AFX::MusicVolume;
  AFX::SoundVolume = sound;
  AFX::MusicVolume = music;
  // Moving a slider also overrides the mute buttons: 0.3 turns the sound on even after a mute, 0
  // turns it off.
  AFX::SoundOn = sound > 0 ? 1 : 0;
  AFX::MusicOn = music > 0 ? 1 : 0;
  // Called once both volumes and both flags are in place, so that the save sees the new state.
  PrefsM::SaveSoundAndMusic();
  ShowCrossLines();
  AFX::SetVolume();
}

void SettingWindowSteam::OnSoundMuteBtn() {
  // Only the flag flips. The volume and the slider stay as they are, so the next press brings back
  // the same level.
  AFX::SoundOn = AFX::SoundOn == 1 ? 0 : 1;
  ShowCrossLines();
  AFX::SetVolume();
}

void SettingWindowSteam::OnMusicMuteBtn() {
  AFX::MusicOn = AFX::MusicOn == 1 ? 0 : 1;
  ShowCrossLines();
  AFX::SetVolume();
}

void SettingWindowSteam::OnLanguage() {
  Click();
  OpenLanguageWindow(languageWindow, object());
}

void SettingWindowSteam::OnPrivacyPolicyBtn() {
  Click();
  OpenOutsidePage(Settings::Current().privacyPage);
}

void SettingWindowSteam::OnTermsOfServiceBtn() {
  Click();
  OpenOutsidePage(Settings::Current().termsPage);
}

void SettingWindowSteam::OnAndroidStoreBtn() {
  Click();
  OpenOutsidePage(Settings::Current().androidStorePage);
}

void SettingWindowSteam::OnIosStoreBtn() {
  Click();
  OpenOutsidePage(Settings::Current().iosStorePage);
}

void SettingWindowSteam::OnMakerSiteBtn() {
  Click();
  OpenOutsidePage(Settings::Current().sitePage);
}

void SettingWindowSteam::OnFullScreenBtn() {
  Click();
  if (engine::Screen::fullscreen()) {
    // Started in full screen, the window takes the size a new game opens with.
    const glm::ivec2 window = windowedSize.value_or(engine::AppOptions{}.size);
    engine::Screen::SetResolution(window.x, window.y, false);
  } else {
    // Taken before the switch, as afterwards the size would be that of the full screen. A window
    // of 1280x720 thus returns to 1280x720 at the next press.
    windowedSize = engine::Screen::size();
    const glm::ivec2 display = engine::Screen::displaySize();
    engine::Screen::SetResolution(display.x, display.y, true);
  }
}

void SettingWindowSteam::OnExitGame() {
  Click();
  engine::App::RequestQuit();
}

// Crossed out only when both are off: with the music off but the sound on, the button counts as
// not muted, and the next press silences both.
void MuteBtn::Created() { SetShown(crossLine, AFX::SoundOn != 1 && AFX::MusicOn != 1); }

void MuteBtn::Mute() {
  engine::Object* line = crossLine.TryGet();
  // The cross line itself holds the button's state: while it is visible, a press unmutes.
  const bool muted = line && line->activeSelf();
  if (muted) {
    // Both volumes return at full, since the levels from before the mute are not kept. They are
    // set ahead of the switches, so that AFX turns on with the new volumes in place.
    AFX::SoundVolume = 1;
    AFX::MusicVolume = 1;
    AFX::OnOffSound(true);
    AFX::OnOffMusic(true);
  } else {
    AFX::SoundVolume = 0;
    AFX::MusicVolume = 0;
    AFX::OnOffSound(false);
    AFX::OnOffMusic(false);
  }
  if (line) line->SetActive(!muted);
}

void OutsidePageButton::Created() {
  const std::string* address = PageAddress(page);
  // An unknown name leaves the button visible and logs the object's path, so the faulty layout
  // entry can be found.
  if (!address) {
    engine::log::Warning("{}: no outside page named '{}'", object().Path(), page);
    return;
  }
  // A known page without an address hides its button, so that no press leads nowhere.
  if (address->empty()) object().SetActive(false);
}
