/*
 * Reads the command line, brings the game's parts up one after another, runs the frame loop and
 * takes the parts down again. The choices other code needs are kept in one static LaunchSettings,
 * which RunGame fills and Launch hands out read-only. The user folder has to be settled first,
 * since the lock, the settings and the preferences all work in it. A refused option value ends the
 * run with code 2, a folder, lock, window or scene that cannot be had with 1; otherwise the loop's
 * own code is returned.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "battlefield/pseudo_fight.h"
#include "core/global_vars.h"
#include "core/preloader.h"
#include "core/settings.h"
#include "editor/map_canvas.h"
#include "platform/app/app_loop.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/net/http.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/services/app.h"
#include "platform/storage/instance_lock.h"
#include "platform/storage/preferences.h"

namespace {

// The one writable way to the settings. The static is built at the first call, so it does not
// depend on the order in which other files' statics are set up.
LaunchSettings& Options() {
  static LaunchSettings settings;
  return settings;
}

// "1280x720" into a window size; false for anything else.
bool ParseSize(const std::string& text, glm::ivec2& size) {
  int width = 0, height = 0;
  char x = 0, rest = 0;
  // The fourth conversion is there to catch trailing text: "1280x720" fills three values and
  // passes, "1280x720p" fills four and "1280x" two, and both are refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X'))
    return false;
  constexpr int kSmallest = 64;
  // Tested before `size` is written, so a refused text leaves the caller's size as it was.
  if (width < kSmallest || height < kSmallest) return false;
  size = {width, height};
  return true;
}

}  // namespace

const LaunchSettings& Launch() { return Options(); }

int RunGame(int argc, char** argv) {
  CLI::App app{"Iron Detour: an isometric tower-defence game"};
  app.set_version_flag("--version", std::string(IRON_VERSION));
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Write the debug log to standard error");
  std::string userDir;
  app.add_option("--user-dir", userDir, "Keep progress and settings in this folder");
  engine::AppOptions window;
  std::string size;
  app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 1280x720)");
  app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
  bool noSound = false;
  app.add_flag("--no-sound", noSound, "Play no sound");
  app.add_option("--server", Options().server, "Address of the game server");
  std::string scene;
  app.add_option("--scene", scene, "Open this scene of data/scenes (for developers)");
  std::string editorFile;
  // The file name may be left out, so an empty editorFile does not mean that the option was
  // absent; count() tells the two apart below.
  app.add_option("--editor", editorFile, "Open the level editor, with this level file if one is given")
      ->expected(0, 1);
  bool demo = false;
  app.add_flag("--demo", demo, "Play the self-running demonstration fight");
  // The macro returns from RunGame by itself for --help, --version and arguments it cannot parse.
  // Nothing has been opened by then, so nothing needs closing.
  CLI11_PARSE(app, argc, argv);

  engine::log::SetVerbose(verbose);
  if (app.count("--editor") > 0) {
    scene = std::string(MapCanvas::kScene);
    MapCanvas::filename = editorFile;
  }
  // Tested after --editor, so the demonstration wins when both are given, and either of them
  // replaces --scene.
  if (demo) scene = std::string(PseudoFight::kScene);
  if (!size.empty() && !ParseSize(size, window.size)) {
    std::cerr << "iron-detour: --size wants WIDTHxHEIGHT of at least 64x64, not '" << size << "'\n";
    return 2;
  }
  if (!userDir.empty()) engine::Paths::SetUser(userDir);
  if (engine::Paths::Data().empty()) {
    std::cerr << "iron-detour: cannot find the game's data folder (set IRON_DETOUR_DATA)\n";
    return 1;
  }
  engine::log::Info("The game's data: {}; progress in {}", engine::Paths::Data().string(),
                    engine::Paths::User().string());
  Options().sound = !noSound;

  // Taken before the settings and preferences of this folder are opened, so a second copy on the
  // same folder stops before it reaches them.
  switch (engine::InstanceLock::Acquire(engine::Paths::User())) {
    case engine::InstanceLock::Result::Acquired: break;
    case engine::InstanceLock::Result::HeldByAnother:
      std::cerr << "iron-detour: another copy of the game is running with " << engine::Paths::User().string()
                << "\n";
      return 1;
    case engine::InstanceLock::Result::Failed:
      std::cerr << "iron-detour: cannot lock the user folder " << engine::Paths::User().string() << "\n";
      return 1;
  }
  Settings::Load();
  if (!Options().server.empty()) {
    if (!Settings::IsAllowedServer(Options().server)) {
      std::cerr << "iron-detour: --server wants an https:// address, or http:// on this machine, not '"
                << Options().server << "'\n";
      return 2;
    }
    GlobalVars::CurrServer = Options().server;
  }
  engine::App::SetServerAddress(Options().server.empty() ? Settings::Current().server : Options().server);
  if (!engine::Preferences::Open(engine::Paths::User() / "preferences.db"))
    engine::log::Warning("The preferences cannot be stored in {}; they last this run only",
                         engine::Paths::User().string());

  std::string error;
  // Of the parts closed at the end of this function, only the preferences have been opened by now,
  // so they alone are closed on this way out.
  if (!engine::AppLoop::Open(window, error)) {
    std::cerr << "iron-detour: " << error << "\n";
    engine::Preferences::Close();
    return 1;
  }
  engine::Audio::Init(!noSound);
  const std::string first = scene.empty() ? std::string(StartGameManager::kScene) : scene;
  int code = 0;
  // A scene that fails to load skips the loop but not the shutdown below, which is why the code is
  // kept in a variable instead of being returned here.
  if (!engine::SceneManager::LoadNow(first)) {
    std::cerr << "iron-detour: the scene '" << first
              << "' cannot be opened: " << engine::SceneManager::Failure() << "\n";
    code = 1;
  } else {
    code = engine::AppLoop::Run();
  }
  // The scene's objects, and those kept across scenes (the sound player among them), end here,
  // while the engine they use is still there: left to the end of the process, they would
  // unregister their sounds from a device list already destroyed.
  engine::World::Reset();
  engine::Http::Shutdown();
  // Sound, window and preferences close in the reverse of the order in which they were opened.
  engine::Audio::Shutdown();
  engine::AppLoop::Close();
  engine::Preferences::Close();
  return code;
}
