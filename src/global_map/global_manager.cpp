/*
 * Starts the global map and carries out the game's changes of scene. Created publishes the static
 * instance, resets what the last fight left, sets up the panels and balance data, and runs
 * ColdStart, which prepares the menu and goes on to StartParamsAfterColdStart. That step settles
 * the current chapter, builds its map and only then starts what depends on it: navigation, the
 * research lesson, badges and the window queue. Other modules reach the map through static hooks.
 */
#include "global_map/global_manager.h"

#include <fmt/format.h>

#include "battlefield/map.h"
#include "battlefield/pinch_zoom.h"
#include "collections/achiv.h"
#include "collections/collection_hooks.h"
#include "collections/glu_cards.h"
#include "collections/heroes.h"
#include "collections/inola.h"
#include "core/afx.h"
#include "core/ext_prefs.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/languages.h"
#include "core/prefs_m.h"
#include "core/preloader.h"
#include "core/research_source.h"
#include "core/small_windows_class.h"
#include "core/time_manager.h"
#include "enemies/info_enemy.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_boxes_manager.h"
#include "global_map/air_help.h"
#include "global_map/attack_manager.h"
#include "global_map/chapter_map.h"
#include "global_map/gl_main_menu.h"
#include "global_map/gl_top_panel.h"
#include "global_map/gsector.h"
#include "global_map/gsector_mode_window.h"
#include "global_map/levels_utils.h"
#include "global_map/new_level_weap_window.h"
#include "global_map/notification_manager.h"
#include "global_map/research/glu_update.h"
#include "global_map/research/glu_window.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/services/app.h"
#include "platform/tween/tween.h"
#include "store/purchase_checker.h"
#include "store/subscribes.h"

ENGINE_REGISTER(GlobalManager);

namespace {

// The hooks are static functions, so setting them once serves every later scene; they act only
// while a global map is loaded.
[[maybe_unused]] const bool kHooksInstalled = (GlobalManager::InstallHooks(), true);

}  // namespace

// Created repeats this call, which only assigns the same functions again. The lambdas capture
// nothing, so none of them holds a pointer to a destroyed manager.
void GlobalManager::InstallHooks() {
  SmallWindowsClass::mainMenuClose = [] {
    if (GLMainMenu::instance) GLMainMenu::instance->Select("close");
  };
  SmallWindowsClass::stackWork = [] { StackWork(); };
  // The hooks outlive the map scene: a window opened in another scene finds no main menu.
  SmallWindowsClass::showMainButtons = [](bool show, bool hideTopPanel) {
    if (GLMainMenu::instance) GLMainMenu::ShowMainButtons(show, hideTopPanel);
  };
  languages::reReadTranslatedTables = [](bool achievementsOnly) {
    Achiv::ReLang();
    if (achievementsOnly) return;
    Inola::ReLang();
    Heroes::ReLang();
  };
  CollectionHooks::walletChanged = [] { GLTopPanel::SetAllResources(); };
  CollectionHooks::openMenuState = [](const std::string& state) { GLMainMenu::GoTo(state, true); };
  CollectionHooks::badgesChanged = [] { NotificationManager::CheckAllNotification(); };
  GLUpdate::refreshTopPanel = [] { GLTopPanel::SetAllResources(); };
  GLUpdate::onAchievementsCounted = [] {
    Achiv::FoldMapAction();
    NotificationManager::CheckAllNotification();
  };
  GLUpdate::checkAllNotification = [] { NotificationManager::CheckAllNotification(); };
  GLUpdate::hideNotification = [](bool isUpdatePane) {
    NotificationManager::HideNotification(isUpdatePane ? NotificationManager::NotificationType::Updates
                                                       : NotificationManager::NotificationType::Cards);
  };
  // Closing the settings in a fight lets it go on unless a lesson's overlay is up.
  SmallWindowsClass::resumeFightAfterSettings = [] {
    const TutorManager* tutor = TutorManager::instance;
    return tutor && tutor->overlay && !tutor->overlay->activeSelf();
  };
}

