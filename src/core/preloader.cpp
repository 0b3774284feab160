#include "core/preloader.h"

#include "collections/achiv_gpgs.h"
#include "collections/capsules.h"

#include <fmt/format.h>
#include "core/afx.h"
#include "core/cicle_fade.h"
#include "core/first_scene.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/languages.h"
#include "core/prefs_m.h"
#include "core/privacy_policy_window.h"
#include "core/settings.h"
#include "core/time_manager.h"
#include "store/firebase_manager.h"
#include "store/gdpr_manager.h"
#include "store/purchase_checker.h"
#include "store/subscribes.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/services/app.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"

ENGINE_REGISTER(StartGameManager);
ENGINE_REGISTER(Preloader);

namespace {

constexpr int kTermsAcceptedFlag = 2;
constexpr float kColdStartDelay = 0.1f;
constexpr float kPrivacyWindowScale = 1.3f;

bool SceneExists(const std::string& name) { return engine::Paths::DataExists("scenes/" + name + ".xml"); }

}  // namespace

void StartGameManager::Created() {
  FirebaseManager::Init();
  // A new player answers the privacy choices before anything loads.
  engine::Ref<StartGameManager> self(this);
  if (GDPRManager::OfferAtFirstStart([self] {
        if (self) self->Continue();
      }))
    return;
  StartRoutine(PreloadScene());
}

engine::Routine StartGameManager::PreloadScene() {
  async = engine::SceneManager::LoadAsync(Preloader::kScene);
  // A named wait that captures only this component: temporaries with owning captures inside a
  // co_await expression are not destroyed reliably by every compiler.
  engine::WaitUntil loaded{[this] { return async->isDone || async->failed; }};
  co_await loaded;
  if (async->failed) engine::log::Error("The scene '{}' failed to load", Preloader::kScene);
}

void StartGameManager::Continue() { StartRoutine(PreloadScene()); }

void StartGameManager::CheckGDPR() { StartRoutine(PreloadScene()); }

void StartGameManager::Frame() {
  if (async && line) line->SetFillAmount(async->progress);
}

void Preloader::Init() {
  engine::log::Debug("Preloader start");
  if (versionTxt) versionTxt->SetText(std::string(engine::App::Version()));
  isAmazon = AmazonBuild;
  engine::Tweens::KillAll(false);
  instance = this;
  CicleFadeBorn();
  // The language the player chose last, before the first text of the process is drawn.
  if (isGameStart) languages::RestoreSaved();
  SetHints();
  Capsules::SetForcedSpec();
  if (!isGameStart) {
    ManageStartCourse();
  } else {
    Boot();
  }
}

void Preloader::Boot() {
  isGameStart = false;
  SetCurrentServer();
  TimeManager::Init();
  Subscribes::InitSubs();
  PrefsM::LoadINIT();
  PurchaseChecker::Init();
  GlobalSaveManager* saves = GlobalSaveManager::instance.TryGet();
  if (!saves) saves = engine::World::FindComponent<GlobalSaveManager>();
  if (!saves) {
    engine::log::Error("The preloader scene has no save manager");
    return;
  }
  saves->SetStartParams(this);
  AFX::Init();
  // Takes the stored user id and goes on with ManageStartCourse.
  saves->LoadGame();
}

void Preloader::ManageStartCourse() {
  engine::log::Debug("ManageStartCourse()");
  if (!FirstScene::IsWonNormal(1) && !isFirstSetLang) {
    engine::log::Debug("GlobalVars.levels_normal[0] == 0 && !isFirstSetLang");
    SetFirstTimeLang();
    isFirstSetLang = true;
    engine::log::Debug("isFirstSetLang = true");
  }
  if (PrefsM::GetINIT(kTermsAcceptedFlag) != 0) {
    ManageStartCourseContinue();
    return;
  }
  engine::log::Debug("PrefsM.GetINIT(2) == 0");
  engine::Object* window = engine::Templates::Instantiate(privacyPolicyWindow.path, &object());
  if (!window) {
    engine::log::Error("The privacy window cannot be made: {}", engine::Templates::LastError());
    return;
  }
  ppw = engine::Ref<engine::Object>(window);
  if (auto* privacy = window->GetComponent<PrivacyPolicyWindow>()) {
    engine::Ref<Preloader> self(this);
    privacy->SetStartParams([self] {
      if (self) self->ManageStartCourseContinue();
    });
  }
  window->transform().SetLocalScale({kPrivacyWindowScale, kPrivacyWindowScale, 1});
}

