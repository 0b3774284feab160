/*
 * Runs the rating prompt from the first question to the recorded outcome. SetStartParams makes the
 * component the current instance and decides whether the button or the prompt appears; the window
 * buttons then call the static methods, which reach the windows through that instance. Answers
 * that end the dialogue go through Finish and CloseAll, while the low-star message has its own
 * exit in OnInfoOkBtn. A saved preference stops the automatic prompt from repeating, and a help
 * step ends the rating for good.
 */
#include "store/rate_manager.h"

#include "battlefield/map.h"
#include "core/global_vars.h"
#include "core/outside_pages.h"
#include "core/prefs_m.h"
#include "core/settings.h"
#include "core/small_windows.h"
#include "global_map/gl_main_menu.h"
#include "global_map/global_manager.h"
#include "global_map/levels_utils.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(RateManager);
ENGINE_REGISTER(RateWindow1);
ENGINE_REGISTER(RateWindow2);

namespace {

// A reference that no longer resolves is skipped, so callers needn't check which windows exist.
template <typename T>
void Show(const engine::Ref<T>& window, bool shown) {
  if (T* found = window.TryGet()) found->object().SetActive(shown);
}

void HideMainButtons() { GLMainMenu::ShowMainButtons(false, true); }

// Opens a page (the store's or the support's), closes the prompt and reports how it ended.
void Finish(const std::string& page, bool completely, RateGameState state) {
  // An empty page means there is nothing to open, as when the player declines.
  if (!page.empty()) OpenOutsidePage(page);
  RateManager::CloseAll(completely);
  FirebaseManager::SendRateGame(state);
}

}  // namespace

bool RateManager::IsWon(long level) {
  if (level < 1 || level > LevelsUtils::kLastLevel) return false;
  // Levels count from 1 and the vector from 0: level 4 is read at index 3 and is won when the
  // value there is above zero. A vector too short for the level gives false.
  const auto index = static_cast<size_t>(level - 1);
  return index < GlobalVars::levels_normal.size() && GlobalVars::levels_normal[index] > 0;
}

void RateManager::Destroyed() {
  // Clears the pointer only if it is still this object, so a newer instance that has taken over
  // stays registered.
  if (instance == this) instance = nullptr;
}

void RateManager::HideWindows() {
  Show(rateWindow1, false);
  Show(rateWindow2, false);
  Show(infoWindow, false);
  Show(yesNoWindow, false);
}

void RateManager::SetStartParams(GlobalManager* gm) {
  GM = gm;
  instance = this;
  // Looks the button up by name among the main menu's buttons only when the scene hasn't assigned
  // one.
  if (!btn && GLMainMenu::instance)
    for (const auto& button : GLMainMenu::instance->MainButtons)
      if (button && button->name() == "RateBtn") btn = button;
  HideWindows();
  for (SmallWindowsClass* window : {static_cast<SmallWindowsClass*>(rateWindow1.TryGet()),
                                    static_cast<SmallWindowsClass*>(rateWindow2.TryGet()),
                                    static_cast<SmallWindowsClass*>(infoWindow.TryGet()),
                                    static_cast<SmallWindowsClass*>(yesNoWindow.TryGet())})
    if (window) window->isOnFadeClick = false;
  // Once the help step is set, the button stays hidden and neither level is looked at.
  if (PrefsM::CheckHelpStep(kRatedHelpStep)) return ShowHideBtn(false);
  // With the defaults, winning level 4 brings the button and winning level 10 the prompt. A remote
  // value of 0 names no level, so it turns that part off.
  ShowHideBtn(IsWon(rate_me_button));
  if (IsWon(rate_me_auto)) ShowRateWindow1(false);
}

void RateManager::ShowHideBtn(bool isShow) {
  if (btn) btn->SetActive(isShow);
  // Recorded even without a button object, because the flag is static and can be read elsewhere.
  isAvailableBtn = isShow;
}

void RateManager::OnRateMainBtn() { ShowRateWindow1(true); }

// Unlike CloseAll this saves nothing, so after a low-star answer the automatic prompt can still
// come back at a later start.
void RateManager::OnInfoOkBtn() {
  Show(infoWindow, false);
  GLMainMenu::ShowMainButtons(true, false);
  Map::IsLockMove = false;
}

void RateManager::ShowRateWindow1(bool byButton) {
  RateManager* self = instance;
  if (!self) return;
  // The preference holds back only the automatic prompt; the rate button still opens the question.
  if (engine::Preferences::GetInt(IS_SHOWN, 0) != 0 && !byButton) return;
  if (RateWindow1* question = self->rateWindow1.TryGet()) {
    if (byButton)
      question->object().SetActive(true);
    else
      GlobalManager::AddToStack(*question);
  }
  Show(self->rateWindow2, false);
  Show(self->infoWindow, false);
  HideMainButtons();
}

void RateManager::ShowRateWindow2() {
  RateManager* self = instance;
  if (!self) return;
  Show(self->rateWindow2, true);
  Show(self->rateWindow1, false);
  Show(self->infoWindow, false);
  HideMainButtons();
}

void RateManager::ShowYesNoReview() {
  RateManager* self = instance;
  if (!self) return;
  Show(self->rateWindow1, false);
  Show(self->rateWindow2, false);
  Show(self->infoWindow, false);
  if (YesNoWindow* question = self->yesNoWindow.TryGet()) {
    question->object().SetActive(true);
    question->SetParams(engine::Localization::Get("rate_review"), OnConfirmReview, OnCancelReview);
  }
  HideMainButtons();
}

void RateManager::ShowInfo() {
  RateManager* self = instance;
  if (!self) return;
  if (InfoWindow* info = self->infoWindow.TryGet()) {
    info->object().SetActive(true);
    info->SetParams(engine::Localization::Get("BadRateText"));
  }
  Show(self->rateWindow1, false);
  Show(self->rateWindow2, false);
  HideMainButtons();
}

void RateManager::CloseAll(bool completely) {
  // When completely is false the button stays for a later try; when true it goes and the help step
  // is saved. Both cases set IS_SHOWN, and without an instance the flags and the map lock are
  // still updated.
  isAvailableBtn = !completely;
  if (RateManager* self = instance) {
    self->HideWindows();
    if (self->btn) self->btn->SetActive(isAvailableBtn);
  }
  GLMainMenu::ShowMainButtons(true, false);
  Map::IsLockMove = false;
  engine::Preferences::SetInt(IS_SHOWN, 1);
  if (completely) PrefsM::SetHelpStep(kRatedHelpStep);
}

void RateManager::OnConfirmReview() {
  Finish(Settings::Current().sitePage, true, RateGameState::NegativeWithReport);
}

// Declining the support page is final too, just like accepting it.
void RateManager::OnCancelReview() { Finish("", true, RateGameState::NegativeWithoutReport); }

void RateWindow1::OnRateBtn(int stars) {
  // Three stars lead to the message and four to the store invitation.
  if (stars < RateManager::kGoodStars)
    RateManager::ShowInfo();
  else
    RateManager::ShowRateWindow2();
}

void RateWindow1::OnYes() { RateManager::ShowRateWindow2(); }

void RateWindow1::OnNo() { RateManager::ShowYesNoReview(); }

void RateWindow2::OnBtn() {
  Finish(Settings::Current().androidStorePage, true, RateGameState::PositiveWithRating);
}

// Closing the invitation isn't final, so the rate button remains.
void RateWindow2::OnCloseBtn() { Finish("", false, RateGameState::PositiveWithoutRating); }
