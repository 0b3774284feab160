/*
 * Drives the fight's pause menu. SetStartParams brings the window in line with the current
 * settings and progress. Restart, leave and quit go through Ask, which opens the shared yes/no
 * window and ties its answers to a Confirm and a Cancel method. The confirming methods then store
 * or clear what the fight leaves behind and change the scene or end the app. The sound and music
 * switches take their state from AFX and pass changes back to it.
 */
#include "fight_ui/pause_window.h"

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/uncomplete_level.h"
#include "collections/achiv.h"
#include "collections/capsule_in_fight.h"
#include "collections/capsules.h"
#include "collections/usb_in_fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/setting_windows.h"
#include "core/small_windows.h"
#include "fight_ui/level_exit.h"
#include "fight_ui/ui_manager.h"
#include "global_map/global_manager.h"
#include "platform/app/app_loop.h"
#include "platform/base/log.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(PauseWindow);

namespace {

constexpr const char* kRestartQuestion = "PauseWindow1";
constexpr const char* kLeaveQuestion = "PauseWindow2";
constexpr const char* kQuitQuestion = "PauseWindow3";
// The way to the global map opens once the lessons of the first two levels are done.
constexpr int kLeaveFromLevel = 2;

void Show(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

void PauseWindow::SetStartParams() {
  if (settingWindowSteam) settingWindowSteam->object().SetActive(false);
  Show(mobilePanel, true);
  Show(steamPanel, false);
  // A question still open from an earlier pause would otherwise show over the fresh menu.
  CloseQuestion();
  SetAFXAndMusic();
  Show(exitBtn, LevelExit::LevelWon(kLeaveFromLevel));
  Show(againFuel, LevelExit::RetryCostsFuel());
  if (againFuelTxt) againFuelTxt->SetText(std::to_string(GlobalVars::FUEL_ON_LEVEL));
  SetLevelNum();
}

void PauseWindow::SetAFXAndMusic() {
  MOnOFF(AFX::MusicOn == 1);
  FXOnOFF(AFX::SoundOn == 1);
}

void PauseWindow::SetLevelNum() {
  if (levelNumTxt) levelNumTxt->SetText(std::to_string(GlobalVars::CurrLevel));
}

void PauseWindow::OnSettingBtn() {
  if (!settingWindowSteam) return;
  settingWindowSteam->SetStartParams();
  settingWindowSteam->object().SetActive(true);
}

void PauseWindow::OnMusic() {
  AFX::Play(SoundType::Click);
  // AFX holds 1 for on and 0 for off. MOnOFF only changes the icons; OnOffMusic passes the new
  // state on.
  const bool isOn = AFX::MusicOn == 0;
  MOnOFF(isOn);
  AFX::OnOffMusic(isOn);
}

void PauseWindow::OnSound() {
  // The click is requested before the setting changes, so AFX handles it under the old one.
  AFX::Play(SoundType::Click);
  const bool isOn = AFX::SoundOn == 0;
  FXOnOFF(isOn);
  AFX::OnOffSound(isOn);
}

void PauseWindow::MOnOFF(bool isOn) {
  Show(onMusic, isOn);
  Show(offMusic, !isOn);
  Show(crossMusic, !isOn);
}

void PauseWindow::FXOnOFF(bool isOn) {
  Show(onSound, isOn);
  Show(offSound, !isOn);
  Show(crossSound, !isOn);
}

void PauseWindow::Ask(const char* term, void (PauseWindow::*onYes)(), void (PauseWindow::*onNo)()) {
  AFX::Play(SoundType::Click);
  // Without the question window the action is dropped, not carried out unasked.
  if (!yesNoWindow) return;
  yesNoWindow->object().SetActive(true);
  // The answers keep a bare pointer to this window, so the question must not be answered once the
  // window is gone.
  yesNoWindow->SetParams(
      engine::Localization::Get(term), [this, onYes] { (this->*onYes)(); },
      [this, onNo] { (this->*onNo)(); });
}

void PauseWindow::CloseQuestion() {
  if (yesNoWindow && yesNoWindow->object().activeSelf()) yesNoWindow->Close();
}

void PauseWindow::Again() { Ask(kRestartQuestion, &PauseWindow::ConfirmAgain, &PauseWindow::CancelAgain); }

void PauseWindow::ConfirmAgain() {
  // Checked before PayRetry, which subtracts without looking at the balance. Unlimited fuel passes
  // whatever the count is.
  if (!LevelExit::CanPayRetry()) {
    CloseQuestion();
    AFX::Play(SoundType::Error);
    // The window stays when there is no shop to take its place: the player keeps a way on.
    UIManager* ui = UIManager::instance;
    if (ui && ui->OnShop(true)) object().SetActive(false);
    // Set after OnShop, whatever it returned: the shop or this menu still lies over the field, so
    // the map must not move.
    Map::IsLockMove = true;
    return;
  }
  LevelExit::PayRetry();
  CloseQuestion();
  AFX::Play(SoundType::Click);
  CapsuleInFight::isGet = false;
  USBInFight::isGet = false;
  engine::Tweens::KillAll();
  Fight::isRestartLevelFromPause = true;
  GlobalManager::GoToScene(SceneName::Figth);
}

void PauseWindow::CancelAgain() {
  CloseQuestion();
  AFX::Play(SoundType::Click);
  // A refusal leads back to the pause menu, not to the fight, so the map stays locked.
  Map::IsLockMove = true;
}

void PauseWindow::SaveAndExit() {
  Ask(kLeaveQuestion, &PauseWindow::ConfirmSaveAndExit, &PauseWindow::CancelSaveAndExit);
}

void PauseWindow::ConfirmSaveAndExit() {
  CloseQuestion();
  AFX::Play(SoundType::Click);
  // Kept with everything gathered so far, so that the global map offers to take it up again.
  if (Fight::instance) UncompleteLevel::Store(*Fight::instance);
  // Cleared only after Store, which therefore runs while the flags still hold the fight's values.
  CapsuleInFight::isGet = false;
  USBInFight::isGet = false;
  // The fight is left unfinished: none of its win-only achievements is paid later.
  Achiv::DropWinOnlyCounters();
  engine::Tweens::KillAll();
  // The lose window sends the same report with false; true goes with a fight left from the pause
  // menu.
  FirebaseManager::SendLose(true);
  GlobalManager::GoToScene(SceneName::GlobalMap);
}

void PauseWindow::CancelSaveAndExit() { CancelAgain(); }

void PauseWindow::SaveAndQuitApp() {
  Ask(kQuitQuestion, &PauseWindow::ConfirmSaveAndQuitApp, &PauseWindow::CancelSaveAndQuitApp);
}

void PauseWindow::ConfirmSaveAndQuitApp() {
  // Stored before the app is told to quit, while the fight still exists.
  if (Fight::instance) UncompleteLevel::Store(*Fight::instance);
  engine::AppLoop::Quit();
}

void PauseWindow::CancelSaveAndQuitApp() {
  CloseQuestion();
  AFX::Play(SoundType::Click);
}

void PauseWindow::UnPause() {
  if (UIManager::instance) UIManager::instance->UnPause();
}
