/*
 * Routes the map's interface between named screens kept in a static registry. SetStartParams
 * registers the screens, Prepare lets them build their windows, and EndPrepare goes to the bare
 * map. From then on Select hides everything and either opens the requested state or returns to the
 * map. Closing can lead straight back into Select when toShopFrom names a window to reopen, so the
 * order of the steps in Select and CloseToMap matters.
 */
#include "global_map/gl_main_menu.h"

#include "battlefield/map.h"
#include "collections/inola.h"
#include "collections/inola_machine.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/setting_windows.h"
#include "global_map/attack_manager.h"
#include "global_map/global_manager.h"
#include "global_map/notification_manager.h"
#include "global_map/research/glu_window.h"
#include "platform/base/log.h"
#include "store/every_day_window.h"
#include "store/firebase_manager.h"
#include "store/purchase_checker.h"
#include "store/store_map.h"

ENGINE_REGISTER(GLMainMenu);

namespace {

// The main button shown only while the day's attack runs.
constexpr std::string_view kAttackPanel = "AttackPanel";
// The quest's button, shown once a drive has been found.
constexpr std::string_view kQuestButton = "ButtonInola";

struct StateBadge {
  std::string_view state;
  NotificationManager::NotificationType badge;
};
// Opening one of these screens hides its kind of badge.
constexpr StateBadge kStateBadges[] = {
    {"update", NotificationManager::NotificationType::Updates},
    {"cards", NotificationManager::NotificationType::Cards},
    {"heroes", NotificationManager::NotificationType::Heroes},
    {"achiv", NotificationManager::NotificationType::Achivs},
};

}  // namespace

std::map<std::string, GLMainMenu::Screen>& GLMainMenu::Screens() {
  // Created on first use, because other source files register screens from their static
  // initialisers, which may run before this file's own statics are set up.
  static std::map<std::string, Screen> screens;
  return screens;
}

void GLMainMenu::RegisterScreen(const std::string& state, Screen screen) {
  // Registering a state again replaces its screen, so a new menu's callbacks take the place of the
  // previous menu's.
  Screens()[state] = std::move(screen);
}

void GLMainMenu::UnregisterScreen(const std::string& state) { Screens().erase(state); }

void GLMainMenu::SetStartParams(GlobalManager* gm) {
  engine::log::Debug("GLMainMenu SetStart");
  GM = gm;
  instance = this;
  RegisterOwnScreens();
  PurchaseChecker::RegisterShopScreens(&object());
  StoreMap::RegisterScreens();
}

void GLMainMenu::RegisterOwnScreens() {
  // The registry outlives the menu, so the callbacks hold a Ref and test it; a raw pointer would
  // dangle once the menu is destroyed.
  engine::Ref<GLMainMenu> self(this);
  Screen research;
  research.prepare = [self] {
    if (self && !self->gluw) self->gluw = engine::Ref<GLUWindow>(GLUWindow::Create(&self->object()));
  };
  research.open = [self] {
    GLUWindow* window = self ? self->gluw.TryGet() : nullptr;
    if (!window) return;
    GLUWindow::isFromMenuClick = true;
    // With no tower selected yet, the window opens on tree 1.
    window->OpenTree(GLUWindow::currTowerSelect >= 1 ? GLUWindow::currTowerSelect : 1);
  };
  research.hide = [self] {
    if (GLUWindow* window = self ? self->gluw.TryGet() : nullptr) window->object().SetActive(false);
  };
  RegisterScreen("update", std::move(research));
  GLUWindow::onClose = [] { GoTo("close", true); };
}

void GLMainMenu::Destroyed() {
  if (instance == this) instance = nullptr;
}

void GLMainMenu::Prepare() {
  // Runs in the alphabetical order of the state names, not in order of registration. A prepare
  // callback must not unregister its own state, as that would invalidate this loop's iterator.
  for (auto& [state, screen] : Screens()) {
    isFromMenuClick = true;
    if (screen.prepare) screen.prepare();
  }
}

void GLMainMenu::EndPrepare() { Select("close"); }

void GLMainMenu::HideEverything() {
  // Every screen is told to hide, open or not, so a hide callback must cope with a window that is
  // closed or was never made.
  for (auto& [state, screen] : Screens())
    if (screen.hide) screen.hide();
  if (settingsWindow) settingsWindow->SetActive(false);
  ShowMap(false);
}

void GLMainMenu::ShowMap(bool isShow) {
  if (GM && GM->map) GM->map->object().SetActive(isShow);
}