void Preloader::ManageStartCourseContinue() {
  engine::log::Debug("ManageStartCourseContinue()");
  // The privacy window cleared the hint while it stood over it; the player chose a language
  // there, so the loading that follows shows the same hint again, in that language.
  SetHints();
  // The game service's first achievement: the first level won.
  if (FirstScene::IsWonNormal(1) && !AchivGPGS::achivs.empty()) {
    AchivGPGS::achivs.front().AddProgress(1);
    AchivGPGS::CheckAllAchivs();
  }
  FirstScene::Choose();
  StartRoutine(ColdStart());
}

void Preloader::SetFirstTimeLang() {
  const std::string system = engine::App::SystemLanguage();
  engine::log::Debug("System language: {}", system);
  languages::Set(languages::ForSystemLocale(system));
  languages::ReReadTranslatedTables(true);
}

engine::Routine Preloader::ColdStart() {
  engine::log::Debug("ColdStart() start");
  co_await engine::WaitSeconds{kColdStartDelay};
  if (GlobalVars::isFight) {
    engine::log::Debug("ColdStart() 1");
    co_await PreloadScene(kFightScene);
  } else {
    engine::log::Debug("ColdStart() GlobalMenu");
    co_await PreloadScene(kGlobalMapScene);
  }
}

engine::Routine Preloader::PreloadScene(std::string scene) {
  if (!SceneExists(scene)) {
    // The player stays on the loading screen, which keeps working, rather than in a broken scene.
    engine::log::Error("The scene '{}' is not in this build; staying in '{}'", scene, kScene);
    co_return;
  }
  async = engine::SceneManager::LoadAsync(scene);
  engine::WaitUntil loaded{[this] { return async->isDone || async->failed; }};
  co_await loaded;
  if (async->failed) engine::log::Error("The scene '{}' failed to load", scene);
}

void Preloader::SetConsoleText(const std::string& text) {
  if (instance && instance->console) instance->console->SetText(text);
}

void Preloader::SetHints() {
  if (!console) return;
  if (hint == 0) hint = engine::Random::Range(1, kHintCount + 1);
  const std::string term = fmt::format("loader_help_{:02d}", hint);
  console->SetText(engine::Localization::GetFixed(term));
}

void Preloader::CicleFadeBorn() {
  if (FadeManager::cicleFade) return;
  engine::Object* made = engine::Templates::Instantiate(cicleFadeOr.path, object().parent());
  if (!made) {
    engine::log::Error("The loading spinner cannot be made: {}", engine::Templates::LastError());
    return;
  }
  // Kept across scenes it must be a root.
  made->SetParent(nullptr, false);
  engine::World::KeepAcrossScenes(made);
  if (auto* fade = made->GetComponent<CicleFade>()) {
    FadeManager::cicleFade = engine::Ref<CicleFade>(fade);
    fade->Show(false);
  } else {
    engine::log::Error("The spinner template has no CicleFade");
  }
}

void Preloader::SetCurrentServer() {
  // A server given on the command line was set before the first scene and stands.
  if (GlobalVars::CurrServer.empty()) GlobalVars::CurrServer = Settings::Current().server;
}

std::string Preloader::PercentText(float progress) {
  constexpr float kPercent = 100;
  return engine::Localization::Percent(engine::Round(progress * kPercent));
}

void Preloader::Frame() {
  if (async && txt) txt->SetText(PercentText(async->progress));
}

void Preloader::ApplicationPause(bool paused) { engine::log::Debug("Preloader pause: {}", paused); }

void Preloader::Destroyed() {
  if (instance == this) instance = nullptr;
  if (GlobalSaveManager::preloader == this) GlobalSaveManager::preloader = nullptr;
}
