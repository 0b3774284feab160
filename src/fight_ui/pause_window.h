/*
 * Declares the pause menu as an engine component: Describe names its references and the handlers
 * that its buttons call. The Confirm and Cancel methods are not registered there, since they run
 * as answers to a question opened by Ask. SetStartParams belongs to each opening, as it refreshes
 * the switches, the fuel price and the level number.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

class Fight;
class SettingWindowSteam;
class YesNoWindow;

// The fight's menu while the pause button holds it: the level's number, sound and music, the
// settings, and restart, leave and quit, each behind a question.
class PauseWindow : public engine::Component {
  ENGINE_COMPONENT(PauseWindow)

 public:
  // SetStartParams shows this panel and hides the next one.
  engine::Ref<engine::Object> mobilePanel;
  engine::Ref<engine::Object> steamPanel;
  // One of each pair shows at a time; the cross appears together with the off mark.
  engine::Ref<engine::Object> onMusic, offMusic;
  engine::Ref<engine::Object> onSound, offSound;
  engine::Ref<engine::Object> crossMusic, crossSound;
  engine::Ref<YesNoWindow> yesNoWindow;
  Fight* fight = nullptr;
  engine::Ref<engine::Object> againBtn;
  // Hidden until level 2 is won.
  engine::Ref<engine::Object> exitBtn;
  // The restart's fuel price, shown only while a restart costs fuel.
  engine::Ref<engine::Object> againFuel;
  engine::Ref<engine::Text> againFuelTxt;
  engine::Ref<engine::Text> levelNumTxt;
  // May be empty; the settings button then does nothing.
  engine::Ref<SettingWindowSteam> settingWindowSteam;

  // A new button needs its Handler line here as well as its method.
  static void Describe(auto& type) {
    type.Field("mobilePanel", &PauseWindow::mobilePanel)
        .Field("steamPanel", &PauseWindow::steamPanel)
        .Field("onMusic", &PauseWindow::onMusic)
        .Field("offMusic", &PauseWindow::offMusic)
        .Field("onSound", &PauseWindow::onSound)
        .Field("offSound", &PauseWindow::offSound)
        .Field("crossMusic", &PauseWindow::crossMusic)
        .Field("crossSound", &PauseWindow::crossSound)
        .Field("yesNoWindow", &PauseWindow::yesNoWindow)
        .Field("againBtn", &PauseWindow::againBtn)
        .Field("exitBtn", &PauseWindow::exitBtn)
        .Field("againFuel", &PauseWindow::againFuel)
        .Field("againFuelTxt", &PauseWindow::againFuelTxt)
        .Field("levelNumTxt", &PauseWindow::levelNumTxt)
        .Field("settingWindowSteam", &PauseWindow::settingWindowSteam)
        .Handler("OnSettingBtn", &PauseWindow::OnSettingBtn)
        .Handler("OnMusic", &PauseWindow::OnMusic)
        .Handler("OnSound", &PauseWindow::OnSound)
        .Handler("Again", &PauseWindow::Again)
        .Handler("SaveAndExit", &PauseWindow::SaveAndExit)
        .Handler("SaveAndQuitApp", &PauseWindow::SaveAndQuitApp)
        .Handler("UnPause", &PauseWindow::UnPause);
  }

  void SetStartParams();
  void SetAFXAndMusic();
  void SetLevelNum();
  void OnSettingBtn();
  void OnMusic();
  void OnSound();
  // These two only change the icons; OnMusic and OnSound also change the setting.
  void MOnOFF(bool isOn);
  void FXOnOFF(bool isOn);
  void Again();
  void ConfirmAgain();
  void CancelAgain();
  void SaveAndExit();
  void ConfirmSaveAndExit();
  void CancelSaveAndExit();
  void SaveAndQuitApp();
  void ConfirmSaveAndQuitApp();
  // Unlike the other two cancels, this one leaves the map lock as it is.
  void CancelSaveAndQuitApp();
  // The resume button: the HUD's resume.
  void UnPause();

 private:
  // Both answers must be methods of this class that take no arguments.
  void Ask(const char* term, void (PauseWindow::*onYes)(), void (PauseWindow::*onNo)());
  void CloseQuestion();
};
