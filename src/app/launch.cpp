#include "app/launch.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/base/log.h"
#include "platform/base/paths.h"

int RunGame(int argc, char** argv) {
  CLI::App app{"Iron Detour: an isometric tower-defence game"};
  app.set_version_flag("--version", std::string(IRON_VERSION));
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Write the debug log to standard error");
  std::string userDir;
  app.add_option("--user-dir", userDir, "Keep progress and settings in this folder");
  CLI11_PARSE(app, argc, argv);

  engine::log::SetVerbose(verbose);
  if (!userDir.empty()) engine::Paths::SetUser(userDir);
  if (engine::Paths::Data().empty()) {
    std::cerr << "iron-detour: cannot find the game's data folder (set IRON_DETOUR_DATA)\n";
    return 1;
  }
  return 0;
}