void GlobalManager::Created() {
  instance = this;
  // A new map means the fight this fuel paid for is over; an amount left here would be refunded by
  // a later ReturnFromFailedFight.
  paidFuel = 0;
  GLU::enteredSectorDamage = 1;
  AFX::Init();
  InstallHooks();
  if (underConstructDialog) underConstructDialog->SetActive(false);
  if (MainInterfaceCanvas) MainInterfaceCanvas->SetActive(true);
  if (airHelp) airHelp->Init();
  engine::Tweens::SetTimeScale(1);
  if (mainMenu) mainMenu->SetStartParams(this);
  if (NM) NM->SetStartParams(this);
  GlobalVars::isFight = false;
  // The installed cards' factors, folded anew: the screens of the map show what they give.
  GLUCards::SetParams();
  if (topPanel) topPanel->SetStart();
  // The table from the research source: until the first fight the stored copy is still empty,
  // and the neighbour bonus of the sectors reads it.
  GLU::StartGLU(INIT::GLU_INI());
  if (versionTxt) versionTxt->SetText(std::string(engine::App::Version()));
  // Last of the set-up: it builds the sectors, and the log below prints the chapter values it
  // settles.
  ColdStart();
  engine::log::Debug(
      "user {}, level {}, chapter {}, end chapter {}, highest level {}, pending {} {} {}, mode {}",
      GlobalVars::UserID, GlobalVars::CurrLevel, GlobalVars::CurrChapter, GlobalVars::EndChapter,
      GlobalVars::MaxLastLevel, WinBoxesManager::GetCrysNum, WinBoxesManager::GetGoldNum,
      WinBoxesManager::GetFuelNum, static_cast<int>(GlobalVars::FightMode));
}

void GlobalManager::Destroyed() {
  // A newer manager may already have put itself here; clearing without the test would wipe its
  // pointer.
  if (instance == this) instance = nullptr;
}

void GlobalManager::ColdStart() {
  if (mainMenu) mainMenu->Prepare();
  engine::log::Debug("PreEndPrepare");
  if (mainMenu) mainMenu->EndPrepare();
  // Cleared only after both preparation calls, so during the first start in the process they still
  // see true.
  isPrewarm = false;
  PurchaseChecker::GrantHeld();
  StartParamsAfterColdStart();
  engine::log::Debug("stop prepare");
}

void GlobalManager::StartParamsAfterColdStart() {
  GlobalVars::EndChapter = LevelsUtils::GetChapterWithLastSector();
  // Zero stands for no stored chapter. The fallbacks are tried in turn: the chapter of CurrLevel,
  // then the last one reached. The result is stepped back to a chapter with a map: a stored 5 with
  // maps up to 3 goes 5, 4, 3, and never below 1.
  GlobalVars::CurrChapter = ExtPrefs::GetInt(kCurrChapterKey, 0);
  if (GlobalVars::CurrChapter == 0)
    GlobalVars::CurrChapter = LevelsUtils::GetChapterByLevel(GlobalVars::CurrLevel);
  if (GlobalVars::CurrChapter == 0) GlobalVars::CurrChapter = GlobalVars::EndChapter;
  // The latest chapter whose map is drawn stands in for one that is not yet.
  while (GlobalVars::CurrChapter > 1 && !ChapterMap::Exists(GlobalVars::CurrChapter))
    --GlobalVars::CurrChapter;
  ExtPrefs::SetInt(kCurrChapterKey, GlobalVars::CurrChapter);
  GlobalVars::MaxLastLevel = LevelsUtils::GetMaxLastLevel();
  if (attackManager) attackManager->Init();
  NewMapInstatiate();
  // The opening of a newly reached chapter waits until its map is drawn.
  if (GlobalVars::OpenChapter < GlobalVars::EndChapter && ChapterMap::Exists(GlobalVars::CurrChapter + 1)) {
    // Reached when the furthest chapter has passed the last one opened. NextChapter moves on by
    // one, and raising OpenChapter to EndChapter keeps the opening from repeating.
    Achiv::CountNewChapter();
    NextChapter();
    GlobalVars::OpenChapter = GlobalVars::EndChapter;
    PrefsM::SaveResources();
  }
  // Filled before SetChapterParams, which selects a line of this list by its index.
  SetDropNavigationMenu(LevelsUtils::GetChapterWithLastSector());
  SetChapterParams();
  engine::log::Debug("CurrChapter {}", GlobalVars::CurrChapter);
  engine::log::Debug("EndChapter {}", GlobalVars::EndChapter);
  engine::log::Debug("CurrLevel {}", GlobalVars::CurrLevel);
  engine::log::Debug("MaxLastLevel {}", GlobalVars::MaxLastLevel);
  if (exclamationOnWIKIBtn) exclamationOnWIKIBtn->SetActive(InfoEnemy::IsCheckForNew());
  // Must come after the map is built, since the overlay is handed that map, and before the badges,
  // which are hidden or counted by the isActive flag settled here.
  StartResearchLesson();
  // While the research lesson runs the badges stay hidden; otherwise they count.
  if (TutorManager::isActive)
    NotificationManager::HideAll();
  else
    NotificationManager::CheckAllNotification();
  SetWindowStack();
  if (airHelp && AirHelp::IsDue()) airHelp->StartFly();
  engine::log::Debug("StartParamsAfterColdStart end");
}

