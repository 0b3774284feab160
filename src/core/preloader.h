#pragma once

#include <memory>
#include <string>

#include "core/global_save_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The component of the first scene: loads the preloader in the background behind a progress bar.
class StartGameManager : public engine::Component {
  ENGINE_COMPONENT(StartGameManager)

 public:
  static constexpr const char* kScene = "start";
  // Its fill shows the preloader's load.
  engine::Ref<engine::Image> line;
  std::shared_ptr<engine::SceneLoad> async;

  static void Describe(auto& type) {
    type.Field("line", &StartGameManager::line)
        .Handler("Continue", &StartGameManager::Continue)
        .Handler("CheckGDPR", &StartGameManager::CheckGDPR);
  }

  engine::Routine PreloadScene();
  // The consent flow calls it once its dialog closes.
  void Continue();
  void CheckGDPR();

 protected:
  void Created() override;
  void Frame() override;
};

// The component of the scene "preloader", through which every change of scene goes. Its first pass
// in a process runs the one-time boot; every pass settles the first-run language, holds the game
// at the privacy window until the terms are accepted, chooses the next scene and loads it in the
// background, showing the percentage.
class Preloader : public engine::Component, public BootController {
  ENGINE_COMPONENT(Preloader)

 public:
  static constexpr const char* kScene = "preloader";
  static constexpr const char* kFightScene = "1";
  static constexpr const char* kGlobalMapScene = "GlobalMenu";
  static constexpr int kHintCount = 11;

  engine::Ref<engine::Text> versionTxt;
  engine::Ref<engine::Text> console;
  engine::Ref<engine::Text> txt;
  engine::TemplateRef privacyPolicyWindow;
  engine::Ref<engine::Object> ppw;
  engine::TemplateRef cicleFadeOr;
  std::shared_ptr<engine::SceneLoad> async;
  bool AmazonBuild = false;
  // The loading hint shown, 1 to kHintCount; 0 until the first is picked.
  int hint = 0;

  // The one-time boot is still to run; the account connect's restart sets it again.
  static inline bool isGameStart = true;
  static inline Preloader* instance = nullptr;
  // The build for the other app store.
  static inline bool isAmazon = false;
  // The language was taken from the system's in this process.
  static inline bool isFirstSetLang = false;

  static void Describe(auto& type) {
    type.Field("versionTxt", &Preloader::versionTxt)
        .Field("console", &Preloader::console)
        .Field("txt", &Preloader::txt)
        .Field("privacyPolicyWindow", &Preloader::privacyPolicyWindow)
        .Field("cicleFadeOr", &Preloader::cicleFadeOr)
        .Field("AmazonBuild", &Preloader::AmazonBuild);
  }

  void Init();
  void ManageStartCourse() override;
  bool IsAmazon() const override { return isAmazon; }
  void ManageStartCourseContinue();
  static void SetFirstTimeLang();
  engine::Routine ColdStart();
  engine::Routine PreloadScene(std::string scene);
  static void SetConsoleText(const std::string& text);
  // Shows one loading hint, picked once, in the current language.
  void SetHints();
  void CicleFadeBorn();
  static void SetCurrentServer();
  // The percentage shown for a load's progress: "0%" to "100%", halves to the even neighbour.
  static std::string PercentText(float progress);

 protected:
  void Start() override { Init(); }
  void Frame() override;
  void ApplicationPause(bool paused) override;
  void Destroyed() override;

 private:
  void Boot();
};