void GLMainMenu::Select(std::string state) {
  engine::log::Debug("Select: {}", state);
  // The quest's factory is building: the screen stays as it is until the build ends.
  if (InolaFactory::IsActivateBuilding) return;
  // Stays locked while a window is open; CloseToMap releases it.
  Map::IsLockMove = true;
  HideEverything();
  isFromMenuClick = true;
  currentState = state;
  if (state == "close") {
    CloseToMap();
    // Reported last: a close that reopens the upgrade window has reported that window first.
    FirebaseManager::SendOpenScreen(state);
  } else {
    FirebaseManager::SendOpenScreen(state);
    OpenState(state);
  }
  // Closing the shop back to the upgrade window clicks once: the inner Select is silent because
  // toShopFrom is still set, and this outer one plays after CloseToMap has cleared it.
  if (!GlobalManager::isPrewarm && toShopFrom == ScreenName::None) AFX::Play(SoundType::Click);
}

void GLMainMenu::OpenState(const std::string& state) {
  for (const StateBadge& entry : kStateBadges)
    if (entry.state == state) NotificationManager::HideNotification(entry.badge);
  // This also turns the top panel on, so a screen with hidesTopPanel has to switch it off
  // afterwards.
  ShowMainButtons(false, false);
  if (bg) bg->SetActive(false);
  // Settings have no entry in the registry; their window belongs to the menu and is opened here
  // over the visible map.
  if (state == "settings") {
    ShowMap(true);
    if (settingsWindow) {
      settingsWindow->SetActive(true);
      if (auto* window = settingsWindow->GetComponent<SettingWindow>()) window->SetStartParams();
    }
    return;
  }
  auto found = Screens().find(state);
  if (found == Screens().end()) {
    engine::log::Debug("Select: nothing answers '{}'", state);
    return;
  }
  if (found->second.keepsMap) ShowMap(true);
  if (found->second.hidesTopPanel) ShowHideTopPanel(false);
  if (found->second.open) found->second.open();
}

void GLMainMenu::CloseToMap() {
  ShowMap(true);
  if (bg) bg->SetActive(false);
  ShowMainButtons(true, false);
  Map::IsLockMove = false;
  // The bare map is fully restored before any reopening below, since the inner Select locks the
  // map again and sets its own currentState.
  currentState = "close";
  InolaMachineRoom::IsOpenHintPermission = false;
  if (toShopFrom == ScreenName::Updates) {
    Select("update");
    // Cleared only after the inner Select, which reads it to decide on the click sound.
    toShopFrom = ScreenName::None;
  } else if (toShopFrom == ScreenName::Cards) {
    Select("cards");
    toShopFrom = ScreenName::None;
  }
  if (GlobalManager::instance) GlobalManager::instance->CheckPausedAnimation();
}

void GLMainMenu::GoTo(const std::string& state, bool isSilent) {
  if (!isSilent) AFX::Play(SoundType::Error);
  if (instance) instance->Select(state);
}

void GLMainMenu::ShowMainButtons(bool isShow, bool withTopPanel) {
  engine::log::Debug("Start ShowMainButtons");
  if (!instance) {
    engine::log::Error("no instance in ShowMainButtons()");
    return;
  }
  for (const engine::Ref<engine::Object>& button : instance->MainButtons) {
    engine::Object* object = button.TryGet();
    if (!object) continue;
    // The special rules below apply only when showing; a call to hide hides every button.
    bool shown = isShow;
    if (isShow && object->name() == kAttackPanel)
      shown = !EveryDayWindow::isAvailable && AttackManager::AttackLevelNum >= 1;
    else if (isShow && object->name() == kQuestButton)
      shown = Inola::GetAllFindUsbNum() >= 1;
    else if (isShow)
      shown = StoreMap::MayShowButton(object->name());
    object->SetActive(shown);
  }
  // The panel goes away only for isShow false with withTopPanel true; the other three combinations
  // show it.
  ShowHideTopPanel(!(withTopPanel && !isShow));
  engine::log::Debug("End ShowMainButtons");
}

void GLMainMenu::ShowHideTopPanel(bool isShow) {
  if (instance && instance->topPanel) instance->topPanel->SetActive(isShow);
}

void GLMainMenu::SetSaleBanner() {
  if (saleBoardOnShopBtn) saleBoardOnShopBtn->SetActive(GlobalVars::isSale);
}
