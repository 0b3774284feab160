#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "core/small_windows_class.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

class LanguageSelectWindow;

// The global map's settings: sound and music switches, the language window, the outside pages,
// the player's id and the exit panel.
class SettingWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(SettingWindow)

 public:
  engine::Ref<engine::Object> onMusic, offMusic, crossMusic;
  engine::Ref<engine::Object> onSound, offSound, crossSound;
  engine::Ref<LanguageSelectWindow> languageWindow;
  engine::Ref<engine::Text> GPGSIDTxt;
  engine::Ref<engine::Object> socialBox, androidBox, exitPanel;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("onMusic", &SettingWindow::onMusic)
        .Field("offMusic", &SettingWindow::offMusic)
        .Field("crossMusic", &SettingWindow::crossMusic)
        .Field("onSound", &SettingWindow::onSound)
        .Field("offSound", &SettingWindow::offSound)
        .Field("crossSound", &SettingWindow::crossSound)
        .Field("languageWindow", &SettingWindow::languageWindow)
        .Field("GPGSIDTxt", &SettingWindow::GPGSIDTxt)
        .Field("socialBox", &SettingWindow::socialBox)
        .Field("androidBox", &SettingWindow::androidBox)
        .Field("exitPanel", &SettingWindow::exitPanel)
        .Handler("OnMusic", &SettingWindow::OnMusic)
        .Handler("OnSound", &SettingWindow::OnSound)
        .Handler("OnLanguage", &SettingWindow::OnLanguage)
        .Handler("OnPrivacyPolicyBtn", &SettingWindow::OnPrivacyPolicyBtn)
        .Handler("OnGDPRBtn", &SettingWindow::OnGDPRBtn)
        .Handler("OnTermsOfServiceBtn", &SettingWindow::OnTermsOfServiceBtn)
        .Handler("OnFbBtn", &SettingWindow::OnFbBtn)
        .Handler("OnVkBtn", &SettingWindow::OnVkBtn)
        .Handler("OnExitGame", &SettingWindow::OnExitGame)
        .Handler("ShowExitPanel", &SettingWindow::ShowExitPanel);
  }

  void SetStartParams();
  void SetAFXAndMusic();
  void MOnOFF(bool isOn);
  void FXOnOFF(bool isOn);
  void OnMusic();
  void OnSound();
  void CheckID();
  void OnLanguage();
  void OnPrivacyPolicyBtn();
  // The privacy choices: the advertising switch and the analytics record.
  void OnGDPRBtn();
  void OnTermsOfServiceBtn();
  void OnFbBtn();
  void OnVkBtn();
  void OnExitGame();
  void ShowExitPanel(bool show);
};

// The settings with volume sliders, opened from the fight's pause window.
class SettingWindowSteam : public SmallWindowsClass {
  ENGINE_COMPONENT(SettingWindowSteam)

 public:
  engine::Ref<LanguageSelectWindow> languageWindow;
  engine::Ref<engine::Slider> soundSlider, musicSlider;
  engine::Ref<engine::Object> soundCrossLine, musicCrossLine;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("languageWindow", &SettingWindowSteam::languageWindow)
        .Field("soundSlider", &SettingWindowSteam::soundSlider)
        .Field("musicSlider", &SettingWindowSteam::musicSlider)
        .Field("soundCrossLine", &SettingWindowSteam::soundCrossLine)
        .Field("musicCrossLine", &SettingWindowSteam::musicCrossLine)
        .Handler("OnVolumeSlidersChange", &SettingWindowSteam::OnVolumeSlidersChange)
        .Handler("OnSoundMuteBtn", &SettingWindowSteam::OnSoundMuteBtn)
        .Handler("OnMusicMuteBtn", &SettingWindowSteam::OnMusicMuteBtn)
        .Handler("OnLanguage", &SettingWindowSteam::OnLanguage)
        .Handler("OnPrivacyPolicyBtn", &SettingWindowSteam::OnPrivacyPolicyBtn)
        .Handler("OnTermsOfServiceBtn", &SettingWindowSteam::OnTermsOfServiceBtn)
        .Handler("OnAndroidStoreBtn", &SettingWindowSteam::OnAndroidStoreBtn)
        .Handler("OnIosStoreBtn", &SettingWindowSteam::OnIosStoreBtn)
        .Handler("OnMakerSiteBtn", &SettingWindowSteam::OnMakerSiteBtn)
        .Handler("OnFullScreenBtn", &SettingWindowSteam::OnFullScreenBtn)
        .Handler("OnExitGame", &SettingWindowSteam::OnExitGame);
  }

  void SetStartParams();
  void SetSoundAndMusic();
  void OnVolumeSlidersChange();
  void OnSoundMuteBtn();
  void OnMusicMuteBtn();
  void OnLanguage();
  void OnPrivacyPolicyBtn();
  void OnTermsOfServiceBtn();
  void OnAndroidStoreBtn();
  void OnIosStoreBtn();
  // The maker's site.
  void OnMakerSiteBtn();
  // Full screen at the display's resolution, and back to the window the player had before.
  void OnFullScreenBtn();
  void OnExitGame();

 private:
  void ShowCrossLines();
  // The window's size when full screen was switched on; none before.
  static inline std::optional<glm::ivec2> windowedSize;
};

// One button that mutes or unmutes sound and music together. No window carries it: both settings
// windows switch sound and music each on its own, which this button would only repeat.
class MuteBtn : public engine::Component {
  ENGINE_COMPONENT(MuteBtn)

 public:
  engine::Ref<engine::Object> crossLine;

  static void Describe(auto& type) {
    type.Field("crossLine", &MuteBtn::crossLine).Handler("Mute", &MuteBtn::Mute);
  }
  void Mute();

 protected:
  void Created() override;
};

// Hides the buttons of outside pages whose address is empty in the settings.
class OutsidePageButton : public engine::Component {
  ENGINE_COMPONENT(OutsidePageButton)

 public:
  // "privacy", "terms", "facebook", "vk", "android_store", "ios_store" or "site".
  std::string page;

  static void Describe(auto& type) { type.Field("page", &OutsidePageButton::page); }

 protected:
  void Created() override;
};