void GlobalManager::HideExclamationOnWIKI() {
  if (instance && instance->exclamationOnWIKIBtn) instance->exclamationOnWIKIBtn->SetActive(false);
}

void GlobalManager::StartResearchLesson() {
  TutorManager* overlay = tutor.TryGet();
  if (!overlay || !TutorManager::IsGlobalLessonDue()) {
    TutorManager::isActive = false;
    if (overlay) {
      // The static HideAll is called only after instance points to the overlay of this scene, not
      // to whatever it held before.
      TutorManager::instance = overlay;
      TutorManager::HideAll();
    }
    return;
  }
  overlay->GM = this;
  overlay->map = map.TryGet();
  if (!overlay->camera1) overlay->camera1 = engine::Camera::main();
  overlay->mainMenu = mainMenu.TryGet();
  if (GLUWindow* window = mainMenu ? mainMenu->gluw.TryGet() : nullptr) {
    overlay->glUpdate = window->updateModule.TryGet();
    if (overlay->glUpdate) overlay->gluUpdBtn = overlay->glUpdate->upBtn;
    // Found by path inside the research window, so renaming or moving these objects in the scene
    // cuts the lesson off from them.
    overlay->minigunTab = window->object().Find("Panel/Tabs/Tab2");
    overlay->closeBtn = window->object().Find("Panel/Close");
  }
  overlay->SetGlobalStartParams();
}

void GlobalManager::Frame() {
  using engine::Input;
  using engine::Key;
  const bool backKey = Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Home);
  // The world is searched only on a frame when a back key went down, not on the others.
  if (backKey && engine::World::FindComponent<CloseableWType>()) GLMainMenu::GoTo("close", true);
}

// The argument only decides isFight; what is loaded is the preloader scene in either case. isFight
// already holds its new value when the load is asked for.
void GlobalManager::GoToScene(SceneName scene) {
  if (instance) GLTopPanel::StopTimers();
  GlobalVars::isFight = scene == SceneName::Figth;
  engine::SceneManager::Load(Preloader::kScene);
}

// Undoes the payment for an entry: with 5 fuel paid and 12 left, FuelNum becomes 17. paidFuel is
// zeroed at once, so a second call cannot refund twice. With nothing paid, nothing is saved, but
// the return to the map still happens.
void GlobalManager::ReturnFromFailedFight() {
  engine::log::Error("the fight of level {} cannot start; back to the map", GlobalVars::CurrLevel);
  if (paidFuel > 0) {
    GlobalVars::FuelNum += paidFuel;
    paidFuel = 0;
    GLU::enteredSectorDamage = 1;
    PrefsM::SaveResources();
  }
  engine::Tweens::KillAll();
  GoToScene(SceneName::GlobalMap);
}

// The gold badge's subscription makes fuel unlimited for its week, as a bought day does for 24 h.
bool GlobalManager::IsInfinityLife() {
  // The bought time is stored as an end moment and compared strictly: at that very moment it no
  // longer counts. An active subscription is enough whatever the end time.
  return Subscribes::IsSubInfinityFuelEnabled() || GlobalVars::InfLifeEndTime > TimeManager::Now();
}
