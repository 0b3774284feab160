#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/afx.h"
#include "core/cicle_fade.h"
#include "core/global_vars.h"
#include "core/preloader.h"
#include "core/settings.h"
#include "platform/app/app_loop.h"
#include "platform/audio/audio.h"
#include "platform/base/paths.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/ui/button.h"
#include "store/gdpr_manager.h"

// The game's start over a user folder of its own, headless and silent, with "restarts": the
// store is closed and the process's static state set back as a new process would have it.
class BootTest : public testing::Test {
 protected:
  void SetUp() override {
    userDir = std::filesystem::temp_directory_path() /
              ("iron-boot-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(userDir);
    std::filesystem::create_directories(userDir);
    engine::Paths::SetUser(userDir);
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    OpenApp(true);
    OpenStore();
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Preferences::Close();
    engine::Audio::Shutdown();
    engine::AppLoop::Close();
    std::filesystem::remove_all(userDir);
  }

  static void OpenApp(bool headless, glm::ivec2 size = {1280, 720}) {
    engine::AppOptions options;
    options.headless = headless;
    options.size = size;
    options.vsync = false;
    std::string error;
    ASSERT_TRUE(engine::AppLoop::Open(options, error)) << error;
    engine::Audio::Init(false);
  }
  void OpenStore() { ASSERT_TRUE(engine::Preferences::Open(userDir / "preferences.db")); }

  // Ends this "process" and begins the next one over the same folder.
  void Restart() {
    engine::World::Reset();
    engine::Preferences::Close();
    engine::Localization::Reset();
    Preloader::isGameStart = true;
    Preloader::isFirstSetLang = false;
    AFX::SoundOn = AFX::MusicOn = 1;
    AFX::SoundVolume = AFX::MusicVolume = 1;
    GlobalVars::levels_normal.clear();
    GlobalVars::isFight = false;
    GlobalVars::CurrLevel = 0;
    OpenStore();
  }

  // Runs frames until `done` holds; false after `limit` frames.
  template <typename Done>
  static bool RunUntil(Done done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine::World::RunFrame();
    }
    return done();
  }

  // The first scene; the privacy choices it offers a new player are closed by their button.
  static bool Start() {
    if (!engine::SceneManager::LoadNow(StartGameManager::kScene)) return false;
    if (auto* consent = engine::World::FindComponent<GDPRManager>())
      consent->object().Find("Panel/Done")->GetComponent<engine::Button>()->Press();
    return true;
  }

  std::filesystem::path userDir;
};
