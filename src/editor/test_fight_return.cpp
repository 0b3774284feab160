/*
 * Runs a fight started from the level editor without touching the stored progress, then leads back
 * to the editor. BeginTestFight saves the server and user id, clears them and closes the
 * preferences; the scene listener then puts this component into the fight, where Frame watches for
 * a way out. ReturnToEditor undoes it all through EndTestFight before it loads the editor's scene.
 */
#include "editor/test_fight_return.h"

#include "battlefield/fight.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "editor/map_canvas.h"
#include "enemies/baza.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"

ENGINE_REGISTER(TestFightReturn);

namespace {

constexpr std::string_view kFightScene = "1";
constexpr std::string_view kPreferencesFile = "preferences.db";

}  // namespace

void TestFightReturn::BeginTestFight() {
  static bool isListening = false;
  if (!isListening) {
    isListening = true;
    engine::SceneManager::AddLoadedListener([](const std::string& scene) {
      // The listener is added once and stays, so it has to pass over ordinary fights.
      if (scene != kFightScene || !isTestFight_) return;
      engine::Object::Create("TestFightReturn")->AddComponent<TestFightReturn>();
    });
  }
  // A second call would save the already cleared server and user id over the real ones.
  if (isTestFight_) return;
  isTestFight_ = true;
  savedServer_ = GlobalVars::CurrServer;
  savedUserID_ = GlobalVars::UserID;
  GlobalVars::CurrServer.clear();
  GlobalVars::UserID.clear();
  // Without its file the store goes on in memory: the fight reads the progress and stores nothing.
  engine::Preferences::Close();
}

void TestFightReturn::EndTestFight() {
  if (!isTestFight_) return;
  isTestFight_ = false;
  if (!engine::Preferences::Open(engine::Paths::User() / kPreferencesFile))
    engine::log::Warning("the preferences could not be opened again after a test fight");
  // Needs the file open again, to replace the test fight's values with the stored ones.
  PrefsM::LoadAll();
  GlobalVars::CurrServer = savedServer_;
  GlobalVars::UserID = savedUserID_;
}

void TestFightReturn::ReturnToEditor() {
  GlobalVars::isFight = false;
  EndTestFight();
  engine::SceneManager::Load(std::string(MapCanvas::kScene));
}

void TestFightReturn::Frame() {
  if (engine::Input::GetKeyDown(engine::Key::Escape) || !GlobalVars::isFight) {
    ReturnToEditor();
    return;
  }
  // The bases' armour is 0 until the fight has set it up, so a loss counts only after it had some.
  if (Baza::armor > 0) hadArmour_ = true;
  const bool ended = Fight::instance && (Fight::instance->isWin || (hadArmour_ && Baza::armor <= 0));
  // The count starts over whenever the end no longer holds, for example when a repair lifts the
  // armour above 0.
  endedFor_ = ended ? endedFor_ + engine::Time::deltaTime() : 0;
  if (endedFor_ >= kSecondsAfterTheEnd) ReturnToEditor();
}
